/*
 * Tests SyncAltitudeFiles, which copies the matching files of the program's ALT folder into the
 * world scenery folder or deletes those copies, depending on AddonStatus, a filter and a
 * remove-all flag. The fixture lays out two matching files with distinct contents, two that do not
 * match, and a foreign file in the target that every call must leave alone. Each test then checks
 * the target listing, file contents and any error boxes. A failure on one file is boxed and the
 * others still go through.
 */
#include "registration/altitude_files.h"

#include <gtest/gtest.h>

#include "registration/addon_status.h"
#include "simulator_world.h"

namespace setvora::testing {
namespace {

// Two matching names that differ only in case; in listing order UpperName comes first, which the
// failure tests rely on.
constexpr char LowerName[] = "afx_nb_lhsalt.bgl";
constexpr char UpperName[] = "AFX_NB_KLMALT.BGL";
// The target path as the program builds it, and as its error boxes show it.
const std::string TargetPath = std::string("C:\\Sim Dir\\SCENERY\\WORLD\\SCENERY\\") + UpperName;

class AltitudeFilesTest : public ::testing::Test {
protected:
    // Each content is what a test later reads from a copy; readme.txt and the two-letter name stay
    // in ALT and are never copied.
    AltitudeFilesTest() {
        world.files.AddFile(world.AltFile(LowerName), "lower");
        world.files.AddFile(world.AltFile(UpperName), "upper");
        world.files.AddFile(world.AltFile("readme.txt"));
        world.files.AddFile(world.AltFile("AFX_NB_KLALT.BGL"));  // two letters before ALT: no match
        world.files.AddFile(world.Copy("Unrelated.bgl"), "theirs");
    }
    std::vector<std::string> TargetNames() const { return world.files.FileNames(SimulatorWorld::WorldScenery); }
    // Stale copies of both matching names, so a test can see whether they are replaced, deleted or
    // left.
    void AddCopies() {
        world.files.AddFile(world.Copy(LowerName), "old");
        world.files.AddFile(world.Copy(UpperName), "old");
    }
    SimulatorWorld world;
};

TEST_F(AltitudeFilesTest, CopiesEveryMatchingFileWhileActiveReplacingOldCopies) {
    // This old copy must be overwritten with the ALT content, while LowerName, absent before, is
    // created.
    world.files.AddFile(world.Copy(UpperName), "old");
    world.main.AddonStatus = AddonActive;
    // Active with removeAll false is the only combination that copies; an empty filter admits
    // every matching name.
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "", false));
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{UpperName, LowerName, "Unrelated.bgl"}));
    EXPECT_EQ(world.files.Content(world.Copy(UpperName)), "upper");
    EXPECT_EQ(world.files.Content(world.Copy(LowerName)), "lower");
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(AltitudeFilesTest, DeletesTheCopiesInEveryOtherState) {
    // The last pair shows that removeAll deletes even while the add-on is active.
    const std::pair<std::int32_t, bool> states[] = {
        {AddonUnknown, false}, {AddonNotRegistered, false}, {AddonInactive, false}, {AddonActive, true}};
    for (const auto& [status, removeAll] : states) {
        AddCopies();
        world.main.AddonStatus = status;
        EXPECT_TRUE(SyncAltitudeFiles(world.main, "", removeAll));
        EXPECT_EQ(TargetNames(), std::vector<std::string>{"Unrelated.bgl"}) << status << removeAll;
    }
    // Copies that are not there are passed over without a word.
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "", true));
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(AltitudeFilesTest, AFilterCopiesTheNamesHoldingItAndDeletesTheOthers) {
    world.main.AddonStatus = AddonActive;
    AddCopies();
    // The lower-case filter still matches KLMALT; LowerName's stale copy is deleted because its
    // name lacks the filter.
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "klm", false));
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{UpperName, "Unrelated.bgl"}));
    EXPECT_EQ(world.files.Content(world.Copy(UpperName)), "upper");

    // A filter that matches nothing deletes every copy rather than leaving the old ones.
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "nothing holds this", false));
    EXPECT_EQ(TargetNames(), std::vector<std::string>{"Unrelated.bgl"});

    EXPECT_TRUE(SyncAltitudeFiles(world.main, "_nb_", false));
    EXPECT_EQ(TargetNames().size(), 3u);
}

TEST_F(AltitudeFilesTest, AFilterMatchesTheCodePagesLettersInAnyCase) {
    // The name and the filter differ only in the case of one high-byte letter; the copy keeps the
    // name as it stands in ALT.
    constexpr char Munich[] = "AFX_M\xfcnchen_MUCALT.BGL";
    world.files.AddFile(world.AltFile(Munich));
    world.main.AddonStatus = AddonActive;
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "m\xdcnchen", false));
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{Munich, "Unrelated.bgl"}));
}

// A two-byte character of a double-byte code page matches only itself, and a
// filter never matches from its second byte.
TEST_F(AltitudeFilesTest, OnADoubleByteCodePageAFilterMatchesATwoByteCharacterOnlyAsItIs) {
    constexpr char Ah[] = "AFX_\xb0\xa1_XKBALT.BGL";
    constexpr char Bo[] = "AFX_\xb1\xa1_XKBALT.BGL";
    constexpr char SecondByteQ[] = "AFX_\x81\x51_RSTALT.BGL";
    // With this table, names are matched by whole characters rather than single bytes, as the
    // cases below show.
    world.system.ansiUpperCase = CodePage936UpperCase();
    for (const char* name : {Ah, Bo, SecondByteQ}) world.files.AddFile(world.AltFile(name));
    world.main.AddonStatus = AddonActive;
    const struct {
        const char* filter;
        std::vector<std::string> copied;
    } cases[] = {
        {"\xb0\xa1_xkb", {Ah}},
        {"\xb1\xa1", {Bo}},
        {"\x81\x71", {}},  // the same first byte, the second byte in other case
        {"\x81\x51", {SecondByteQ}},
        {"q_rst", {}},  // the Q is the second byte of a character
        {"_rst", {SecondByteQ}},
    };
    // Each round also deletes the copies the new filter no longer holds, so only this case's names
    // remain next to Unrelated.bgl.
    for (const auto& c : cases) {
        EXPECT_TRUE(SyncAltitudeFiles(world.main, c.filter, false));
        std::vector<std::string> expected = c.copied;
        expected.push_back("Unrelated.bgl");
        EXPECT_EQ(TargetNames(), expected) << c.filter;
    }
}

TEST_F(AltitudeFilesTest, WithoutAnAltFolderNothingHappens) {
    // Without the folder the call returns true and touches nothing, whatever the state or flag.
    world.files.RemoveEntry(world.system.programFolder + "\\ALT");
    AddCopies();  // namesakes of files that are gone with the folder
    for (const std::int32_t status : {AddonUnknown, AddonNotRegistered, AddonInactive, AddonActive}) {
        world.main.AddonStatus = status;
        EXPECT_TRUE(SyncAltitudeFiles(world.main, "", false));
        EXPECT_TRUE(SyncAltitudeFiles(world.main, "", true));
    }
    EXPECT_EQ(TargetNames().size(), 3u);
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(AltitudeFilesTest, AnAltFolderWithoutMatchingFilesIsReported) {
    // readme.txt and the two-letter name remain, so the folder exists but nothing in it matches.
    world.files.RemoveEntry(world.AltFile(LowerName));
    world.files.RemoveEntry(world.AltFile(UpperName));
    AddCopies();
    for (const bool removeAll : {false, true}) {
        world.main.AddonStatus = removeAll ? AddonNotRegistered : AddonActive;
        // Both the copy and the delete path return false with one error box per call, and no copy
        // is deleted.
        EXPECT_FALSE(SyncAltitudeFiles(world.main, "", removeAll));
    }
    ASSERT_EQ(world.dialogs.shown.size(), 2u);
    EXPECT_EQ(world.dialogs.shown[0].text, "Altithude Correction AFX Files missing in ALT subfolder!");
    EXPECT_EQ(world.dialogs.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(world.dialogs.shown[0].title, "Installation Error");
    EXPECT_EQ(TargetNames().size(), 3u);
    EXPECT_EQ(world.files.Content(world.Copy(UpperName)), "old");
}

TEST_F(AltitudeFilesTest, AFailedCopyIsReportedAndTheOthersAreStillCopied) {
    // The first name in listing order fails.
    world.files.AddFile(world.Copy(UpperName), "old");
    // The copy onto the read-only file fails; the call still returns true and goes on to
    // LowerName.
    world.files.SetReadOnly(world.Copy(UpperName));
    world.main.AddonStatus = AddonActive;
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "", false));
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].text, "Error while file copy from\n" + world.AltFile(UpperName) + "\nto\n" +
                                               TargetPath + "\nDiscription:Access is denied.\r\n");
    EXPECT_EQ(world.files.Content(world.Copy(UpperName)), "old");
    EXPECT_EQ(world.files.Content(world.Copy(LowerName)), "lower");
}

TEST_F(AltitudeFilesTest, AFailedDeleteIsReportedAndTheOthersAreStillDeleted) {
    AddCopies();
    world.files.SetInUse(world.Copy(UpperName));  // the first name in listing order
    world.main.AddonStatus = AddonActive;
    // removeAll takes the delete path; the locked file is boxed under its own title and
    // LowerName's copy is still deleted.
    EXPECT_TRUE(SyncAltitudeFiles(world.main, "", true));
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].text,
              "Error while file delete of\n" + TargetPath +
                  "\nDiscription:The process cannot access the file because it is being used by another process.\r\n");
    EXPECT_EQ(world.dialogs.shown[0].title, "Error!");
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{UpperName, "Unrelated.bgl"}));
}

}  // namespace
}  // namespace setvora::testing
