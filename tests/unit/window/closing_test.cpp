/*
 * Tests the window's closing paths and its small click handlers on an InstalledWorld after
 * LoadMain. UnloadMain asks about saving only when main.Changed is set. Yes saves and ends the
 * program by throwing ProgramEnded, while No lets the window close. ConfirmCancel asks its own
 * question and never saves. Whether XKTB_OBJ-Cars.bgl still exists shows whether a save switched
 * the option. view.onClose runs UnloadMain, so a close that the code under test asks of the view
 * goes through the same handler.
 */
#include "window/closing.h"

#include <gtest/gtest.h>

#include <utility>

#include "installed_world.h"
#include "window/startup.h"

namespace setvora::testing {
namespace {

// Element 5 of the cbSelect array, the box captioned "Parking Cars" in the layout.
constexpr Control CarsBox{ControlName::cbSelect, 5};
const char* const SaveQuestion = "All changes will be ignored! Save changes before Exit?";

// The shell asked to open `file` from the window, shown normally: a viewer
// that honours a hidden show state would open invisibly.
void ExpectOpenedShown(const ShellRequest& request, const std::string& file) {
    // ownedByWindow ties the request to the window. With no parameters and an empty working
    // folder, the shell gets only the file.
    EXPECT_TRUE(request.ownedByWindow);
    EXPECT_EQ(request.verb, "open");
    EXPECT_EQ(request.file, file);
    EXPECT_EQ(request.parameters, std::nullopt);
    EXPECT_EQ(request.workingFolder, "");
    EXPECT_EQ(request.showState, ShowNormal);
}

// A window after a sound start-up: registered, "Parking Cars" active.
class ClosingTest : public ::testing::Test {
protected:
    InstalledWorld w;

    // The add-on is registered as active before start-up. The ASSERT stops every test of the
    // fixture if LoadMain did not reach the RUN tag.
    void SetUp() override {
        w.SetRegistered(true);
        LoadMain(w.main);
        ASSERT_EQ(w.main.Tag, "RUN");
        w.view.onClose = [this] { UnloadMain(w.main); };
    }

    // The user unticks "Parking Cars".
    void UntickCars() {
        // Changes the box on the view and sets Changed by hand, as a user's click would leave
        // them.
        w.view.SetCheckValue(CarsBox, 0);
        w.main.Changed = true;
    }
    // An active option has its .bgl file in SCENERY. A save with the box unticked leaves a .off
    // file in its place, as the Yes test checks.
    bool CarsActive() const { return w.files.Exists(w.Scenery("XKTB_OBJ-Cars.bgl")); }
};

TEST_F(ClosingTest, CloseWithoutChangesAsksNothing) {
    UnloadMain(w.main);

    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_EQ(w.system.endCalls, 0);
    EXPECT_TRUE(CarsActive());
}

TEST_F(ClosingTest, CloseWithChangesAnsweredNoSavesNothing) {
    UntickCars();
    w.dialogs.answers = {MessageAnswer::No};

    UnloadMain(w.main);

    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.dialogs.shown[0].text, SaveQuestion);
    EXPECT_EQ(w.dialogs.shown[0].title, "Save before exit");
    EXPECT_EQ(w.dialogs.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(w.dialogs.shown[0].icon, MessageIcon::None);
    // No ends no program: endCalls stays 0, and Closing is clear again afterwards.
    EXPECT_EQ(w.system.endCalls, 0);  // the window closes on its own
    EXPECT_TRUE(CarsActive());
    EXPECT_FALSE(w.main.Closing);
}

TEST_F(ClosingTest, CloseWithChangesAnsweredYesSavesAndEnds) {
    UntickCars();
    w.dialogs.answers = {MessageAnswer::Yes};

    // Yes switches Cars.bgl to Cars.off and then ends by throwing ProgramEnded.
    EXPECT_THROW(UnloadMain(w.main), ProgramEnded);

    EXPECT_EQ(w.dialogs.Titles(), std::vector<std::string>{"Save before exit"});
    EXPECT_FALSE(CarsActive());
    EXPECT_TRUE(w.files.Exists(w.Scenery("XKTB_OBJ-Cars.off")));
}

TEST_F(ClosingTest, CloseAfterAMissingCounterpartEndsWithoutAskingAgain) {
    InstalledWorld world;
    world.SetRegistered(true);
    // A .BGL file whose counterpart is missing makes the save stop with an error box before any
    // option file is switched.
    world.files.AddFile(world.Scenery("Ground-Orbx.BGL"));  // its counterpart "Ground" is missing
    LoadMain(world.main);
    world.view.onClose = [&world] { UnloadMain(world.main); };
    world.view.SetCheckValue(CarsBox, 0);
    world.main.Changed = true;
    world.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};

    UnloadMain(world.main);  // Save + Exit stops at the missing file and closes the window

    EXPECT_EQ(world.dialogs.Titles(), (std::vector<std::string>{"Save before exit", "Installation Error"}));
    EXPECT_EQ(world.dialogs.shown[1].text, "File Ground missing");
    // The save stopped, so nothing ended. The close that the save asked of the view ran UnloadMain
    // again, which asked nothing more: there are only two boxes.
    EXPECT_EQ(world.system.endCalls, 0);
    EXPECT_FALSE(world.main.Closing);
    EXPECT_TRUE(world.files.Exists(world.Scenery("XKTB_OBJ-Cars.bgl")));  // no option file switched
}

TEST_F(ClosingTest, ASecondCloseWhileTheQuestionIsOpenDoesNotAskAgain) {
    UntickCars();
    w.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    bool secondClose = false;
    // onShow runs while the question is open and starts a second UnloadMain only once.
    // std::exchange sets secondClose, so later boxes do not repeat it.
    w.dialogs.onShow = [&](const ShownMessage&) {
        if (!std::exchange(secondClose, true)) UnloadMain(w.main);
    };

    UnloadMain(w.main);

    // A single question means the inner close returned without asking, so the prepared Yes was
    // never used. The outer close took No and saved nothing.
    EXPECT_EQ(w.dialogs.Titles(), std::vector<std::string>{"Save before exit"});
    EXPECT_EQ(w.system.endCalls, 0);
    EXPECT_TRUE(CarsActive());
}

TEST_F(ClosingTest, ResizeKeepsTheWindowOutOfTheMaximisedState) {
    // Each pair gives the state before and after ResizeMain: a maximised window goes back to
    // normal, and the other states stay.
    const std::pair<WindowState, WindowState> cases[] = {
        {WindowState::Maximized, WindowState::Normal},
        {WindowState::Normal, WindowState::Normal},
        {WindowState::Minimized, WindowState::Minimized},
    };
    for (const auto& [before, after] : cases) {
        w.view.state = before;
        ResizeMain(w.main);
        EXPECT_EQ(w.view.state, after);
    }
}

TEST_F(ClosingTest, MinimizeWindowMinimises) {
    MinimizeWindow(w.main);
    EXPECT_EQ(w.view.state, WindowState::Minimized);
}

TEST_F(ClosingTest, HomePageOpensShownFromElementZeroOnly) {
    // Element 1 and an empty address both open nothing. Only element 0 with an address reaches the
    // shell.
    OpenHomePage(w.main, 1, "https://maker.example/");
    OpenHomePage(w.main, 0, "");
    EXPECT_TRUE(w.launcher.shellRequests.empty());

    OpenHomePage(w.main, 0, "https://maker.example/");

    ASSERT_EQ(w.launcher.shellRequests.size(), 1u);
    ExpectOpenedShown(w.launcher.shellRequests[0], "https://maker.example/");
}

TEST_F(ClosingTest, HomeLinkUsesTheBuiltInAddress) {
    HomeLinkClick(w.main, 0);

    // The built-in address may be empty, in which case the click opens nothing.
    if (HomePageAddress().empty()) {
        EXPECT_TRUE(w.launcher.shellRequests.empty());
    } else {
        ASSERT_EQ(w.launcher.shellRequests.size(), 1u);
        EXPECT_EQ(w.launcher.shellRequests[0].file, HomePageAddress());
    }
}

TEST_F(ClosingTest, ManualButtonOpensTheManualShownWhileItExists) {
    ManualButtonClick(w.main);

    ASSERT_EQ(w.launcher.shellRequests.size(), 1u);
    // The path is the program folder joined to the ManualName from Product.cfg.
    ExpectOpenedShown(w.launcher.shellRequests[0], "C:\\Addons\\Norvanta, Halvesk\\Manual.pdf");

    w.files.RemoveEntry(w.system.programFolder + "\\Manual.pdf");
    // Once the file is gone the click does nothing: there is no shell request and no box.
    ManualButtonClick(w.main);
    EXPECT_EQ(w.launcher.shellRequests.size(), 1u);
    EXPECT_TRUE(w.dialogs.shown.empty());
}

TEST_F(ClosingTest, VersionLabelClickDoesNothing) {
    VersionLabelClick(w.main);

    EXPECT_TRUE(w.launcher.shellRequests.empty());
    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_FALSE(w.main.Changed);
}

TEST_F(ClosingTest, ConfirmCancelEndsAtOnceWithoutChanges) {
    // Without changes, Cancel ends at once and asks nothing.
    EXPECT_THROW(ConfirmCancel(w.main), ProgramEnded);
    EXPECT_TRUE(w.dialogs.shown.empty());
}

TEST_F(ClosingTest, ConfirmCancelWithChangesAsksAndNeverSaves) {
    UntickCars();
    w.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};

    // The second call takes the prepared Yes and ends without saving, so Parking Cars is still
    // active at the end.
    ConfirmCancel(w.main);  // No: back to the window
    EXPECT_EQ(w.system.endCalls, 0);
    EXPECT_THROW(ConfirmCancel(w.main), ProgramEnded);

    ASSERT_EQ(w.dialogs.shown.size(), 2u);
    for (const ShownMessage& box : w.dialogs.shown) {
        EXPECT_EQ(box.text, "All changes will be ignored! Cancel without save changes?");
        EXPECT_EQ(box.title, "Cancel Configuration");
        EXPECT_EQ(box.buttons, MessageButtons::YesNo);
        EXPECT_EQ(box.icon, MessageIcon::None);
    }
    EXPECT_TRUE(CarsActive());
}

}  // namespace
}  // namespace setvora::testing
