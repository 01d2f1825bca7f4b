// The running window of the real Setvora.exe: the option boxes, the seasonal
// box and the default button turned into files by Save + Exit, the register
// button, and the question when the window closes.

#include <gtest/gtest.h>

#include <algorithm>

#include "addon_setup.h"

namespace setvora::e2e {
namespace {

using Names = std::vector<std::string>;

// Title of the question shown when the window closes with a change pending.
const char* const SaveQuestion = "Save before exit";
const char* const SaveButton = "Save + Exit";

// A started Setvora.exe whose add-on is registered and active, waited for
// until its start-up is over.
class RunningWindow {
public:
    // setvora_ is declared before window_, so the process is started before the window is waited
    // for; waiting for the Deregister Scenery button then waits out start-up, which shows that
    // caption only for a registered add-on.
    explicit RunningWindow(AddonSetup& setup) : setvora_(setup.Start()), window_(setvora_->WaitForWindow()) {
        registerButton_ = WaitForVisibleControl(window_, "Button", "Deregister Scenery");
    }

    SetvoraProcess& Process() { return *setvora_; }
    HWND Window() const { return window_; }
    // False when either wait ran out, for example when start-up stopped at a box; tests assert on
    // it first.
    bool Started() const { return window_ && registerButton_; }
    HWND RegisterButton() const { return registerButton_; }

    // A control by its text: check boxes by their caption, picture buttons by
    // the caption beside them.
    HWND Control(const std::string& text) const { return FindControl(window_, "Button", text); }
    // Clicks a check box and waits until it shows the new state.
    bool Toggle(const std::string& caption) const {
        const HWND box = Control(caption);
        if (!box) return false;
        // The state before the click is kept because the click is posted and the box shows the new
        // state only once the program has handled it; toggling twice brings a box back to where it
        // started.
        const int before = CheckState(box);
        Click(box);
        return WaitUntil([&] { return CheckState(box) != before; });
    }

private:
    std::unique_ptr<SetvoraProcess> setvora_;
    HWND window_;
    // Null until the constructor's wait finds the button.
    HWND registerButton_ = nullptr;
};

class WindowE2e : public ::testing::Test {
protected:
    explicit WindowE2e(const std::vector<std::string>& sceneryFiles = DefaultSceneryFiles)
        : setup_(::testing::UnitTest::GetInstance()->current_test_info()->name(), {}, sceneryFiles) {
        setup_.Register(true);
    }

    AddonSetup setup_;
};

TEST_F(WindowE2e, StartUpShowsTheOptionFilesInTheBoxes) {
    // Listed before the start, to show that opening and closing without a change renames nothing.
    const Names before = setup_.SceneryFiles();
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());

    // Expected state of each box for DefaultSceneryFiles; "Apron " keeps its trailing space
    // because FindControl compares the text exactly.
    const std::pair<const char*, int> boxes[] = {
        {"Apron ", 1},
        {"Landside", 1},
        {"Airliner", 0},
        {"General Aviation Aircrafts", 1},
        {"Parking Cars", 1},
        {"Glow Effect Apron Lamps", 0},
        {"Terminal and Apron", 1},
        {"Disable Landclasses of Airport", 0},
        {"Use FTX GEN Seasions", 0},
    };
    for (const auto& [caption, ticked] : boxes) {
        const HWND box = running.Control(caption);
        ASSERT_TRUE(box) << caption;
        EXPECT_TRUE(IsWindowVisible(box)) << caption;
        EXPECT_EQ(CheckState(box), ticked) << caption;
    }
    // The Manual button is shown as well.
    EXPECT_TRUE(IsWindowVisible(running.Control("Manual")));
    AskToClose(running.Window());
    EXPECT_EQ(running.Process().WaitForExit(), 0u);
    // Closing without a change asks nothing and leaves every file name as it was.
    EXPECT_EQ(setup_.SceneryFiles(), before);
}

TEST_F(WindowE2e, PointingAtABoxShowsItsPreviewAndAtThePreviewBoxTheOverview) {
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());
    // The preview box is named after the picture it shows.
    const HWND preview = FindControl(running.Window(), "SetvoraPanel", "Overview");
    ASSERT_TRUE(preview);
    // Polls the preview's text until it names the expected picture or the limit passes.
    const auto shows = [&](const std::string& name) { return WaitUntil([&] { return WindowText(preview) == name; }); };

    // The real pointer moves, so the program sees the hover as a user's.
    PointAt(running.Control("Parking Cars"));
    EXPECT_TRUE(shows("Preview: Parking Cars"));
    PointAt(running.Control("Disable Landclasses of Airport"));
    EXPECT_TRUE(shows("Preview: Disable Landclasses of Airport"));
    // Pointing at the preview box itself brings the overview back.
    PointAt(preview);
    EXPECT_TRUE(shows("Overview"));

    AskToClose(running.Window());  // pointing is no change: no question
    EXPECT_EQ(running.Process().WaitForExit(), 0u);
}

TEST_F(WindowE2e, SaveAndExitSwitchesTheTickedAndUntickedBoxesFiles) {
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());
    // Parking Cars is toggled twice and ends as it began; each of the six others flips once. For
    // example Use FTX GEN Seasions ticked turns Ground-Orbx.off into .bgl and Ground.BGL into
    // Ground.off, and Airliner ticked turns XKTB_OBJ-Stat-AC.off into .bgl.
    for (const char* caption : {"Apron ", "Landside", "Airliner", "Parking Cars", "Parking Cars",
                                "Disable Landclasses of Airport", "Use FTX GEN Seasions"})
        ASSERT_TRUE(running.Toggle(caption)) << caption;

    // Save + Exit writes the files and ends the program with exit code 0.
    Click(running.Control(SaveButton));
    EXPECT_EQ(running.Process().WaitForExit(), 0u);  // ends without the close question

    // Both traffic boxes off: the library goes off with them; "Parking Cars"
    // ticked twice stays as it was.
    EXPECT_EQ(setup_.SceneryFiles(),
              (Names{"Ground-Orbx.bgl", "Ground.off", "Trelkon-XKTB-FLIB.off", "Trelkon-XKTB-VOR.off",
                     "Trelkon-XKTB-ZUF.off", "XKTB_CVX-LANDCLASS.off", "XKTB_DYN-Apron.bgl", "XKTB_EFF-Apronlights.off",
                     "XKTB_OBJ-Cars.bgl", "XKTB_OBJ-Stat-AC.bgl", "XKTB_OBJ-Stat-GA.bgl"}));
    // The add-on stays registered, so its two altitude-correction copies are still in place.
    EXPECT_EQ(setup_.AltitudeCopies(), (Names{"AFX_NB_KLMALT.BGL", "afx_nb_lhsalt.bgl"}));
}

TEST_F(WindowE2e, DefaultButtonThenSaveActivatesEveryOptionAndTheNormalFiles) {
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());
    // Both boxes are ticked first, so the reset is seen to untick them.
    ASSERT_TRUE(running.Toggle("Use FTX GEN Seasions"));
    ASSERT_TRUE(running.Toggle("Disable Landclasses of Airport"));

    // The caption is matched exactly, its run of spaces included.
    Click(running.Control("Reset all to Default            (Press before install Fixes)"));
    // The reset is posted; Airliner showing ticked tells that it has been handled before the other
    // boxes are read.
    ASSERT_TRUE(WaitUntil([&] { return CheckState(running.Control("Airliner")) == 1; }));
    // The reset unticks the landclass and seasonal boxes, so Save keeps the landclass file and the
    // normal Ground.BGL active.
    EXPECT_EQ(CheckState(running.Control("Disable Landclasses of Airport")), 0);
    EXPECT_EQ(CheckState(running.Control("Use FTX GEN Seasions")), 0);
    Click(running.Control(SaveButton));
    EXPECT_EQ(running.Process().WaitForExit(), 0u);

    // Every option file ends active; an ending already upper-case keeps its case, as
    // Trelkon-XKTB-ZUF.BGL shows.
    EXPECT_EQ(setup_.SceneryFiles(),
              (Names{"Ground-Orbx.off", "Ground.BGL", "Trelkon-XKTB-FLIB.bgl", "Trelkon-XKTB-VOR.bgl",
                     "Trelkon-XKTB-ZUF.BGL", "XKTB_CVX-LANDCLASS.bgl", "XKTB_DYN-Apron.bgl", "XKTB_EFF-Apronlights.bgl",
                     "XKTB_OBJ-Cars.bgl", "XKTB_OBJ-Stat-AC.bgl", "XKTB_OBJ-Stat-GA.bgl"}));
}

TEST_F(WindowE2e, CloseWithChangesAsksWhetherToSave) {
    // No keeps the cars file as it was; Yes saves the toggled Parking Cars, turning
    // XKTB_OBJ-Cars.bgl into .off.
    const std::pair<int, const char*> cases[] = {{IDNO, "XKTB_OBJ-Cars.bgl"}, {IDYES, "XKTB_OBJ-Cars.off"}};
    for (const auto& [answer, carsFile] : cases) {
        SCOPED_TRACE(carsFile);
        // A fresh program for each case on the shared scene: the No case must leave the files as
        // they were for the Yes case to start from the defaults.
        RunningWindow running(setup_);
        ASSERT_TRUE(running.Started());
        ASSERT_TRUE(running.Toggle("Parking Cars"));

        AskToClose(running.Window());
        const MessageBoxSeen question = running.Process().WaitForBox(SaveQuestion);
        ASSERT_TRUE(question.handle);
        EXPECT_EQ(question.text, "All changes will be ignored! Save changes before Exit?");
        EXPECT_TRUE(question.hasYesNo);
        // The question is owned by the main window.
        EXPECT_EQ(question.owner, running.Window());
        EXPECT_TRUE(Answer(question, answer));

        EXPECT_EQ(running.Process().WaitForExit(), 0u);
        const Names files = setup_.SceneryFiles();
        EXPECT_NE(std::find(files.begin(), files.end(), carsFile), files.end());
        // No file is added or lost, only renamed.
        EXPECT_EQ(files.size(), DefaultSceneryFiles.size());
    }
}

TEST_F(WindowE2e, RegisterButtonRemovesAndRegistersAgain) {
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());
    // The question and the report after it share this title.
    const char* const removeTitle = "Remove Airport in P3D Addon List";

    Click(running.RegisterButton());
    const MessageBoxSeen question = running.Process().WaitForBox(removeTitle);
    ASSERT_TRUE(question.handle);
    EXPECT_EQ(question.text, "Are you sure to remove this Airport addon for P3D V4?");
    EXPECT_TRUE(question.hasYesNo);
    EXPECT_TRUE(Answer(question, IDYES));
    // The report comes only after the question has gone, so it is a second wait on the same title.
    const MessageBoxSeen removed = running.Process().WaitForBox(removeTitle);
    ASSERT_TRUE(removed.handle);
    EXPECT_EQ(removed.text, "Airport addon successful remove from P3D Addon List");
    EXPECT_TRUE(Answer(removed, IDOK));
    // The button's caption changes once the removal is done.
    EXPECT_TRUE(WaitUntil([&] { return WindowText(running.RegisterButton()) == "Register Scenery"; }));
    EXPECT_FALSE(setup_.ListNamesAddon());
    EXPECT_TRUE(setup_.AltitudeCopies().empty());

    // Registering again asks nothing: the confirmation box comes at once.
    Click(running.RegisterButton());
    const MessageBoxSeen registered = running.Process().WaitForBox("Registration successful");
    ASSERT_TRUE(registered.handle);
    EXPECT_EQ(registered.text, "Addon now registered, please start P3D after exit this Config tool");
    EXPECT_TRUE(Answer(registered, IDOK));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(running.RegisterButton()) == "Deregister Scenery"; }));
    EXPECT_TRUE(setup_.ListNamesAddon());
    // Registering places the two altitude-correction copies again.
    EXPECT_EQ(setup_.AltitudeCopies().size(), 2u);

    AskToClose(running.Window());  // registering is no change of the options: no question
    EXPECT_EQ(running.Process().WaitForExit(), 0u);
}

// The wait for the simulator keeps the window painting, so a close request
// reaches it meanwhile: it is answered once the removal has been reported.
TEST_F(WindowE2e, CloseRequestDuringTheConfigureCommandWaitsForItsReport) {
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());
    ASSERT_TRUE(running.Toggle("Parking Cars"));
    setup_.Simulator().SetMode("sleep 3000");
    const char* const removeTitle = "Remove Airport in P3D Addon List";

    Click(running.RegisterButton());
    const MessageBoxSeen question = running.Process().WaitForBox(removeTitle);
    ASSERT_TRUE(question.handle);
    ASSERT_TRUE(Answer(question, IDYES));
    // The close is asked only once the simulator has received its command line, so it lands inside
    // the wait.
    ASSERT_TRUE(WaitUntil([&] { return !setup_.Simulator().ReceivedCommandLines().empty(); }));
    AskToClose(running.Window());

    const MessageBoxSeen report = running.Process().WaitForBox(removeTitle);
    ASSERT_TRUE(report.handle);
    EXPECT_EQ(report.text, "Airport addon successful remove from P3D Addon List");
    EXPECT_TRUE(report.ownerVisible);
    // Only the report stands open: the close question waits until the report is answered.
    EXPECT_EQ(running.Process().OpenBoxTitles(), std::vector<std::string>{removeTitle});
    ASSERT_TRUE(Answer(report, IDOK));
    // The toggled Parking Cars is still a pending change, so the close question follows.
    const MessageBoxSeen save = running.Process().WaitForBox(SaveQuestion);
    ASSERT_TRUE(save.handle);
    ASSERT_TRUE(Answer(save, IDYES));
    EXPECT_EQ(running.Process().WaitForExit(), 0u);

    EXPECT_FALSE(setup_.ListNamesAddon());
    // The removal has taken effect even though the save came after it.
    EXPECT_TRUE(setup_.AltitudeCopies().empty()) << "no copy beside a removed entry";
    const Names files = setup_.SceneryFiles();
    EXPECT_NE(std::find(files.begin(), files.end(), "XKTB_OBJ-Cars.off"), files.end());
}

// A seasonal variant whose normal file is missing.
class MissingCounterpartE2e : public WindowE2e {
protected:
    MissingCounterpartE2e() : WindowE2e(WithoutGround()) {}
    // Static, because it runs in the base-class initializer before this object exists.
    static std::vector<std::string> WithoutGround() {
        std::vector<std::string> files = DefaultSceneryFiles;
        // The exact name is erased; case matters here.
        std::erase(files, "Ground.BGL");
        return files;
    }
};

TEST_F(MissingCounterpartE2e, SaveStopsClosesAndTheCloseEnds) {
    const Names before = setup_.SceneryFiles();
    RunningWindow running(setup_);
    ASSERT_TRUE(running.Started());
    ASSERT_TRUE(running.Toggle("Parking Cars"));

    // Save stops at the missing normal Ground file and shows an error instead of ending.
    Click(running.Control(SaveButton));
    MessageBoxSeen missing = running.Process().WaitForBox("Installation Error");
    ASSERT_TRUE(missing.handle);
    EXPECT_EQ(missing.text, "File Ground missing");
    EXPECT_TRUE(Answer(missing, IDOK));
    // The window closes with a change pending: the close question, and Yes
    // runs Save + Exit again, which stops at the same file.
    const MessageBoxSeen question = running.Process().WaitForBox(SaveQuestion);
    ASSERT_TRUE(question.handle);
    EXPECT_TRUE(Answer(question, IDYES));
    missing = running.Process().WaitForBox("Installation Error");
    ASSERT_TRUE(missing.handle);
    EXPECT_TRUE(Answer(missing, IDOK));

    EXPECT_EQ(running.Process().WaitForExit(), 0u);
    // Neither save renamed any file, the toggled Parking Cars included.
    EXPECT_EQ(setup_.SceneryFiles(), before);
}

}  // namespace
}  // namespace setvora::e2e
