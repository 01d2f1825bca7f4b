// A close request that reaches the window while the simulator's configure
// command runs (the wait dispatches the window's messages) is handled once the
// running handler is over: after the read-back, the altitude files and the
// report, and never in the middle of start-up.

#include "window/handler_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installed_world.h"
#include "registration/addon_status.h"
#include "registration/registration_commands.h"
#include "window/closing.h"
#include "window/option_boxes.h"
#include "window/startup.h"

namespace setvora::testing {
namespace {

class HandlerQueueTest : public ::testing::Test {
protected:
    // While the simulator works, the window is asked to close; the request
    // goes through the queue, as the window's own messages do.
    void CloseWhileTheSimulatorWorks() {
        w.ActAsSimulator();
        w.launcher.onRun = [this, simulate = w.launcher.onRun](const StartedProgram& program) {
            queue.Run([this] {
                tagAtClose = w.main.Tag;
                titlesBeforeClose = w.dialogs.Titles();
                UnloadMain(w.main);
            });
            return simulate(program);
        };
    }

    InstalledWorld w;
    HandlerQueue queue;
    std::string tagAtClose = "not closed";
    std::vector<std::string> titlesBeforeClose;
};

TEST_F(HandlerQueueTest, CloseDuringARemovalWaitsForTheReportThenSavesInLineWithTheList) {
    w.SetRegistered(true);
    LoadMain(w.main);
    SetBoxValue(w.main, {ControlName::cbSelect, 5}, 0);  // "Parking Cars" off: a change to save
    ASSERT_TRUE(w.main.Changed);
    CloseWhileTheSimulatorWorks();
    w.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};  // remove; then save before exit

    EXPECT_THROW(queue.Run([this] { AddonButtonClick(w.main); }), ProgramEnded);  // Save + Exit ends

    const std::string removeTitle = "Remove Airport in P3D Addon List";
    EXPECT_EQ(titlesBeforeClose, (std::vector<std::string>{removeTitle, removeTitle}));
    EXPECT_EQ(w.dialogs.shown[1].text, "Airport addon successful remove from P3D Addon List");
    EXPECT_EQ(w.dialogs.Titles().back(), "Save before exit");
    EXPECT_EQ(w.main.AddonStatus, AddonNotRegistered);
    EXPECT_EQ(w.files.Content(InstalledWorld::ListPath), w.otherEntries);
    EXPECT_FALSE(w.files.Exists(w.Copy(InstalledWorld::AltName))) << "no copy beside a removed entry";
    EXPECT_TRUE(w.files.Exists(w.Scenery("XKTB_OBJ-Cars.off")));
}

TEST_F(HandlerQueueTest, CloseDuringStartUpsRegistrationWaitsUntilStartUpIsOver) {
    CloseWhileTheSimulatorWorks();
    w.dialogs.answers = {MessageAnswer::Yes};  // register now

    queue.Run([this] { LoadMain(w.main); });

    EXPECT_EQ(titlesBeforeClose,
              (std::vector<std::string>{"Addon not Registered in P3D add-ons", "Registration successful"}));
    EXPECT_EQ(tagAtClose, "RUN");
    EXPECT_EQ(w.dialogs.shown.size(), 2u) << "nothing changed: the close asks nothing";
    EXPECT_EQ(w.main.AddonStatus, AddonActive);
    EXPECT_TRUE(w.files.Exists(w.Copy(InstalledWorld::AltName)));
}

}  // namespace
}  // namespace setvora::testing
