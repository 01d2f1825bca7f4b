/*
 * Tests the commands that add the add-on to, or remove it from, the simulator's add-on list by
 * running the simulator executable with a configure command line. After each command the list is
 * read back, the ALT copies are synced and the register button is refreshed. RegistrationWorld
 * plays the simulator: its launcher rewrites the list file the way an add or a remove would, so
 * AddonStatus after a command comes from re-reading that file. A state table drives
 * SetAddonRegistration through each status and action word. The other tests cover the exact
 * command lines, the button's busy tag, failed starts, timeouts, unreadable lists and the
 * confirmation flow of AddonButtonClick.
 */
#include "registration/registration_commands.h"

#include <gtest/gtest.h>

#include <optional>

#include "case_name.h"
#include "registration/addon_status.h"
#include "simulator_world.h"

namespace setvora::testing {
namespace {

// The ALT content "new" and the target content "old" let CopyState tell a fresh copy from an
// untouched one.
constexpr char AltName[] = "AFX_NB_KLMALT.BGL";
constexpr char Executable[] = "C:\\Sim Dir\\Prepar3d.EXE";
constexpr char RemoveTitle[] = "Remove Airport in P3D Addon List";

enum class Copies { Untouched, Copied, Deleted };

// A registration world whose simulator edits the add-on list as the real one does.
class RegistrationWorld : public SimulatorWorld {
public:
    RegistrationWorld() {
        // The list as first laid out is kept so the fake simulator can rebuild it: an add appends
        // the own section, anything else returns to this base.
        baseList = files.Content(ListPath);
        files.AddFile(AltFile(AltName), "new");
        files.AddFile(Copy(AltName), "old");
        // The result stands for a run that started, has no error code and ended in time; the
        // failure tests swap in other values.
        launcher.onRun = [this](const StartedProgram& program) {
            const bool add = program.commandLine.find("Operation=Add") != std::string::npos;
            files.AddFile(ListPath, add ? baseList + OwnSection() : baseList);
            return RunResult{true, 0, false};
        };
    }
    // The list and AddonStatus for a state before the command.
    void Start(std::int32_t status) {
        main.AddonStatus = status;
        // Unknown and NotRegistered leave the base list in place; the section's flag tells an
        // active entry from an inactive one.
        if (status > AddonNotRegistered) files.AddFile(ListPath, baseList + OwnSection(status == AddonActive));
    }
    Copies CopyState() const {
        // Deleted when the copy is gone, Copied when it holds the ALT content, Untouched when it
        // still holds "old".
        if (!files.Exists(Copy(AltName))) return Copies::Deleted;
        return files.Content(Copy(AltName)) == "new" ? Copies::Copied : Copies::Untouched;
    }
    std::optional<int> ButtonPicture() const {
        // nullopt means no picture was set on cbAddon, which the table reads as a button that was
        // not refreshed.
        const std::optional<Control> picture = view.Picture({ControlName::cbAddon});
        if (!picture) return std::nullopt;
        EXPECT_EQ(picture->name, ControlName::PicBtn);
        return picture->index;
    }
    std::string ButtonCaption() const { return view.Caption({ControlName::lbButton, 0}); }

    std::string baseList;
};

struct StateRow {
    const char* what;
    std::int32_t before;
    const char* action;
    const char* operation;  // "" when no command starts
    std::int32_t after;
    Copies copies;
    std::optional<int> picture;  // none: the button is not refreshed
    // Titles of every box in order; SetAddonRegistration asks no confirmation, so the remove rows
    // list none.
    std::vector<std::string> boxTitles;
};

class StateTableTest : public ::testing::TestWithParam<StateRow> {};

TEST_P(StateTableTest, FollowsTheStateTable) {
    const StateRow& row = GetParam();
    RegistrationWorld world;
    world.Start(row.before);
    SetAddonRegistration(world.main, row.action);

    if (*row.operation) {
        // Exactly one command must start, and the comma pins the operation name up to the next
        // piece of the line.
        ASSERT_EQ(world.launcher.started.size(), 1u);
        EXPECT_NE(world.launcher.started[0].commandLine.find(std::string("Operation=") + row.operation + ","),
                  std::string::npos);
    } else {
        EXPECT_TRUE(world.launcher.started.empty());
    }
    EXPECT_EQ(world.main.AddonStatus, row.after);
    EXPECT_EQ(world.CopyState(), row.copies);
    EXPECT_EQ(world.ButtonPicture(), row.picture);
    if (row.picture) {
        // Index 1 pairs with the Deregister caption and 0 with Register; the caption is checked
        // only when a refresh happened.
        EXPECT_EQ(world.ButtonCaption(), *row.picture ? "Deregister Scenery" : "Register Scenery");
    }
    EXPECT_EQ(world.dialogs.Titles(), row.boxTitles);
}

// Only ACTIVATE and DEACTIVATE start commands, in any case. Remove runs only for an active or
// inactive entry, and add only for one that is not registered or unknown. Rows that start nothing
// still refresh the button, except DEACTIVATE on an unregistered or unknown entry.
const StateRow stateRows[] = {
    {"remove an active entry", AddonActive, "DEACTIVATE", "Remove", AddonNotRegistered, Copies::Deleted, 0, {}},
    {"remove an inactive entry", AddonInactive, "DEACTIVATE", "Remove", AddonNotRegistered, Copies::Deleted, 0, {}},
    {"remove what is not registered",
     AddonNotRegistered,
     "DEACTIVATE",
     "",
     AddonNotRegistered,
     Copies::Untouched,
     std::nullopt,
     {}},
    {"remove after an unreadable list",
     AddonUnknown,
     "DEACTIVATE",
     "",
     AddonUnknown,
     Copies::Untouched,
     std::nullopt,
     {}},
    {"register an active entry", AddonActive, "ACTIVATE", "", AddonActive, Copies::Untouched, 1, {}},
    {"register an inactive entry",
     AddonInactive,
     "ACTIVATE",
     "",
     AddonInactive,
     Copies::Untouched,
     0,
     {"Addon deactivated in Sim"}},
    {"register what is not registered", AddonNotRegistered, "ACTIVATE", "Add", AddonActive, Copies::Copied, 1, {}},
    {"register after an unreadable list", AddonUnknown, "ACTIVATE", "Add", AddonActive, Copies::Copied, 1, {}},
    {"action words in any case", AddonActive, "deActivate", "Remove", AddonNotRegistered, Copies::Deleted, 0, {}},
    {"activate in lower case", AddonNotRegistered, "activate", "Add", AddonActive, Copies::Copied, 1, {}},
    {"another word only refreshes", AddonActive, "REMOVE", "", AddonActive, Copies::Untouched, 1, {}},
    {"an empty action only refreshes", AddonInactive, "", "", AddonInactive, Copies::Untouched, 0, {}},
};

// CaseName names each row after its what, with every non-alphanumeric character turned into an
// underscore.
INSTANTIATE_TEST_SUITE_P(Rows, StateTableTest, ::testing::ValuesIn(stateRows), CaseName());

TEST(RegistrationCommandTest, BuildsTheCommandLinesPieceByPiece) {
    RegistrationWorld world;
    world.main.AddonTitle = "Some other title";
    // The add does not take AddonTitle: the first line carries a fixed title while AddonTitle
    // holds another.
    SetAddonRegistration(world.main, "ACTIVATE");
    world.main.AddonTitle = "Title with blanks, and a comma";
    // The add left the entry active, so this remove runs and takes AddonTitle as it stands, blanks
    // and comma included, without quotes.
    SetAddonRegistration(world.main, "DEACTIVATE");
    // The previous remove unregistered the entry, so it is made active again for a third remove
    // with an empty title.
    world.Start(AddonActive);
    world.main.AddonTitle = "";
    SetAddonRegistration(world.main, "DEACTIVATE");

    // Only the executable is quoted; the Path piece holds a comma and a blank unquoted.
    const std::string front = "\"C:\\Sim Dir\\Prepar3d.EXE\" -Configure: Category=Add-on Package, Operation=";
    const std::string path = ", Path=C:\\Addons\\Norvanta, Halvesk";
    ASSERT_EQ(world.launcher.started.size(), 3u);
    EXPECT_EQ(world.launcher.started[0].commandLine, front + "Add, Title=Norvanta-Brevaldt Halvesk" + path);
    EXPECT_EQ(world.launcher.started[1].commandLine, front + "Remove, Title=Title with blanks, and a comma" + path);
    EXPECT_EQ(world.launcher.started[2].commandLine, front + "Remove, Title=" + path);
    for (const StartedProgram& program : world.launcher.started) EXPECT_EQ(program.executable, Executable);
}

TEST(RegistrationCommandTest, AnInactiveEntryIsExplainedWithItsTitle) {
    // The title ends the text as it stands, so an empty one leaves the sentence ending after
    // "behind ".
    for (const std::string title : {"My Airport", ""}) {
        RegistrationWorld world;
        world.Start(AddonInactive);
        world.main.AddonTitle = title;
        SetAddonRegistration(world.main, "ACTIVATE");
        ASSERT_EQ(world.dialogs.shown.size(), 1u);
        EXPECT_EQ(world.dialogs.shown[0].text,
                  "Addon is already registered as Addon in P3D, but deactivated. Start P3D, open Options -> Add-ons "
                  "and Check the Box behind " +
                      title);
        EXPECT_EQ(world.dialogs.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(world.dialogs.shown[0].buttons, MessageButtons::Ok);
    }
}

// Records the button's tag while its picture and caption change.
class TagRecordingView : public FakeMainView {
public:
    // Must be set before any refresh, since both overrides read the tag through it.
    const Main* main = nullptr;
    std::vector<std::string> tags;
    void SetPicture(Control target, Control source) override {
        tags.push_back(main->AddonButtonTag);
        FakeMainView::SetPicture(target, source);
    }
    void SetCaption(Control control, const std::string& caption) override {
        tags.push_back(main->AddonButtonTag);
        FakeMainView::SetCaption(control, caption);
    }
};

TEST(RegistrationCommandTest, TheButtonTagIsNoWhileThePictureChanges) {
    FakeWorld world;
    TagRecordingView view;
    Main main(world.platform, view);
    view.main = &main;
    // One picture change and one caption change, both seen under NO; the tag is cleared only after
    // the refresh ends.
    RefreshRegisterButton(main);
    EXPECT_EQ(view.tags, (std::vector<std::string>{"NO", "NO"}));
    EXPECT_EQ(main.AddonButtonTag, "");
}

TEST(RegistrationCommandTest, ACommandThatCannotStartIsReportedAndTheListReadBack) {
    RegistrationWorld world;
    // The start fails with an error code, and the box carries the system message text for that
    // code.
    world.launcher.onRun = [](const StartedProgram&) { return RunResult{false, 2, false}; };
    // The world starts unregistered, so the click goes straight to an add without a confirmation
    // box.
    AddonButtonClick(world.main);
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].text, std::string("Error while start of\n") + Executable +
                                               "\nDiscription:The system cannot find the file specified.\r\n");
    EXPECT_EQ(world.dialogs.shown[0].icon, MessageIcon::Error);
    // The unchanged list is read back as unregistered, so no copy is made and the button shows
    // Register.
    EXPECT_EQ(world.main.AddonStatus, AddonNotRegistered);  // read back from the unchanged list
    EXPECT_EQ(world.CopyState(), Copies::Untouched);
    EXPECT_EQ(world.ButtonPicture(), 0);
}

TEST(RegistrationCommandTest, ACommandThatDoesNotEndInTimeIsReportedAndTheListReadBack) {
    RegistrationWorld world;
    world.Start(AddonActive);
    // The fake simulator is kept so it still edits the list before the run reports a timeout; the
    // reference capture is sound because the copy lives until the test ends.
    const auto simulator = world.launcher.onRun;
    world.launcher.onRun = [&](const StartedProgram& program) {
        simulator(program);  // it did its work but has not ended
        return RunResult{true, 0, true};
    };
    world.dialogs.answers = {MessageAnswer::Yes};
    AddonButtonClick(world.main);
    // The timeout gets its own box, yet the list is still read; the entry is gone, so success
    // follows and the copy is deleted.
    EXPECT_EQ(world.dialogs.Titles(), (std::vector<std::string>{RemoveTitle, "P3D V4 Configure Error", RemoveTitle}));
    EXPECT_EQ(world.dialogs.shown[1].text,
              "Prepar3d.EXE has not finished its configure command in time and still runs.\n"
              "The add-on list is read as it is now. Please end Prepar3d.EXE before you start P3D.");
    EXPECT_EQ(world.dialogs.shown[2].text, "Airport addon successful remove from P3D Addon List");
    EXPECT_EQ(world.CopyState(), Copies::Deleted);
}

TEST(RegistrationCommandTest, AnUnreadableListAfterRemoveStillDeletesAndReportsTheError) {
    RegistrationWorld world;
    world.Start(AddonActive);
    world.launcher.onRun = [&](const StartedProgram&) {
        // The list turns unreadable right after the remove, so the read-back fails.
        world.files.SetInUse(SimulatorWorld::ListPath);
        return RunResult{true, 0, false};
    };
    world.dialogs.answers = {MessageAnswer::Yes};
    AddonButtonClick(world.main);
    // A failed read-back shows an installation error and then reports the remove as failed; status
    // becomes Unknown but the copy is deleted all the same.
    EXPECT_EQ(world.dialogs.Titles(),
              (std::vector<std::string>{RemoveTitle, "P3D V4 Installation Error", RemoveTitle}));
    EXPECT_EQ(world.dialogs.shown[2].text, "Error while try to remove Airport addon from P3D Addon List");
    EXPECT_EQ(world.dialogs.shown[2].icon, MessageIcon::Information);
    EXPECT_EQ(world.main.AddonStatus, AddonUnknown);
    EXPECT_EQ(world.CopyState(), Copies::Deleted);
    EXPECT_EQ(world.ButtonPicture(), 0);
}

TEST(RegistrationCommandTest, ARemoveThatChangesNothingStillDeletesAndReportsTheError) {
    RegistrationWorld world;
    world.Start(AddonActive);
    // The run succeeds but leaves the list as it was, so the entry is still read as active.
    world.launcher.onRun = [](const StartedProgram&) { return RunResult{true, 0, false}; };
    world.dialogs.answers = {MessageAnswer::Yes};
    AddonButtonClick(world.main);
    EXPECT_EQ(world.main.AddonStatus, AddonActive);
    // The copy is deleted even though the entry is still read as active, and the button keeps its
    // Deregister picture.
    EXPECT_EQ(world.CopyState(), Copies::Deleted);
    EXPECT_EQ(world.ButtonPicture(), 1);
    EXPECT_EQ(world.dialogs.shown.back().text, "Error while try to remove Airport addon from P3D Addon List");
}

TEST(RegistrationCommandTest, AnAddThatIsNotConfirmedCopiesNothingAndSaysNothing) {
    for (const bool unreadable : {false, true}) {
        RegistrationWorld world;
        world.launcher.onRun = [&](const StartedProgram&) {
            // With false the list stays readable but unchanged; with true it cannot be read.
            world.files.SetInUse(SimulatorWorld::ListPath, unreadable);
            return RunResult{true, 0, false};
        };
        AddonButtonClick(world.main);
        EXPECT_EQ(world.main.AddonStatus, unreadable ? AddonUnknown : AddonNotRegistered);
        // An add the list does not confirm copies nothing either way; only the unreadable list
        // shows a box.
        EXPECT_EQ(world.CopyState(), Copies::Untouched);
        EXPECT_EQ(world.ButtonPicture(), 0);
        EXPECT_EQ(world.dialogs.Titles(),
                  unreadable ? std::vector<std::string>{"P3D V4 Installation Error"} : std::vector<std::string>{});
    }
}

TEST(RegistrationButtonTest, RegistersAndConfirms) {
    RegistrationWorld world;
    AddonButtonClick(world.main);
    EXPECT_EQ(world.main.AddonStatus, AddonActive);
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].text, "Addon now registered, please start P3D after exit this Config tool");
    EXPECT_EQ(world.dialogs.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(world.dialogs.shown[0].title, "Registration successful");
}

TEST(RegistrationButtonTest, AnInactiveEntryOnlyGetsItsExplanation) {
    RegistrationWorld world;
    // An inactive entry is never added again; the click only explains how to switch it on.
    world.Start(AddonInactive);
    AddonButtonClick(world.main);
    EXPECT_TRUE(world.launcher.started.empty());
    EXPECT_EQ(world.dialogs.Titles(), std::vector<std::string>{"Addon deactivated in Sim"});
}

TEST(RegistrationButtonTest, AsksBeforeRemovingAndReportsSuccess) {
    RegistrationWorld world;
    world.Start(AddonActive);
    AddonButtonClick(world.main);  // answered No
    EXPECT_TRUE(world.launcher.started.empty());
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].text, "Are you sure to remove this Airport addon for P3D V4?");
    EXPECT_EQ(world.dialogs.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(world.dialogs.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(world.dialogs.shown[0].title, RemoveTitle);
    EXPECT_EQ(world.CopyState(), Copies::Untouched);

    // Boxes pile up across clicks, so the second click's confirmation and success are shown[1] and
    // shown[2].
    world.dialogs.answers = {MessageAnswer::Yes};
    AddonButtonClick(world.main);
    ASSERT_EQ(world.dialogs.shown.size(), 3u);
    EXPECT_EQ(world.dialogs.shown[2].text, "Airport addon successful remove from P3D Addon List");
    EXPECT_EQ(world.dialogs.shown[2].icon, MessageIcon::Information);
    EXPECT_EQ(world.dialogs.shown[2].title, RemoveTitle);
    EXPECT_EQ(world.main.AddonStatus, AddonNotRegistered);
    EXPECT_EQ(world.CopyState(), Copies::Deleted);
}

TEST(RegistrationButtonTest, AClickWhileThePictureChangesIsIgnored) {
    for (const std::int32_t status : {AddonNotRegistered, AddonActive}) {
        RegistrationWorld world;
        world.Start(status);
        // NO marks a refresh in progress; the click then returns before it asks, launches anything
        // or sets a picture, in either state.
        world.main.AddonButtonTag = "NO";
        world.dialogs.answers = {MessageAnswer::Yes};
        AddonButtonClick(world.main);
        EXPECT_TRUE(world.launcher.started.empty());
        EXPECT_TRUE(world.dialogs.shown.empty());
        EXPECT_EQ(world.view.pictureAssignments, 0);
    }
}

}  // namespace
}  // namespace setvora::testing
