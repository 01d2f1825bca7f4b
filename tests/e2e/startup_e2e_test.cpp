// Start-up of the real Setvora.exe: the installation checks, the running
// simulator, the command-line actions and the registration question.

#include <gtest/gtest.h>

#include <functional>

#include "addon_setup.h"
#include "shell_folder_override.h"

namespace setvora::e2e {
namespace {

using testing::StandinParts;

// Box titles that WaitForBox must match exactly.
const char* const Question = "Addon not Registered in P3D add-ons";
const char* const Success = "Registration successful";

// Waits for the end of start-up: the register button shows once the window runs.
HWND RegisterButton(HWND window, const std::string& caption) {
    // Null when no button with this caption shows by the limit; the caption also tells whether the
    // program counted the add-on as registered.
    return WaitForVisibleControl(window, "Button", caption);
}

void CloseAndExpectEnd(SetvoraProcess& setvora, HWND window) {
    // The close is posted and the exit awaited; a question left open would keep the process
    // running, so the wait gives none and the comparison with 0 fails.
    AskToClose(window);
    EXPECT_EQ(setvora.WaitForExit(), 0u);
}

// The text with "{install}" standing for the install folder.
std::string WithInstallFolder(std::string text, const AddonSetup& setup) {
    const std::string token = "{install}";
    // Only the first occurrence is replaced; each expected text names the install folder at most
    // once.
    const std::size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), setup.Simulator().InstallFolder());
    return text;
}

TEST(StartupE2e, InstallationErrorsShowTheirBoxOverTheWindowAndEnd) {
    struct Case {
        const char* name;
        StandinParts parts;
        std::function<void(AddonSetup&)> arrange;
        std::string text;
        std::string title;
    };
    // Default parts with one flag, picked by member pointer, turned off; for example
    // without(&StandinParts::executable) leaves every other part in place.
    const auto without = [](bool StandinParts::*part) {
        StandinParts parts;
        parts.*part = false;
        return parts;
    };
    const auto nothing = [](AddonSetup&) {};
    const std::string installError = "P3D Install Error";
    // code-4 has no case here because it needs the shell folder override; it has its own test
    // below.
    const Case cases[] = {
        {"code-1", without(&StandinParts::setupPath), nothing, "P3D V4 Install Path could not be found in the Registry",
         installError},
        {"code-2",
         {},
         [](AddonSetup& setup) { setup.Simulator().SetSetupPath("C:\\setvora standin\\gone"); },
         "P3D V4 Install Path could not be found: >C:\\setvora standin\\gone\\<",
         installError},
        {"code-3", without(&StandinParts::executable), nothing,
         "Prepar3D.EXE not exists in the P3D Installpath:\n{install}\nwhich is found in the Regkey: \n"
         "Computer\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Lockheed Martin\\Prepar3D v4\\SetupPath",
         "Registation/Deactivation not possible, missing Prepar3D.exe"},
        {"code-5", without(&StandinParts::dataFolder), nothing,
         "The Path C:\\ProgramData\\Lockheed Martin\\Prepar3D V4 could not be found", installError},
        {"code-6", without(&StandinParts::worldScenery), nothing,
         "Subfolder SCENERY\\WORLD\\SCENERY below P3D V4 Install Path could not be found: >{install}<", installError},
    };
    for (const Case& c : cases) {
        // Failures inside the loop are labelled with the case's name.
        SCOPED_TRACE(c.name);
        AddonSetup setup(c.name, c.parts);
        // The arrange step runs after the scene is built, so it can spoil a part the default parts
        // set up, as code-2 does by pointing the setup path at a folder that does not exist.
        c.arrange(setup);
        // Started with DEACTIVATE, which otherwise ends without any window: the failed check must
        // still show its box over a visible window.
        const std::unique_ptr<SetvoraProcess> setvora = setup.Start("DEACTIVATE");

        const MessageBoxSeen box = setvora->WaitForBox(c.title);
        ASSERT_TRUE(box.handle);
        EXPECT_EQ(box.text, WithInstallFolder(c.text, setup));
        EXPECT_TRUE(box.hasOk);
        EXPECT_TRUE(box.ownerVisible);  // the window stands behind the box
        // rfind at position 0 is a prefix test: the caption must begin with this text, whatever
        // follows the version's last dot.
        EXPECT_EQ(WindowText(box.owner).rfind("Setvora for Norvanta Brevaldt Halvesk Version: 1.10.", 0), 0u);
        EXPECT_TRUE(Answer(box, IDOK));
        EXPECT_EQ(setvora->WaitForExit(), 0u);
        EXPECT_TRUE(setup.Simulator().ReceivedCommandLines().empty());
    }
}

TEST(StartupE2e, WithoutCommonApplicationDataTheWindowsErrorEnds) {
    AddonSetup setup("code-4");
    // Made after the scene, so the scene is built with the normal folder; it is also destroyed
    // before the scene, putting the value back first. The path names a drive that does not exist,
    // so the shell can give no path for the folder.
    const ShellFolderOverride noFolder("Common AppData", "Q:\\no such drive");
    const std::unique_ptr<SetvoraProcess> setvora = setup.Start();

    const MessageBoxSeen box = setvora->WaitForBox("Windows Error");
    ASSERT_TRUE(box.handle);
    EXPECT_EQ(box.text, "ProgramData Path will not provided, Tool could not check Status of Addon.");
    EXPECT_TRUE(box.ownerVisible);
    EXPECT_TRUE(Answer(box, IDOK));
    EXPECT_EQ(setvora->WaitForExit(), 0u);
}

TEST(StartupE2e, RunningSimulatorIsRefusedBeforeAnythingElse) {
    AddonSetup setup("running");
    setup.Register(true);
    const std::string list = setup.Simulator().AddonList();
    // The simulator is made to appear running before the program starts; its start is the one
    // command line counted at the end.
    const testing::RunningSimulator simulator(setup.Simulator());
    const std::unique_ptr<SetvoraProcess> setvora = setup.Start("DEACTIVATE");

    const MessageBoxSeen box = setvora->WaitForBox("Prepar3D.EXE is running");
    ASSERT_TRUE(box.handle);
    EXPECT_EQ(box.text, "Prepar3D Application still running. Please stop P3D first and restart the Configuration");
    EXPECT_TRUE(box.hasOk);
    EXPECT_EQ(box.owner, nullptr);  // no window yet: the box stands alone
    // A zero limit asks whether a main window shows already, while the refusal box is still open.
    EXPECT_EQ(setvora->WaitForWindow(0), nullptr);
    EXPECT_TRUE(Answer(box, IDOK));
    EXPECT_EQ(setvora->WaitForExit(), 0u);
    // The add-on list must read exactly as before the start: the refusal comes before any change.
    EXPECT_EQ(setup.Simulator().AddonList(), list);
    EXPECT_EQ(setup.Simulator().ReceivedCommandLines().size(), 1u);  // only its own start
}

TEST(StartupE2e, DeactivateOnTheCommandLineRemovesTheEntryWithoutWindow) {
    AddonSetup setup("deactivate");
    setup.Register(true);
    // Two stale altitude-correction copies, one name upper-case and one lower-case, which the
    // deactivation must delete.
    for (const char* file : {"AFX_NB_KLMALT.BGL", "afx_nb_lhsalt.bgl"})
        testing::WriteText(setup.Simulator().WorldSceneryFolder() + "\\" + file, "old copy");
    // A lower-case argument: the action is recognised whatever its case.
    const std::unique_ptr<SetvoraProcess> setvora = setup.Start("deactivate");

    EXPECT_EQ(setvora->WaitForExit(), 0u);  // a box or a window would keep it running

    EXPECT_FALSE(setup.ListNamesAddon());
    ASSERT_EQ(setup.Simulator().ReceivedCommandLines().size(), 1u);
    // The one call to the simulator asks it to remove the entry.
    EXPECT_NE(setup.Simulator().ReceivedCommandLines()[0].find("Operation=Remove"), std::string::npos);
    EXPECT_TRUE(setup.AltitudeCopies().empty());
}

TEST(StartupE2e, ActivateOnTheCommandLineRegistersBeforeTheWindowOpens) {
    AddonSetup setup("activate");
    // Both actions are given, deactivate first; the test expects the add-on registered afterwards,
    // with no question asked.
    const std::unique_ptr<SetvoraProcess> setvora = setup.Start("deactivate ACTIVATE");

    const HWND window = setvora->WaitForWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(RegisterButton(window, "Deregister Scenery"));  // start-up over: no question, no box
    EXPECT_TRUE(setvora->OpenBoxTitles().empty());

    EXPECT_TRUE(setup.ListNamesAddon());
    // Activation leaves exactly these two copies, in this order and case, in the world scenery
    // folder.
    EXPECT_EQ(setup.AltitudeCopies(), (std::vector<std::string>{"AFX_NB_KLMALT.BGL", "afx_nb_lhsalt.bgl"}));
    CloseAndExpectEnd(*setvora, window);  // nothing changed: no question
}

TEST(StartupE2e, RegistrationQuestionAnsweredYesRegistersAndConfirms) {
    AddonSetup setup("question-yes");
    const std::unique_ptr<SetvoraProcess> setvora = setup.Start();

    const MessageBoxSeen question = setvora->WaitForBox(Question);
    ASSERT_TRUE(question.handle);
    EXPECT_EQ(question.text, "Addon is not registered in P3D yet. Do you want to register it now?");
    EXPECT_TRUE(question.hasYesNo);
    EXPECT_TRUE(question.ownerVisible);
    // Yes registers at once, and a confirmation box comes before the window can be used.
    EXPECT_TRUE(Answer(question, IDYES));

    const MessageBoxSeen confirmation = setvora->WaitForBox(Success);
    ASSERT_TRUE(confirmation.handle);
    EXPECT_EQ(confirmation.text, "Addon now registered, please start P3D after exit this Config tool");
    EXPECT_TRUE(Answer(confirmation, IDOK));

    const HWND window = setvora->WaitForWindow();
    EXPECT_TRUE(RegisterButton(window, "Deregister Scenery"));
    EXPECT_TRUE(setup.ListNamesAddon());
    // Registering also places the two altitude-correction copies.
    EXPECT_EQ(setup.AltitudeCopies().size(), 2u);
    CloseAndExpectEnd(*setvora, window);
}

TEST(StartupE2e, RegistrationQuestionAnsweredNoLeavesTheListAlone) {
    AddonSetup setup("question-no");
    // A copy placed before the start shows that, for an unregistered add-on, start-up deletes the
    // copies even when the answer is No.
    testing::WriteText(setup.Simulator().WorldSceneryFolder() + "\\AFX_NB_KLMALT.BGL", "stale copy");
    const std::string list = setup.Simulator().AddonList();
    const std::unique_ptr<SetvoraProcess> setvora = setup.Start();

    const MessageBoxSeen question = setvora->WaitForBox(Question);
    ASSERT_TRUE(question.handle);
    EXPECT_TRUE(Answer(question, IDNO));

    const HWND window = setvora->WaitForWindow();
    EXPECT_TRUE(RegisterButton(window, "Register Scenery"));
    // Answering No leaves the add-on list as it was and calls nothing.
    EXPECT_EQ(setup.Simulator().AddonList(), list);
    EXPECT_TRUE(setup.Simulator().ReceivedCommandLines().empty());
    EXPECT_TRUE(setup.AltitudeCopies().empty());  // deleted while not registered
    CloseAndExpectEnd(*setvora, window);
}

}  // namespace
}  // namespace setvora::e2e
