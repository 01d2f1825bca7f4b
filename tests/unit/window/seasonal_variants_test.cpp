/*
 * Tests the seasonal-variant steps on a SceneryWorld: splitting names at the first dot and
 * removing every "-Orbx" from the base, listing variants at start-up, and the switching pass for
 * each tick state. It also tests a missing counterpart stopping the pass with a box and a failed
 * rename being reported while the pass goes on. Each file holds its first name as content, so each
 * expected Disk maps the final name to the file's starting name.
 */
#include "window/seasonal_variants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenery_world.h"

namespace setvora::testing {
namespace {

TEST(SeasonalVariantsTest, NamesSplitAtTheirFirstDotAndTheBaseDropsEveryOrbx) {
    struct Case {
        const char* name;
        const char* head;
        const char* extension;
        const char* base;
    };
    const Case cases[] = {
        {"Field-Orbx.BGL", "Field-Orbx", ".BGL", "Field"},
        {"Field-ORBX.bgl.off", "Field-ORBX", ".bgl.off", "Field"},
        {"Orbx-orbx-Field-oRbX.off", "Orbx-orbx-Field-oRbX", ".off", "Orbx-Field"},
        {"Field-Orbx", "Field-Orbx", "", "Field"},  // no "." at all: all head
        {"Field.x-Orbx.bgl", "Field", ".x-Orbx.bgl", "Field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SplitName split = SplitAtFirstDot(c.name);
        EXPECT_EQ(split.head, c.head);
        EXPECT_EQ(split.extension, c.extension);
        EXPECT_EQ(VariantBase(split.head), c.base);
    }
}

TEST(SeasonalVariantsTest, StartUpListsTheVariantsAndTicksTheBoxWhenOneIsActive) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> listed;
        int box;
    };
    const Case cases[] = {
        {{"Field.BGL"}, {}, 0},
        {{"A-Orbx.off", "B-Orbx.off", "C-ORBX.Bgl", "C.off"}, {"A-Orbx.off", "B-Orbx.off", "C-ORBX.Bgl"}, 1},
        {{"A-Orbx.off", "A-orbx"}, {"A-orbx", "A-Orbx.off"}, 0},
        {{"A-Orbx.BGL.off"}, {"A-Orbx.BGL.off"}, 1},  // ".BGL" anywhere in the name
    };
    for (const Case& c : cases) {
        SceneryWorld w(c.files);
        // The box is pre-ticked and the list stale, so the test shows that listing replaces both.
        w.view.SetCheckValue(SeasonalBox, 1);
        w.main.OrbxFiles = {"stale"};

        ListSeasonalVariants(w.main);

        EXPECT_EQ(w.main.OrbxFiles, c.listed);
        EXPECT_EQ(w.Seasonal(), c.box);
        // Ticking or unticking the box from code must not mark the window as changed.
        EXPECT_FALSE(w.main.Changed);
    }
}

// The variant pass alone on a scenery folder, with the seasonal box as given.
struct SwitchCase {
    const char* what;
    std::vector<std::string> files;
    int box;
    // Maps each name on disk after the pass to the name that file had before it.
    Disk after;
};

TEST(SeasonalVariantsTest, ThePassSwitchesVariantsAndCounterpartsAsTheBoxAsks) {
    const SwitchCase cases[] = {
        {"ticked: the variant on, the counterpart off",
         {"A-Orbx.off", "A.BGL"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.off"}, {"A.off", "A.BGL"}}},
        {"unticked: the variant off, the counterpart on",
         {"A-Orbx.BGL", "A.off"},
         0,
         {{"A-Orbx.off", "A-Orbx.BGL"}, {"A.BGL", "A.off"}}},
        {"already as asked: nothing happens",
         {"A-Orbx.bgl", "A.off", "B-ORBX.Bgl", "B.OFF"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.bgl"}, {"A.off", "A.off"}, {"B-ORBX.Bgl", "B-ORBX.Bgl"}, {"B.OFF", "B.OFF"}}},
        {"already as asked, unticked", {"A-Orbx.off", "A.BGL"}, 0, {{"A-Orbx.off", "A-Orbx.off"}, {"A.BGL", "A.BGL"}}},
        {"listed twice, unticked: the .BGL variant goes, the .off stays",
         {"A-Orbx.BGL", "A-Orbx.off", "A.BGL"},
         0,
         {{"A-Orbx.off", "A-Orbx.off"}, {"A.BGL", "A.BGL"}}},
        {"listed twice, ticked: the .off variant takes the .bgl name",
         {"A-Orbx.BGL", "A-Orbx.off", "A.off"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.off"}, {"A.off", "A.off"}}},
        {"ticked: a stale counterpart .off is replaced",
         {"A-Orbx.off", "A.BGL", "A.off"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.off"}, {"A.off", "A.BGL"}}},
        {"unticked: a counterpart listed before its .BGL file goes",
         {"A-Orbx.off", "A.bak", "A.BGL"},
         0,
         {{"A-Orbx.off", "A-Orbx.off"}, {"A.BGL", "A.BGL"}}},
        {"\".BGL\" with a further extension counts inactive in the pass",
         {"A-Orbx.BGL.off", "A.BGL"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.BGL.off"}, {"A.off", "A.BGL"}}},
        {"\"-ORBX\" in capitals", {"A-ORBX.off", "a.bgl"}, 1, {{"A-ORBX.bgl", "A-ORBX.off"}, {"A.off", "a.bgl"}}},
        {"no extension, ticked: the variant takes .bgl",
         {"A-Orbx", "A.BGL"},
         1,
         {{"A-Orbx.bgl", "A-Orbx"}, {"A.off", "A.BGL"}}},
        {"no extension, unticked: the bare counterpart takes .BGL",
         {"A-Orbx", "A"},
         0,
         {{"A-Orbx", "A-Orbx"}, {"A.BGL", "A"}}},
        // Its switched names would be its counterpart's: the normal file would be overwritten.
        {"\"-Orbx\" only behind the first dot: left alone",
         {"A.x-Orbx.off", "A.BGL"},
         1,
         {{"A.x-Orbx.off", "A.x-Orbx.off"}, {"A.BGL", "A.BGL"}}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneryWorld w(c.files);
        ListSeasonalVariants(w.main);
        w.view.SetCheckValue(SeasonalBox, c.box);

        // The pass returns true here because every listed variant has a counterpart.
        EXPECT_TRUE(SwitchSeasonalVariants(w.main));

        EXPECT_EQ(w.Files(), c.after);
        EXPECT_TRUE(w.dialogs.shown.empty());
    }
}

TEST(SeasonalVariantsTest, AMissingCounterpartStopsThePassWithItsBox) {
    // "B-Orbx.off" has no "B" counterpart, so the pass stops there.
    SceneryWorld w{"A-Orbx.off", "A.BGL", "B-Orbx.off", "C-Orbx.off", "C.BGL"};
    ListSeasonalVariants(w.main);
    w.view.SetCheckValue(SeasonalBox, 1);

    EXPECT_FALSE(SwitchSeasonalVariants(w.main));

    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.dialogs.shown[0].text, "File B missing");
    EXPECT_EQ(w.dialogs.shown[0].title, "Installation Error");
    EXPECT_EQ(w.dialogs.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(w.dialogs.shown[0].buttons, MessageButtons::Ok);
    // A was switched before B stopped the pass; C, which comes after B, is untouched.
    EXPECT_EQ(w.Files(), (Disk{{"A-Orbx.bgl", "A-Orbx.off"},
                               {"A.off", "A.BGL"},
                               {"B-Orbx.off", "B-Orbx.off"},
                               {"C-Orbx.off", "C-Orbx.off"},
                               {"C.BGL", "C.BGL"}}));
}

TEST(SeasonalVariantsTest, NoVariantsLeavesTheBoxUntickedAndThePassDoesNothing) {
    SceneryWorld w{"A.BGL", "A.off"};
    ListSeasonalVariants(w.main);
    EXPECT_EQ(w.Seasonal(), 0);
    // Ticking the box after an empty listing switches nothing, since no variant is listed.
    w.view.SetCheckValue(SeasonalBox, 1);
    EXPECT_TRUE(SwitchSeasonalVariants(w.main));
    EXPECT_EQ(w.Files(), (Disk{{"A.BGL", "A.BGL"}, {"A.off", "A.off"}}));
}

TEST(SeasonalVariantsTest, AFailedRenameIsReportedAndThePassGoesOn) {
    SceneryWorld w{"A-Orbx.off", "A.BGL", "B-Orbx.off", "B.BGL"};
    // Marking the file in use makes its rename fail, yet A's counterpart is still switched and B
    // is fully switched.
    w.files.SetInUse(w.Path("A-Orbx.off"));
    ListSeasonalVariants(w.main);
    w.view.SetCheckValue(SeasonalBox, 1);

    EXPECT_TRUE(SwitchSeasonalVariants(w.main));

    EXPECT_EQ(w.dialogs.Titles(), std::vector<std::string>{"Error!"});
    EXPECT_EQ(
        w.Files(),
        (Disk{{"A-Orbx.off", "A-Orbx.off"}, {"A.off", "A.BGL"}, {"B-Orbx.bgl", "B-Orbx.off"}, {"B.off", "B.BGL"}}));
}

}  // namespace
}  // namespace setvora::testing
