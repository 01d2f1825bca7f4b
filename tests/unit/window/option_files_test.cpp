/*
 * Tests how the option files of a scenery folder map to the window's boxes and back.
 * LoadOptionFiles reads each stem's first listed file into its entry and box, and InvertOption
 * flips a box by index. Save + Exit renames each file between .BGL and .off as the boxes ask; the
 * library follows the two traffic boxes and the landclass box is inverted. Further cases show that
 * a finished run copies the altitude-correction file. A missing variant counterpart stops the run
 * before any option rename, and a failed rename is reported while the other files still switch.
 */
#include "window/option_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "scenery_world.h"

namespace setvora::testing {
namespace {

const std::string Library = "Trelkon-XKTB-FLIB";
const std::string Apron = "Trelkon-XKTB-VOR";
const std::string Landside = "Trelkon-XKTB-ZUF";
const std::string Airliner = "XKTB_OBJ-Stat-AC";
const std::string GeneralAviation = "XKTB_OBJ-Stat-GA";
const std::string Cars = "XKTB_OBJ-Cars";
const std::string Lamps = "XKTB_EFF-Apronlights";
const std::string Terminal = "XKTB_DYN-Apron";
const std::string Landclass = "XKTB_CVX-LANDCLASS";

TEST(OptionFilesTest, StartUpReadsEachFilesStateIntoItsBox) {
    // Nine stems in list order: Cars is present only as its seasonal variant, and Terminal has
    // both of its files.
    SceneryWorld w{Library + ".off",   Apron + ".BGL",     Landside + ".bGl", Airliner + ".off", GeneralAviation,
                   Cars + "-Orbx.bgl", Lamps + ".BGL.off", Terminal + ".bgl", Terminal + ".off", Landclass + ".BGL"};
    w.SetBox(5, 1);  // a box whose file is missing keeps its value

    LoadOptionFiles(w.main);

    // Current is 1 for an active file, 0 for an inactive one and -1 where none was found, as the
    // rows below show.
    struct Expected {
        std::string stem;
        std::string fileName;
        int current;
        int box;  // -1: the library has none
        bool visible;
    };
    const Expected expected[] = {
        {Library, Library + ".off", 0, -1, true},
        {Apron, Apron + ".BGL", 1, 1, true},
        {Landside, Landside + ".bGl", 1, 1, true},
        {Airliner, Airliner + ".off", 0, 0, true},
        {GeneralAviation, GeneralAviation, 0, 0, true},  // no extension: inactive
        {Cars, "", -1, 1, false},                        // a seasonal variant is not the option file
        {Lamps, Lamps + ".BGL.off", 0, 0, true},         // the last four characters count
        {Terminal, Terminal + ".bgl", 1, 1, true},       // the first name listed counts
        {Landclass, Landclass + ".BGL", 1, 0, true},     // active: the inverted box shows unticked
    };
    // One entry per stem, with the library first and landclass last.
    ASSERT_EQ(w.main.Options.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const OptionEntry& entry = w.main.Options[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.Stem, expected[i].stem);
        EXPECT_EQ(entry.FileName, expected[i].fileName);
        EXPECT_EQ(entry.Current, expected[i].current);
        EXPECT_EQ(entry.Wanted, 0);
        // Skipped for the library, whose expected box is -1.
        if (expected[i].box >= 0) {
            EXPECT_EQ(w.Box(i), expected[i].box);
        }
        EXPECT_EQ(w.view.Visible({ControlName::cbSelect, i}), expected[i].visible);
    }
    EXPECT_FALSE(w.main.Changed);  // the tag is not "RUN" yet
}

TEST(OptionFilesTest, AMissingLandclassFileHidesItsBoxAndTicksIt) {
    SceneryWorld w;
    LoadOptionFiles(w.main);
    EXPECT_FALSE(w.view.Visible({ControlName::cbSelect, LandclassBox}));
    EXPECT_EQ(w.Box(LandclassBox), 1);
    // -1 marks no file, and the ticked inverted box matches a landclass that is not active.
    EXPECT_EQ(w.main.Options[LandclassBox].Current, -1);
}

TEST(OptionFilesTest, InvertOptionFlipsATickAndIgnoresIndexesOutsideTheBoxes) {
    struct Case {
        std::int32_t index;
        int before, after;
    };
    // The value 2 flips to 1, so anything but 1 becomes ticked. Indexes 9 and -1 lie outside the
    // boxes and leave them as they were.
    const Case cases[] = {{8, 1, 0}, {8, 0, 1}, {3, 2, 1}, {9, 1, 1}, {-1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " value " << c.before);
        FakeWorld w;
        // Clamped so the check always reads a real box: index 9 checks box 8 and -1 checks box 0,
        // each of which must keep its 1.
        const Control box{ControlName::cbSelect, std::min(std::max(c.index, 0), 8)};
        w.view.SetCheckValue(box, c.before);
        w.main.Tag = "RUN";
        InvertOption(w.main, c.index);
        EXPECT_EQ(w.view.CheckValue(box), c.after);
        EXPECT_EQ(w.main.Changed, c.before != c.after);  // the change raises the box's click
    }
}

// Save + Exit from a scenery folder of option files, after the user's work.
struct SaveCase {
    const char* what;
    std::vector<std::string> files;
    // Runs after StartUp in place of the user's clicks.
    std::function<void(SceneryWorld&)> user;
    // The expected disk, each name present afterwards paired with the name it started as.
    Disk after;
};

// The library is switched on whenever box 1 or box 2 is ticked, including box 1 hidden for a
// missing file, and it is never created. An unticked landclass box means its file on. Switching on
// renames .off, .OFF, .bak or no extension to the stem plus .bgl, and switching off renames any
// case of .BGL to .off.
TEST(OptionFilesTest, SaveAndExitSwitchesTheFilesTheBoxesAsk) {
    const SaveCase cases[] = {
        {"nothing changed: nothing renamed",
         {Library + ".BGL", Apron + ".bgl", Landside + ".off", Landclass + ".off"},
         [](SceneryWorld&) {},
         {{Library + ".BGL", Library + ".BGL"},
          {Apron + ".bgl", Apron + ".bgl"},
          {Landside + ".off", Landside + ".off"},
          {Landclass + ".off", Landclass + ".off"}}},
        {"the library follows box 1 although the user touched neither",
         {Library + ".off", Apron + ".BGL", Landside + ".off"},
         [](SceneryWorld&) {},
         {{Library + ".bgl", Library + ".off"},
          {Apron + ".BGL", Apron + ".BGL"},
          {Landside + ".off", Landside + ".off"}}},
        {"the library goes off with both traffic boxes",
         {Library + ".BGL", Apron + ".BGL", Landside + ".BGL"},
         [](SceneryWorld& w) {
             w.SetBox(1, 0);
             w.SetBox(2, 0);
         },
         {{Library + ".off", Library + ".BGL"},
          {Apron + ".off", Apron + ".BGL"},
          {Landside + ".off", Landside + ".BGL"}}},
        {"a hidden traffic box ticked by the default button still counts",
         {Library + ".off", Landside + ".off"},
         [](SceneryWorld& w) {
             DefaultButtonClick(w.main);
             w.SetBox(2, 0);
         },
         {{Library + ".bgl", Library + ".off"}, {Landside + ".off", Landside + ".off"}}},
        {"a missing library is never made",
         {Apron + ".off"},
         [](SceneryWorld& w) { w.SetBox(1, 1); },
         {{Apron + ".bgl", Apron + ".off"}}},
        {"the landclass box ticked switches its active file off",
         {Landclass + ".BGL"},
         [](SceneryWorld& w) { w.SetBox(LandclassBox, 1); },
         {{Landclass + ".off", Landclass + ".BGL"}}},
        {"the default button switches every file on, landclass included",
         {Library + ".off", Airliner + ".OFF", GeneralAviation + ".bak", Cars, Landclass + ".off"},
         [](SceneryWorld& w) { DefaultButtonClick(w.main); },
         {{Library + ".bgl", Library + ".off"},
          {Airliner + ".bgl", Airliner + ".OFF"},
          {GeneralAviation + ".bgl", GeneralAviation + ".bak"},
          {Cars + ".bgl", Cars},
          {Landclass + ".bgl", Landclass + ".off"}}},
        {"switched off: any case of .BGL becomes .off",
         {Cars + ".BgL", Lamps + ".bgl"},
         [](SceneryWorld& w) {
             w.SetBox(5, 0);
             w.SetBox(6, 0);
         },
         {{Cars + ".off", Cars + ".BgL"}, {Lamps + ".off", Lamps + ".bgl"}}},
        {"both files of a stem: the switched one replaces the stale one",
         {Cars + ".BGL", Cars + ".off", Terminal + ".bgl", Terminal + ".off"},
         [](SceneryWorld& w) { w.SetBox(5, 0); },
         {{Cars + ".off", Cars + ".BGL"},
          {Terminal + ".bgl", Terminal + ".bgl"},
          {Terminal + ".off", Terminal + ".off"}}},
        {"switched on: the first name listed takes the stem and .bgl, a stale .BGL goes",
         {Airliner + ".bak", Airliner + ".BGL", Airliner + ".off"},
         [](SceneryWorld& w) { w.SetBox(3, 1); },
         {{Airliner + ".bgl", Airliner + ".bak"}, {Airliner + ".off", Airliner + ".off"}}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneryWorld w(c.files);
        w.StartUp();
        c.user(w);

        EXPECT_TRUE(w.SaveAndExitEnds());

        EXPECT_EQ(w.Files(), c.after);
        EXPECT_TRUE(w.dialogs.shown.empty());
        // No close request, because a completed run ends the program itself.
        EXPECT_EQ(w.view.closeRequests, 0);
    }
}

// The simulator's copy of the add-on's one altitude-correction file.
const std::string AltitudeCopy = "C:\\Sim\\SCENERY\\WORLD\\SCENERY\\AFX_XKTB_KTBALT.BGL";

// An altitude-correction file and an active registration: a completed Save + Exit copies it.
void AddAltitudeFile(SceneryWorld& w) {
    // The source in the program folder's ALT subfolder holds "alt", the content checked later on
    // AltitudeCopy.
    w.files.AddFile(w.system.programFolder + "\\ALT\\AFX_XKTB_KTBALT.BGL", "alt");
    w.files.AddFolder("C:\\Sim\\SCENERY\\WORLD\\SCENERY");
    w.main.SimPath = "C:\\Sim\\";
    w.main.AddonStatus = 2;
}

// A finished run ends the program once, copies the altitude file and switches Cars off, without
// asking whether to save.
TEST(OptionFilesTest, SaveAndExitBringsTheAltitudeFilesInLineAndEndsWithoutTheCloseQuestion) {
    SceneryWorld w{Cars + ".BGL"};
    AddAltitudeFile(w);
    w.WireCloseHandling();
    w.StartUp();
    w.SetBox(5, 0);  // Changed

    EXPECT_TRUE(w.SaveAndExitEnds());

    EXPECT_EQ(w.system.endCalls, 1);
    EXPECT_EQ(w.files.Content(AltitudeCopy), "alt");
    EXPECT_TRUE(w.files.Exists(w.Path(Cars + ".off")));
    EXPECT_EQ(w.view.closeRequests, 0);
    EXPECT_TRUE(w.dialogs.shown.empty());
}

TEST(OptionFilesTest, AMissingCounterpartClosesTheWindowAndSwitchesNoOptionOrAltitudeFile) {
    // B-Orbx has no B counterpart, which stops the variant pass after A has been switched.
    SceneryWorld w{"A-Orbx.off", "A.BGL", "B-Orbx.off", Cars + ".BGL"};
    AddAltitudeFile(w);
    w.WireCloseHandling();
    w.StartUp();
    w.SetSeasonal(1);
    w.SetBox(5, 0);
    // No to the Save before exit question, so Save + Exit does not run again.
    w.dialogs.answers = {MessageAnswer::No};

    // False: the stop closes the window instead of ending, so end is never called and the altitude
    // file is not copied.
    EXPECT_FALSE(w.SaveAndExitEnds());

    EXPECT_EQ(w.dialogs.Titles(), (std::vector<std::string>{"Installation Error", "Save before exit"}));
    EXPECT_EQ(w.view.closeRequests, 1);
    EXPECT_EQ(w.system.endCalls, 0);
    EXPECT_EQ(w.Files(), (Disk{{"A-Orbx.bgl", "A-Orbx.off"},
                               {"A.off", "A.BGL"},
                               {"B-Orbx.off", "B-Orbx.off"},
                               {Cars + ".BGL", Cars + ".BGL"}}));
    EXPECT_EQ(w.Box(LandclassBox), 1);  // not turned back: the pass stopped first
    EXPECT_FALSE(w.files.Exists(AltitudeCopy));
}

// Apron.BGL is in use, so its rename fails. The library, following box 1, and Cars are still
// switched off.
TEST(OptionFilesTest, AFailedRenameIsReportedAndTheOtherFilesAreStillSwitched) {
    SceneryWorld w{Apron + ".BGL", Library + ".BGL", Cars + ".BGL"};
    w.files.SetInUse(w.Path(Apron + ".BGL"));
    w.StartUp();
    w.SetBox(1, 0);
    w.SetBox(5, 0);

    EXPECT_TRUE(w.SaveAndExitEnds());

    ASSERT_EQ(w.dialogs.Titles(), std::vector<std::string>{"Error!"});
    // The message gives the heading, the source path, "to", the target path, and then the system's
    // description of the failure.
    EXPECT_EQ(w.dialogs.shown[0].text,
              "Error while file rename of\n" + w.Path(Apron + ".BGL") + "\nto\n" + w.Path(Apron + ".off") +
                  "\nDiscription:The process cannot access the file because it is being used by another process.\r\n");
    EXPECT_EQ(
        w.Files(),
        (Disk{{Apron + ".BGL", Apron + ".BGL"}, {Library + ".off", Library + ".BGL"}, {Cars + ".off", Cars + ".BGL"}}));
}

}  // namespace
}  // namespace setvora::testing
