/*
 * Checks the main window's box handlers against a fake view. A click, or a value set from code,
 * marks Main.Changed only when Tag is "RUN" and the value actually moves. Hovering swaps the
 * preview picture once per control. The default button resets the seasonal, option and landclass
 * boxes. The first three tests drive FakeWorld directly, while the last starts a SceneryWorld with
 * no option files, so the boxes stay hidden.
 */
#include "window/option_boxes.h"

#include <gtest/gtest.h>

#include <functional>

#include "scenery_world.h"

namespace setvora::testing {
namespace {

// PreviewBox is the frame that hovering fills; Picture(i) is the picture expected for box i, with
// 0 the overview.
constexpr Control PreviewBox{ControlName::picBack, 0};
constexpr Control Picture(int index) { return {ControlName::pic, index}; }

TEST(OptionBoxesTest, AClickMarksAChangeOnlyOnceTheWindowRuns) {
    struct Case {
        const char* what;
        std::function<void(Main&)> act;
        bool changedWhenRunning;
    };
    const Case cases[] = {
        {"user click on an option box", [](Main& m) { SelectBoxClick(m, 3); }, true},
        {"user click on the seasonal box", [](Main& m) { OrbxBoxClick(m); }, true},
        {"option box ticked from code",
         [](Main& m) {
             SetBoxValue(m, {ControlName::cbSelect, 5}, 1);
         },
         true},
        {"seasonal box ticked from code", [](Main& m) { SetBoxValue(m, SeasonalBox, 1); }, true},
        {"option box set to the value it has",
         [](Main& m) {
             SetBoxValue(m, {ControlName::cbSelect, 5}, 0);
         },
         false},
        {"seasonal box set to the value it has", [](Main& m) { SetBoxValue(m, SeasonalBox, 0); }, false},
    };
    for (const Case& c : cases) {
        // Each action runs once with an empty tag and once with "RUN". Ticking box 5 from code
        // marks a change only in the second run, and setting it to the 0 it already has marks
        // neither.
        for (const char* tag : {"", "RUN"}) {
            SCOPED_TRACE(std::string(c.what) + ", tag \"" + tag + "\"");
            FakeWorld w;
            w.main.Tag = tag;
            c.act(w.main);
            EXPECT_EQ(w.main.Changed, c.changedWhenRunning && std::string(tag) == "RUN");
        }
    }
}

TEST(OptionBoxesTest, SettingAValueFromCodeShowsItAndAChangeOnceTheWindowRunsStaysMarked) {
    FakeWorld w;
    w.main.Tag = "RUN";
    SetBoxValue(w.main, {ControlName::cbSelect, 2}, 1);
    EXPECT_EQ(w.view.CheckValue({ControlName::cbSelect, 2}), 1);
    SetBoxValue(w.main, {ControlName::cbSelect, 2}, 0);
    EXPECT_EQ(w.view.CheckValue({ControlName::cbSelect, 2}), 0);
    // The boxes are back as they were; the mark records the clicks.
    EXPECT_TRUE(w.main.Changed);
}

TEST(OptionBoxesTest, EachPreviewIsAssignedOnceForAStreamOfMovesOverOneControl) {
    FakeWorld w;
    PreviewMouseMove(w.main);  // the overview shows from start-up
    // No assignment, because the overview is already showing.
    EXPECT_EQ(w.view.pictureAssignments, 0);

    // Three moves over box 5 give one assignment; repeats over the same control change nothing.
    for (int i = 0; i < 3; ++i) SelectBoxMouseMove(w.main, 5);
    EXPECT_EQ(w.view.Picture(PreviewBox), Picture(5));
    EXPECT_EQ(w.main.HoverIndex, 5);
    EXPECT_EQ(w.view.pictureAssignments, 1);

    for (int i = 0; i < 3; ++i) SelectBoxMouseMove(w.main, 3);
    EXPECT_EQ(w.view.Picture(PreviewBox), Picture(3));
    EXPECT_EQ(w.view.pictureAssignments, 2);

    for (int i = 0; i < 3; ++i) PreviewMouseMove(w.main);
    EXPECT_EQ(w.view.Picture(PreviewBox), Picture(0));
    EXPECT_EQ(w.main.HoverIndex, 0);
    EXPECT_EQ(w.view.pictureAssignments, 3);
}

TEST(OptionBoxesTest, TheDefaultButtonTicksOneToSevenUnticksLandclassAndSeasonalAndMarksAChange) {
    struct Case {
        const char* what;
        int seasonal, boxes, landclass;
    };
    const Case cases[] = {{"all unticked", 0, 0, 0}, {"all ticked", 1, 1, 1}, {"already the defaults", 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneryWorld w;  // no option file: the boxes are hidden
        w.StartUp();
        w.SetSeasonal(c.seasonal);
        for (int i = 1; i <= 7; ++i) w.SetBox(i, c.boxes);
        w.SetBox(LandclassBox, c.landclass);
        // Cleared so only the button's own mark is tested; even the already-default case must set
        // it.
        w.main.Changed = false;

        DefaultButtonClick(w.main);

        EXPECT_EQ(w.Seasonal(), 0);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(w.Box(i), 1) << i;
        EXPECT_EQ(w.Box(LandclassBox), 0);
        for (int i = 1; i <= 8; ++i) EXPECT_FALSE(w.view.Visible({ControlName::cbSelect, i})) << i;
        EXPECT_TRUE(w.main.Changed);
    }
}

}  // namespace
}  // namespace setvora::testing
