/*
 * Tests LoadMain, the main window's start-up, on an InstalledWorld. It covers a running simulator,
 * missing administrator rights with and without a usable elevation, the titles, version, manual
 * and caption, the installation errors, the ACTIVATE and DEACTIVATE command-line words, the
 * registration question, an unreadable list and the final running state. Start-up ending the
 * program shows up as a thrown ProgramEnded, which Load and the case loops catch or expect.
 * RecordScenes snapshots the window each time a box opens, so tests can check what stood behind it
 * and in which order.
 */
#include "window/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "installed_world.h"
#include "registration/addon_status.h"

namespace setvora::testing {
namespace {

constexpr Control RegisterButton{ControlName::cbAddon};
constexpr Control RegisterCaption{ControlName::lbButton, 0};

class StartupTest : public ::testing::Test {
protected:
    InstalledWorld w;

    // Runs start-up; true when it ended the program.
    bool Load() {
        try {
            LoadMain(w.main);
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    // What the window showed while a box was open.
    struct Scene {
        std::string title;
        bool windowShown;
        bool registerButtonVisible;
        bool landclassBoxTicked;
        // The number of times the controls had been arranged when the box opened.
        int arrangeCalls;
    };
    std::vector<Scene> scenes;
    // Replaces any earlier onShow hook, so it must be called before Load; cbSelect 8 is the
    // landclass box.
    void RecordScenes() {
        w.dialogs.onShow = [this](const ShownMessage& message) {
            scenes.push_back({message.title, w.view.shown, w.view.Visible(RegisterButton),
                              w.view.CheckValue({ControlName::cbSelect, 8}) == 1, w.view.arrangeCalls});
        };
    }
    bool AltCopyPresent() const { return w.files.Exists(w.Copy(InstalledWorld::AltName)); }
};

TEST_F(StartupTest, BesideARunningSimulatorShowsOnlyItsBoxAndEnds) {
    // Rights, a DEACTIVATE word and registration are all present, yet the running simulator's box
    // must come first and be the only thing start-up does.
    w.system.runningProcesses.insert("PREPAR3D.EXE");
    w.system.adminRights = false;
    w.system.commandLine = "DEACTIVATE";
    w.SetRegistered(true);
    const std::string list = w.files.Content(InstalledWorld::ListPath);
    RecordScenes();

    EXPECT_TRUE(Load());

    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    const ShownMessage& box = w.dialogs.shown[0];
    EXPECT_EQ(box.text, "Prepar3D Application still running. Please stop P3D first and restart the Configuration");
    EXPECT_EQ(box.title, "Prepar3D.EXE is running");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(scenes[0].arrangeCalls, 1);  // the controls are arranged before anything else
    EXPECT_FALSE(scenes[0].windowShown);
    EXPECT_TRUE(w.launcher.shellRequests.empty());  // no elevation
    EXPECT_TRUE(w.launcher.started.empty());
    EXPECT_EQ(w.view.windowCaption, "");
    // The list file is compared with its starting content to show that it was not rewritten.
    EXPECT_EQ(w.files.Content(InstalledWorld::ListPath), list);
}

TEST_F(StartupTest, WithoutRightsRestartsElevatedWithTheLastActionWordAndEnds) {
    struct Case {
        const char* commandLine;
        std::optional<std::string> parameters;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"DEACTIVATE", "DEACTIVATE"},
        {"deactivate activate", "ACTIVATE"},
        {"ACTIVATE DEACTIVATE", "DEACTIVATE"},
        {"\tDeActivate  other", "DEACTIVATE"},
        {"1 2 3 4 5 6 7 8 9 10 ACTIVATE", std::nullopt},  // the eleventh word is not read
        {"1 2 3 4 5 6 7 8 9 ACTIVATE", "ACTIVATE"},
        {"\"ACTIVATE\"", std::nullopt},
        {"/ACTIVATE ACTIVATE, ACTIVATED", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world so that its shell requests and dialogs stand alone.
        InstalledWorld world;
        world.system.adminRights = false;
        world.system.canElevate = true;
        world.system.programFileName = "SetvoraTool";
        world.system.commandLine = c.commandLine;
        EXPECT_THROW(LoadMain(world.main), ProgramEnded) << c.commandLine;

        ASSERT_EQ(world.launcher.shellRequests.size(), 1u) << c.commandLine;
        const ShellRequest& request = world.launcher.shellRequests[0];
        EXPECT_FALSE(request.ownedByWindow);
        EXPECT_EQ(request.verb, "runas");
        // The restart file is the program folder plus the program file name with ".exe".
        EXPECT_EQ(request.file, "C:\\Addons\\Norvanta, Halvesk\\SetvoraTool.exe");
        EXPECT_EQ(request.parameters, c.parameters) << c.commandLine;
        EXPECT_EQ(request.workingFolder, "");
        EXPECT_EQ(request.showState, ShowNormal);
        EXPECT_TRUE(world.dialogs.shown.empty());
        EXPECT_FALSE(world.view.shown);
        EXPECT_EQ(world.view.windowCaption, "");  // nothing after the restart request ran
        EXPECT_TRUE(world.launcher.started.empty());
    }
}

// Where no prompt can give the rights (User Account Control off, or elevated
// already), a restart would lack them again and restart without end.
TEST_F(StartupTest, WithoutRightsThatElevationCanGiveSaysSoAndEnds) {
    // Unlike the previous test, canElevate is not set here, so restarting elevated cannot be
    // requested.
    w.system.adminRights = false;
    w.system.commandLine = "ACTIVATE";
    RecordScenes();

    EXPECT_TRUE(Load());

    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    const ShownMessage& box = w.dialogs.shown[0];
    EXPECT_EQ(box.text,
              "The Configuration needs administrator rights, and Windows cannot give them to it here. "
              "Please start the Configuration as administrator.");
    EXPECT_EQ(box.title, "No Administrator Rights");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(scenes[0].windowShown);
    EXPECT_TRUE(w.launcher.shellRequests.empty());
    EXPECT_TRUE(w.launcher.started.empty());
    EXPECT_EQ(w.view.windowCaption, "");  // nothing after the box ran
}

TEST_F(StartupTest, FillsTitlesVersionManualOverviewAndCaption) {
    // The revision becomes the last part of the window caption, so 7 gives "1.10.7".
    w.system.revision = 7;
    w.SetRegistered(true);

    EXPECT_FALSE(Load());

    EXPECT_EQ(w.view.Caption({ControlName::lbTitel, 2}), "Norvanta Brevaldt");
    EXPECT_EQ(w.view.Caption({ControlName::lbTitel, 3}), "Halvesk");
    EXPECT_EQ(w.view.Caption({ControlName::lbVersion}), "Version: 1.10");
    EXPECT_EQ(w.view.windowCaption, "Setvora for Norvanta Brevaldt Halvesk Version: 1.10.7");
    EXPECT_EQ(w.main.ManualFile, "Manual.pdf");
    EXPECT_TRUE(w.view.Visible({ControlName::btnManual}));
    EXPECT_EQ(w.view.Picture({ControlName::picBack, 0}), (Control{ControlName::pic, 0}));
}

TEST_F(StartupTest, HidesTheManualButtonWithoutItsFileButKeepsItsCaption) {
    struct Case {
        const char* name;
        std::function<void(InstalledWorld&)> arrange;
        const char* version;
    };
    const Case cases[] = {
        {"no product file", [](InstalledWorld& world) { world.files.RemoveEntry(world.ProductFile()); },
         "Version: unknown"},
        {"manual file missing",
         [](InstalledWorld& world) { world.files.RemoveEntry(world.system.programFolder + "\\Manual.pdf"); },
         "Version: 1.10"},
        {"no manual named",
         [](InstalledWorld& world) { world.files.AddFile(world.ProductFile(), "[Installer]\r\nVersion=110\r\n"); },
         "Version: 1.10"},
    };
    for (const Case& c : cases) {
        InstalledWorld world;
        world.system.revision = 3;
        world.SetRegistered(true);
        c.arrange(world);
        LoadMain(world.main);

        EXPECT_FALSE(world.view.Visible({ControlName::btnManual})) << c.name;
        // The caption next to the manual button stays visible even when the button is hidden.
        EXPECT_TRUE(world.view.Visible({ControlName::lbButton, 2})) << c.name;
        EXPECT_EQ(world.view.Caption({ControlName::lbVersion}), c.version) << c.name;
        EXPECT_EQ(world.view.windowCaption, std::string("Setvora for Norvanta Brevaldt Halvesk ") + c.version + ".3")
            << c.name;
    }
}

TEST_F(StartupTest, InstallationErrorsShowTheirBoxOverTheShownWindowAndEnd) {
    struct Case {
        const char* name;
        std::function<void(InstalledWorld&)> arrange;
        std::string text;
        std::string title;
    };
    const std::string installError = "P3D Install Error";
    const Case cases[] = {
        {"1 no registry value",
         [](InstalledWorld& world) {
             // An empty registry value counts as no install path.
             world.registry.Set(HKeyLocalMachine, SimulatorRegistryKey, SetupPathValue, RegistryValue{});
         },
         "P3D V4 Install Path could not be found in the Registry", installError},
        {"2 no install folder",
         [](InstalledWorld& world) {
             // The stored path is trimmed and given a trailing backslash before the error reports
             // it.
             world.registry.Set(HKeyLocalMachine, SimulatorRegistryKey, SetupPathValue, std::string(" C:\\Gone "));
         },
         "P3D V4 Install Path could not be found: >C:\\Gone\\<", installError},
        {"3 no executable", [](InstalledWorld& world) { world.files.RemoveEntry("C:\\Sim Dir\\Prepar3d.EXE"); },
         "Prepar3D.EXE not exists in the P3D Installpath:\nC:\\Sim Dir\\\nwhich is found in the Regkey: \n"
         "Computer\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Lockheed Martin\\Prepar3D v4\\SetupPath",
         "Registation/Deactivation not possible, missing Prepar3D.exe"},
        {"4 no common application data folder", [](InstalledWorld& world) { world.system.shellFolders.clear(); },
         "ProgramData Path will not provided, Tool could not check Status of Addon.", "Windows Error"},
        {"5 no data folder",
         [](InstalledWorld& world) { world.files.RemoveEntry("C:\\ProgramData\\Lockheed Martin\\Prepar3D V4"); },
         "The Path C:\\ProgramData\\Lockheed Martin\\Prepar3D V4 could not be found", installError},
        {"6 no world scenery folder",
         [](InstalledWorld& world) { world.files.RemoveEntry(InstalledWorld::WorldScenery); },
         "Subfolder SCENERY\\WORLD\\SCENERY below P3D V4 Install Path could not be found: >C:\\Sim Dir\\<",
         installError},
    };
    for (const Case& c : cases) {
        InstalledWorld world;
        world.system.commandLine = "DEACTIVATE";
        world.SetRegistered(true);
        c.arrange(world);
        bool shownBehind = false;
        std::string captionBehind;
        // Records whether the window was already shown, with its caption, when the error box
        // opened.
        world.dialogs.onShow = [&](const ShownMessage&) {
            shownBehind = world.view.shown;
            captionBehind = world.view.windowCaption;
        };

        EXPECT_THROW(LoadMain(world.main), ProgramEnded) << c.name;

        ASSERT_EQ(world.dialogs.shown.size(), 1u) << c.name;
        EXPECT_EQ(world.dialogs.shown[0].text, c.text) << c.name;
        EXPECT_EQ(world.dialogs.shown[0].title, c.title) << c.name;
        EXPECT_EQ(world.dialogs.shown[0].icon, MessageIcon::Error) << c.name;
        EXPECT_EQ(world.dialogs.shown[0].buttons, MessageButtons::Ok) << c.name;
        EXPECT_TRUE(shownBehind) << c.name;
        EXPECT_EQ(captionBehind, "Setvora for Norvanta Brevaldt Halvesk Version: 1.10.1") << c.name;
        EXPECT_TRUE(world.launcher.started.empty()) << c.name;  // the command-line action never ran
        // The Tag stays empty because start-up never reached the running state.
        EXPECT_EQ(world.main.Tag, "") << c.name;
    }
}

TEST_F(StartupTest, DeactivateOnTheCommandLineRemovesTheEntryAndEndsWithoutWindow) {
    w.system.commandLine = "deactivate";
    w.SetRegistered(true);
    // A stale ALT copy is placed first, so its removal by deactivation can be checked.
    w.files.AddFile(w.Copy(InstalledWorld::AltName));
    w.ActAsSimulator();

    EXPECT_TRUE(Load());

    ASSERT_EQ(w.launcher.started.size(), 1u);
    EXPECT_NE(w.launcher.started[0].commandLine.find("Operation=Remove"), std::string::npos);
    // Deactivation leaves the add-on marked as not registered.
    EXPECT_EQ(w.main.AddonStatus, AddonNotRegistered);
    EXPECT_FALSE(AltCopyPresent());
    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_FALSE(w.view.shown);
}

TEST_F(StartupTest, DeactivateWhileNotRegisteredDoesNothingAndEnds) {
    w.ActAsSimulator();
    w.system.commandLine = "DEACTIVATE";

    EXPECT_TRUE(Load());

    // Nothing is registered, so no program runs and start-up ends quietly.
    EXPECT_TRUE(w.launcher.started.empty());
    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_FALSE(w.view.shown);
}

TEST_F(StartupTest, ActivateOnTheCommandLineRegistersBeforeTheWindowWithoutQuestion) {
    w.system.commandLine = "Activate";
    w.ActAsSimulator();
    bool ranBeforeWindow = false;
    // Wraps the world's own run handler to note whether the window was still hidden when
    // registration ran.
    w.launcher.onRun = [this, &ranBeforeWindow, simulate = w.launcher.onRun](const StartedProgram& program) {
        const RunResult result = simulate(program);
        ranBeforeWindow = !w.view.shown;
        return result;
    };

    EXPECT_FALSE(Load());

    EXPECT_TRUE(ranBeforeWindow);
    ASSERT_EQ(w.launcher.started.size(), 1u);
    EXPECT_NE(w.launcher.started[0].commandLine.find("Operation=Add"), std::string::npos);
    EXPECT_TRUE(w.dialogs.shown.empty());  // no question and no success box
    EXPECT_EQ(w.main.AddonStatus, AddonActive);
    EXPECT_EQ(w.view.Picture(RegisterButton), (Control{ControlName::PicBtn, 1}));
    EXPECT_TRUE(AltCopyPresent());
    // Start-up goes on to the running state after registering.
    EXPECT_EQ(w.main.Tag, "RUN");
}

TEST_F(StartupTest, ActivateWhileInactiveOnlyTellsHowToSwitchItOn) {
    w.system.commandLine = "ACTIVATE";
    // The add-on is registered but inactive, so ACTIVATE only shows a box before the window and
    // starts no program.
    w.SetRegistered(false);
    RecordScenes();

    EXPECT_FALSE(Load());

    EXPECT_TRUE(w.launcher.started.empty());
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].title, "Addon deactivated in Sim");
    EXPECT_FALSE(scenes[0].windowShown);
    EXPECT_EQ(w.view.Picture(RegisterButton), (Control{ControlName::PicBtn, 0}));
    EXPECT_TRUE(w.view.shown);
}

TEST_F(StartupTest, ActivateThatTheListDoesNotConfirmStillAsksTheQuestion) {
    w.system.commandLine = "ACTIVATE";
    // The list does not confirm the registration, so the question is still asked after the one
    // registration run.
    w.ActAsSimulator(false);

    EXPECT_FALSE(Load());

    EXPECT_EQ(w.dialogs.Titles(), std::vector<std::string>{"Addon not Registered in P3D add-ons"});
    EXPECT_EQ(w.launcher.started.size(), 1u);
}

TEST_F(StartupTest, RegistrationQuestionOverTheEarlyWindow) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool listConfirms;
        std::vector<std::string> titles;
        std::int32_t status;
        int picture;
    };
    const std::string question = "Addon not Registered in P3D add-ons";
    const Case cases[] = {
        {"Yes, confirmed", MessageAnswer::Yes, true, {question, "Registration successful"}, AddonActive, 1},
        {"Yes, not confirmed", MessageAnswer::Yes, false, {question}, AddonNotRegistered, 0},
        {"No", MessageAnswer::No, true, {question}, AddonNotRegistered, 0},
    };
    // Loaded, the scenery files would show box 5 and tick the landclass and seasonal boxes.
    const std::vector<Control> optionBoxes{
        {ControlName::cbSelect, 1}, {ControlName::cbSelect, 2}, {ControlName::cbSelect, 3},
        {ControlName::cbSelect, 4}, {ControlName::cbSelect, 5}, {ControlName::cbSelect, 6},
        {ControlName::cbSelect, 7}, {ControlName::cbSelect, 8}, {ControlName::cbOrbx, 0}};
    // As designed, only box 8 and the seasonal box are visible, and no box is ticked.
    const std::vector<bool> designVisible{false, false, false, false, false, false, false, true, true};
    const std::vector<int> designTicks(optionBoxes.size(), 0);
    for (const Case& c : cases) {
        InstalledWorld world;
        world.ActAsSimulator(c.listConfirms);
        // A stale ALT copy is placed first; it must be gone afterwards unless registration ends
        // active.
        world.files.AddFile(world.Copy(InstalledWorld::AltName));  // a stale copy
        world.files.AddFile(world.Scenery("Ground-Orbx.BGL"));
        world.files.AddFile(world.Scenery("Ground.off"));
        world.dialogs.answers = {c.answer};
        bool windowShown = false, buttonHidden = false;
        std::vector<bool> visibleBehind;
        std::vector<int> ticksBehind;
        world.dialogs.onShow = [&](const ShownMessage& message) {
            // Only the registration question's snapshot is taken; any success box is ignored.
            if (message.title != question) return;
            windowShown = world.view.shown;
            buttonHidden = !world.view.Visible(RegisterButton) && !world.view.Visible(RegisterCaption);
            for (Control box : optionBoxes) {
                visibleBehind.push_back(world.view.Visible(box));
                ticksBehind.push_back(world.view.CheckValue(box));
            }
        };

        LoadMain(world.main);

        EXPECT_EQ(world.dialogs.Titles(), c.titles) << c.name;
        const ShownMessage& asked = world.dialogs.shown[0];
        EXPECT_EQ(asked.text, "Addon is not registered in P3D yet. Do you want to register it now?");
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.icon, MessageIcon::None);
        EXPECT_TRUE(windowShown) << c.name;
        EXPECT_TRUE(buttonHidden) << c.name;
        EXPECT_EQ(visibleBehind, designVisible) << c.name;  // the option boxes still as designed
        EXPECT_EQ(ticksBehind, designTicks) << c.name;
        EXPECT_EQ(world.launcher.started.size(), c.answer == MessageAnswer::Yes ? 1u : 0u) << c.name;
        EXPECT_EQ(world.main.AddonStatus, c.status) << c.name;
        EXPECT_EQ(world.view.Picture(RegisterButton), (Control{ControlName::PicBtn, c.picture})) << c.name;
        EXPECT_EQ(world.files.Exists(world.Copy(InstalledWorld::AltName)), c.status == AddonActive) << c.name;
    }
}

TEST_F(StartupTest, UnreadableListReportsBeforeTheWindowThenAsks) {
    // Without the list, an error box comes before the window, then the question over the shown
    // window, and the status stays unknown.
    w.files.RemoveEntry(InstalledWorld::ListPath);
    RecordScenes();

    EXPECT_FALSE(Load());

    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].title, "P3D V4 Installation Error");
    EXPECT_FALSE(scenes[0].windowShown);
    EXPECT_EQ(scenes[1].title, "Addon not Registered in P3D add-ons");
    EXPECT_TRUE(scenes[1].windowShown);
    EXPECT_EQ(w.main.AddonStatus, AddonUnknown);
}

TEST_F(StartupTest, EndsInTheRunningStateWithOptionsReadAndNothingChanged) {
    w.SetRegistered(true);
    w.files.AddFile(w.Scenery("Ground-Orbx.BGL"));
    w.files.AddFile(w.Scenery("Ground.off"));

    EXPECT_FALSE(Load());

    EXPECT_EQ(w.main.Tag, "RUN");
    EXPECT_FALSE(w.main.Changed);  // although boxes were ticked from code
    EXPECT_EQ(w.main.P3Derror, 0);
    EXPECT_EQ(w.main.SimPath, "C:\\Sim Dir\\");
    EXPECT_TRUE(w.view.shown);
    // Registered, so the register button and its caption show "Deregister Scenery".
    EXPECT_TRUE(w.view.Visible(RegisterButton));
    EXPECT_TRUE(w.view.Visible(RegisterCaption));
    EXPECT_EQ(w.view.Caption(RegisterCaption), "Deregister Scenery");
    EXPECT_TRUE(w.view.Visible({ControlName::cbSelect, 5}));
    EXPECT_EQ(w.view.CheckValue({ControlName::cbSelect, 5}), 1);
    EXPECT_FALSE(w.view.Visible({ControlName::cbSelect, 1}));
    EXPECT_EQ(w.view.CheckValue({ControlName::cbSelect, 8}), 1);  // landclass file inactive: box inverted
    EXPECT_EQ(w.view.CheckValue({ControlName::cbOrbx, 0}), 1);
    EXPECT_TRUE(AltCopyPresent());
    EXPECT_TRUE(w.dialogs.shown.empty());
}

TEST_F(StartupTest, AltitudeFilesComeAfterTheOptionsWhileTheRegisterButtonIsHidden) {
    w.SetRegistered(true);
    w.files.RemoveEntry(w.AltFile(InstalledWorld::AltName));  // an ALT folder without files: its box shows
    RecordScenes();

    EXPECT_FALSE(Load());

    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].title, "Installation Error");
    EXPECT_TRUE(scenes[0].windowShown);
    // The landclass box is already ticked when the altitude error box opens, so the option files
    // were read first; the register button is still hidden at that point.
    EXPECT_TRUE(scenes[0].landclassBoxTicked);
    EXPECT_FALSE(scenes[0].registerButtonVisible);
    // An altitude error does not stop start-up from reaching the running state.
    EXPECT_EQ(w.main.Tag, "RUN");
}

}  // namespace
}  // namespace setvora::testing
