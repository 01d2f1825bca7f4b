#include "registration/registration_commands.h"

#include "registration/addon_list.h"
#include "registration/addon_status.h"
#include "registration/simulator_lookup.h"
#include "standin_world.h"

namespace setvora::testing {
namespace {

constexpr char RemoveTitle[] = "Remove Airport in P3D Addon List";
// The copies are compared under these exact names with their mixed case, so copying must keep each
// source file's name.
const std::vector<std::string> AltitudeFiles{"AFX_NB_KLMALT.BGL", "afx_nb_lhsalt.bgl"};

// A world after start-up's lookup and first reading of the list.
class StartedWorld : public StandinWorld {
public:
    explicit StartedWorld(const StandinParts& parts = {}, DWORD waitLimitMs = Win32ProcessLauncher::DefaultWaitLimitMs)
        : StandinWorld(parts, waitLimitMs) {
        // Zero here is the value the lookup tests name P3DFound. Any other result leaves the later
        // steps running against an incomplete world.
        EXPECT_EQ(CheckSimulatorInstall(main), 0);
        main.AddonStatus = ReadAddonStatus(main);
    }
    // Registers through the stand-in, as a click on the register button does.
    void Register() {
        AddonButtonClick(main);
        ASSERT_EQ(main.AddonStatus, AddonActive);
        // This clears the boxes recorded during registration, so a test's later assertions see
        // only what its own next step shows.
        dialogs.shown.clear();
    }
    void Deregister() {
        // The one queued answer goes to the removal confirmation, which is why every
        // deregistration's first box carries RemoveTitle.
        dialogs.answers = {MessageAnswer::Yes};
        AddonButtonClick(main);
    }
};

TEST(WindowsRegistrationTest, RegistersThenDeregistersThroughTheSimulator) {
    StartedWorld world;
    const std::string before = world.installation.AddonList();
    ASSERT_EQ(world.main.AddonStatus, AddonNotRegistered);

    AddonButtonClick(world.main);
    EXPECT_EQ(world.main.AddonStatus, AddonActive);
    EXPECT_EQ(world.dialogs.Titles(), std::vector<std::string>{"Registration successful"});
    EXPECT_EQ(world.Copies(), AltitudeFiles);
    EXPECT_EQ(ReadText(world.installation.WorldSceneryFolder() + "\\afx_nb_lhsalt.bgl"), "altitude afx_nb_lhsalt.bgl");
    EXPECT_EQ(world.view.Caption({ControlName::lbButton, 0}), "Deregister Scenery");
    const std::string folder = world.installation.AddonFolder();
    EXPECT_EQ(world.installation.ReceivedCommandLines(),
              std::vector<std::string>{'"' + world.installation.Executable() +
                                       "\" -Configure: Category=Add-on Package, Operation=Add, "
                                       "Title=Norvanta-Brevaldt Halvesk, Path=" +
                                       folder});
    // The new package is appended after a blank line with CRLF endings, and the earlier text is
    // kept byte for byte.
    EXPECT_EQ(world.installation.AddonList(), before + "\r\n[Package.1]\r\nPATH=" + folder +
                                                  "\r\nTITLE=Norvanta-Brevaldt Halvesk\r\nACTIVE=TRUE\r\n"
                                                  "REQUIRED=FALSE\r\n");

    world.dialogs.shown.clear();
    world.Deregister();
    EXPECT_EQ(world.main.AddonStatus, AddonNotRegistered);
    EXPECT_EQ(world.dialogs.Titles(), (std::vector<std::string>{RemoveTitle, RemoveTitle}));
    EXPECT_EQ(world.dialogs.shown[1].text, "Airport addon successful remove from P3D Addon List");
    EXPECT_TRUE(world.Copies().empty());
    // The package's lines go, but the CRLF that separated it remains, and the earlier package is
    // untouched.
    EXPECT_EQ(world.installation.AddonList(), before + "\r\n");  // the other package stays
    EXPECT_EQ(world.installation.ReceivedCommandLines().back(),
              '"' + world.installation.Executable() +
                  "\" -Configure: Category=Add-on Package, Operation=Remove, Title=Norvanta-Brevaldt Halvesk, Path=" +
                  folder);
    // Both the Add run and the Remove run are recorded as started hidden.
    EXPECT_EQ(world.installation.ReceivedShowStates(), (std::vector<std::string>{"hidden", "hidden"}));
    // Only the copies are deleted; the source files in the ALT folder stay for the next
    // registration.
    EXPECT_EQ(world.AltFiles(), AltitudeFiles);
}

TEST(WindowsRegistrationTest, WaitsForASlowSimulatorBeforeReadingBack) {
    StartedWorld world;
    world.installation.SetMode("sleep 1500");
    AddonButtonClick(world.main);
    EXPECT_EQ(world.main.AddonStatus, AddonActive);
    EXPECT_EQ(world.Copies(), AltitudeFiles);
}

// A configure command that leaves the list as it was: after an Add nothing is
// copied and nothing is said; after a Remove the copies go and the user is told.
TEST(WindowsRegistrationTest, ACommandThatChangesNothingIsSeenInTheList) {
    for (const std::string mode : {"nothing", "fail 7", "damage"}) {
        StartedWorld world;
        world.installation.SetMode(mode);
        AddonButtonClick(world.main);
        EXPECT_NE(world.main.AddonStatus, AddonActive) << mode;
        EXPECT_TRUE(world.dialogs.shown.empty()) << mode;
        EXPECT_TRUE(world.Copies().empty()) << mode;
        EXPECT_EQ(world.view.Caption({ControlName::lbButton, 0}), "Register Scenery") << mode;
        EXPECT_EQ(world.AltFiles(), AltitudeFiles) << mode;
    }
    for (const std::string mode : {"nothing", "fail 7"}) {
        StartedWorld world;
        // Registration runs in the default mode so the package is in the list; only the removal
        // runs in the mode under test.
        world.Register();
        world.installation.SetMode(mode);
        world.Deregister();
        EXPECT_EQ(world.main.AddonStatus, AddonActive) << mode;
        EXPECT_EQ(world.dialogs.shown.back().text, "Error while try to remove Airport addon from P3D Addon List");
        EXPECT_TRUE(world.Copies().empty()) << mode;
        EXPECT_EQ(world.AltFiles(), AltitudeFiles) << mode;
    }
}

TEST(WindowsRegistrationTest, ACommandThatCannotStartIsReported) {
    StartedWorld world;
    // The executable is deleted after the lookup succeeded, so the lookup passes and the launch
    // itself fails.
    ASSERT_TRUE(DeleteFileA(world.installation.Executable().c_str()));
    AddonButtonClick(world.main);
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    const ShownMessage& box = world.dialogs.shown[0];
    EXPECT_EQ(box.title, "Error!");
    EXPECT_EQ(box.text.rfind("Error while start of\n" + world.installation.Executable() + "\nDiscription:", 0), 0u);
    // "Discription:" is 12 characters long, so the text being longer than its position plus 12
    // means something follows it.
    EXPECT_GT(box.text.size(), box.text.find("Discription:") + 12);  // the platform's reason follows
    EXPECT_EQ(world.main.AddonStatus, AddonNotRegistered);
}

TEST(WindowsRegistrationTest, ACommandThatNeverEndsIsLeftRunningAndTheUserTold) {
    StartedWorld world({}, 500);
    world.installation.SetMode("hang");
    AddonButtonClick(world.main);
    EXPECT_EQ(world.dialogs.Titles(), std::vector<std::string>{"P3D V4 Configure Error"});
    EXPECT_EQ(world.main.AddonStatus, AddonNotRegistered);
    EXPECT_TRUE(world.system.IsProcessRunning("PREPAR3D.EXE"));
    EXPECT_TRUE(world.Copies().empty());
}

TEST(WindowsRegistrationTest, ALockedListIsReportedAtTheReadBack) {
    StartedWorld world;
    world.Register();
    {
        // Holding the list open without sharing makes the read-back after the Remove fail. The
        // status becomes AddonUnknown, and an installation error box appears between the
        // confirmation and the final error box.
        const LockedFile locked(StandinInstallation::AddonListPath());
        world.Deregister();
    }
    EXPECT_EQ(world.main.AddonStatus, AddonUnknown);
    EXPECT_EQ(world.dialogs.Titles(),
              (std::vector<std::string>{RemoveTitle, "P3D V4 Installation Error", RemoveTitle}));
    EXPECT_EQ(world.dialogs.shown[2].text, "Error while try to remove Airport addon from P3D Addon List");
    EXPECT_TRUE(world.Copies().empty());
    // Since the list could not be read or changed while locked, the package entry is still in it
    // afterwards.
    EXPECT_NE(world.installation.AddonList().find(world.installation.AddonFolder()), std::string::npos);
}

TEST(WindowsRegistrationTest, CopiesInUseAreReportedAndTheOthersDealtWith) {
    StartedWorld world;
    world.Register();
    const std::string copy = world.installation.WorldSceneryFolder() + "\\AFX_NB_KLMALT.BGL";
    {
        const LockedFile locked(copy);
        // Deleting the locked copy fails with its own box, the other copy is still deleted, and
        // the removal is still reported as successful.
        world.Deregister();
    }
    ASSERT_EQ(world.dialogs.shown.size(), 3u);
    EXPECT_EQ(world.dialogs.shown[1].title, "Error!");
    EXPECT_EQ(world.dialogs.shown[1].text.rfind("Error while file delete of\n", 0), 0u);
    EXPECT_EQ(world.dialogs.shown[2].text, "Airport addon successful remove from P3D Addon List");
    EXPECT_EQ(world.Copies(), std::vector<std::string>{"AFX_NB_KLMALT.BGL"});  // only the one in use is left
    EXPECT_EQ(world.AltFiles(), AltitudeFiles);

    world.dialogs.shown.clear();
    {
        const LockedFile locked(copy);
        // Copying onto the locked file fails and shows an error box, while the other file is still
        // copied and registration is still reported as successful.
        AddonButtonClick(world.main);  // registers again; the copy in use cannot be replaced
    }
    EXPECT_EQ(world.dialogs.Titles(), (std::vector<std::string>{"Error!", "Registration successful"}));
    EXPECT_EQ(world.Copies(), AltitudeFiles);
}

TEST(WindowsRegistrationTest, AReadOnlyCopyIsReportedWhenItCannotBeDeleted) {
    StartedWorld world;
    world.Register();
    const std::string copy = world.installation.WorldSceneryFolder() + "\\afx_nb_lhsalt.bgl";
    // Deleting the read-only copy fails, shows an error box between the two removal boxes, and
    // leaves that copy in place.
    SetReadOnly(copy);
    world.Deregister();
    EXPECT_EQ(world.dialogs.Titles(), (std::vector<std::string>{RemoveTitle, "Error!", RemoveTitle}));
    EXPECT_EQ(world.Copies(), std::vector<std::string>{"afx_nb_lhsalt.bgl"});
    EXPECT_EQ(world.AltFiles(), AltitudeFiles);
}

}  // namespace
}  // namespace setvora::testing
