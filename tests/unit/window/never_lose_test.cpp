// The cases where the switching passes could delete the last file of an option
// or variant: a second Save + Exit in one run, a variant of an option file, and
// a delete that fails. Each keeps a file of every option and variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_pattern.h"
#include "scenery_world.h"

namespace setvora::testing {
namespace {

// Stem of the option file behind box CarsBox. Unticking that box asks Save + Exit to switch
// Cars.BGL to Cars.off, so the name this file ends with shows whether the option pass ran.
const std::string Cars = "XKTB_OBJ-Cars";
constexpr int CarsBox = 5;

// Each case gives the starting files, the seasonal tick and the expected disk, where each name
// present afterwards is paired with the name it started as: {"A-Orbx.bgl", "A-Orbx.off"} means the
// .off variant was switched on. B-Orbx has no B counterpart, so the variant pass stops there. A is
// already switched by then and Z is left as it was.
TEST(NeverLoseTest, ASecondSaveAndExitFromTheCloseQuestionKeepsTheFirstRunsFilesAndEnds) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int seasonal;
        Disk after;
    };
    const Case cases[] = {
        {"ticked",
         {"A-Orbx.off", "A.BGL", "B-Orbx.off", "Z-Orbx.bgl", "Z.BGL"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.off"},
          {"A.off", "A.BGL"},
          {"B-Orbx.off", "B-Orbx.off"},
          {"Z-Orbx.bgl", "Z-Orbx.bgl"},
          {"Z.BGL", "Z.BGL"}}},
        {"unticked",
         {"A-Orbx.BGL", "A.off", "B-Orbx.BGL", "Z-Orbx.off", "Z.off"},
         0,
         {{"A-Orbx.off", "A-Orbx.BGL"},
          {"A.BGL", "A.off"},
          {"B-Orbx.BGL", "B-Orbx.BGL"},
          {"Z-Orbx.off", "Z-Orbx.off"},
          {"Z.off", "Z.off"}}},
        {"listed twice, ticked",
         {"A-Orbx.BGL", "A-Orbx.off", "A.BGL", "B-Orbx.off"},
         1,
         {{"A-Orbx.bgl", "A-Orbx.off"}, {"A.off", "A.BGL"}, {"B-Orbx.off", "B-Orbx.off"}}},
        {"listed twice, unticked",
         {"A-Orbx.BGL", "A-Orbx.off", "A.off", "B-Orbx.off"},
         0,
         {{"A-Orbx.off", "A-Orbx.off"}, {"A.BGL", "A.off"}, {"B-Orbx.off", "B-Orbx.off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneryWorld w(c.files);
        w.Add(Cars + ".BGL");
        // Connects the close handling, so the window's close asks the Save before exit question
        // that appears among the titles below.
        w.WireCloseHandling();
        w.StartUp();
        w.SetSeasonal(c.seasonal);
        w.SetBox(CarsBox, 0);
        // A pending change is what makes the close ask whether to save.
        w.main.Changed = true;
        // The one queued answer: Yes, which runs Save + Exit a second time.
        w.dialogs.answers = {MessageAnswer::Yes};

        // False, because the pass stops at B-Orbx and the program is not ended.
        EXPECT_FALSE(w.SaveAndExitEnds());

        // The box, the question, Yes: the second run stops at the same variant
        // and the window, already closing, closes once.
        EXPECT_EQ(w.dialogs.Titles(),
                  (std::vector<std::string>{"Installation Error", "Save before exit", "Installation Error"}));
        EXPECT_EQ(w.view.closeRequests, 1);
        Disk after = c.after;
        after[Cars + ".BGL"] = Cars + ".BGL";  // the option files are not switched
        EXPECT_EQ(w.Files(), after);
    }
}

// With Cars-Orbx present, the outcome for Cars depends on the variant. With the variant on, Cars
// ends .off even when box 5 stays ticked. With the variant off, Cars ends as box 5 asks. Where
// both Cars files exist, the switched .BGL replaces the stale .off.
TEST(NeverLoseTest, AVariantOfAnOptionFileIsSwitchedByTheVariantPassAndTheOptionPassAgrees) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int seasonal, carsBox;
        Disk after;
    };
    const std::string variant = Cars + "-Orbx";
    const Case cases[] = {
        {"variant on, option off",
         {variant + ".off", Cars + ".BGL"},
         1,
         0,
         {{variant + ".bgl", variant + ".off"}, {Cars + ".off", Cars + ".BGL"}}},
        {"variant on, option kept on",
         {variant + ".off", Cars + ".BGL"},
         1,
         1,
         {{variant + ".bgl", variant + ".off"}, {Cars + ".off", Cars + ".BGL"}}},
        {"variant off, option on",
         {variant + ".bgl", Cars + ".off"},
         0,
         1,
         {{variant + ".off", variant + ".bgl"}, {Cars + ".BGL", Cars + ".off"}}},
        {"variant off, option off",
         {variant + ".BGL", Cars + ".BGL"},
         0,
         0,
         {{variant + ".off", variant + ".BGL"}, {Cars + ".off", Cars + ".BGL"}}},
        {"both files of the option, variant on, option off",
         {variant + ".off", Cars + ".BGL", Cars + ".off"},
         1,
         0,
         {{variant + ".bgl", variant + ".off"}, {Cars + ".off", Cars + ".BGL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneryWorld w(c.files);
        w.StartUp();
        w.SetSeasonal(c.seasonal);
        w.SetBox(CarsBox, c.carsBox);

        EXPECT_TRUE(w.SaveAndExitEnds());

        EXPECT_EQ(w.Files(), c.after);
        // No dialog, since neither pass reported an error or stopped.
        EXPECT_TRUE(w.dialogs.shown.empty());
    }
}

// Each case locks the file a pass must delete. Example: box 5 unticked needs Cars.BGL renamed to
// Cars.off, so the existing Cars.off must go first. A stale target that cannot be deleted gives
// the delete error and then the rename's. A duplicate that is only dropped gives just the delete
// error.
TEST(NeverLoseTest, ADeleteThatFailsIsReportedAndBothFilesStay) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        const char* locked;
        int seasonal, carsBox;
        std::vector<std::string> headings;
    };
    const Case cases[] = {
        {"the option pass's stale target",
         {Cars + ".BGL", Cars + ".off"},
         "XKTB_OBJ-Cars.off",
         0,
         0,
         {"Error while file delete of", "Error while file rename of"}},
        {"the variant pass's stale target",
         {"A-Orbx.BGL", "A-Orbx.off", "A.off"},
         "A-Orbx.BGL",
         1,
         1,
         {"Error while file delete of", "Error while file rename of"}},
        {"the variant dropped for its .off file",
         {"A-Orbx.BGL", "A-Orbx.off", "A.BGL"},
         "A-Orbx.BGL",
         0,
         1,
         {"Error while file delete of"}},
        {"the counterpart dropped for its .BGL file",
         {"A-Orbx.off", "A.bak", "A.BGL"},
         "A.bak",
         0,
         1,
         {"Error while file delete of"}},
    };
    for (const Case& c : cases) {
        // Every case is run with both kinds of lock, read-only and in use, and must give the same
        // dialogs.
        for (const bool readOnly : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (readOnly ? ", read-only" : ", in use"));
            SceneryWorld w(c.files);
            if (readOnly)
                w.files.SetReadOnly(w.Path(c.locked));
            else
                w.files.SetInUse(w.Path(c.locked));
            w.StartUp();
            w.SetSeasonal(c.seasonal);
            w.SetBox(CarsBox, c.carsBox);
            // Taken after the lock and start-up, so the last check proves that no file was renamed
            // or deleted.
            const Disk before = w.Files();

            EXPECT_TRUE(w.SaveAndExitEnds());

            // ASSERT so that the loop below never indexes past the dialogs shown.
            ASSERT_EQ(w.dialogs.shown.size(), c.headings.size());
            for (std::size_t i = 0; i < c.headings.size(); ++i) {
                EXPECT_EQ(w.dialogs.shown[i].title, "Error!");
                // rfind from position 0 can match only at the start, so this is a prefix check on
                // the heading line.
                EXPECT_EQ(w.dialogs.shown[i].text.rfind(c.headings[i] + "\n", 0), 0u) << w.dialogs.shown[i].text;
            }
            // The path as the pass builds it, which may differ in case from the name on disk.
            EXPECT_NE(UpperCase(w.dialogs.shown[0].text).find(UpperCase(w.Path(c.locked) + "\nDiscription:")),
                      std::string::npos);
            EXPECT_EQ(w.Files(), before);
        }
    }
}

}  // namespace
}  // namespace setvora::testing
