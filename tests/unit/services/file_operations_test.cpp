/*
 * Tests the checked file helpers against a FakeFileSystem and FakeDialogs. Rename, copy, delete
 * and wildcard copy do their work through the file system. When the fake reports an error code,
 * each helper shows one OK box with an error icon. The box names the operation, gives the paths
 * exactly as passed and ends with the fake's description of that code. The fixture starts with two
 * files in one folder, so that a rename has a target that is already there.
 */
#include "services/file_operations.h"

#include <gtest/gtest.h>

#include "fake_dialogs.h"
#include "fake_file_system.h"

namespace setvora::ConfigFunctions {
namespace {

using testing::FakeDialogs;
using testing::FakeFileSystem;
using testing::FileOp;

class FileOperationsTest : public ::testing::Test {
protected:
    // Cars.off and Cars.bgl share a folder, so renaming one onto the other finds its target
    // present.
    FileOperationsTest() {
        files.AddFile("C:\\Addon\\SCENERY\\Cars.off", "cars");
        files.AddFile("C:\\Addon\\SCENERY\\Cars.bgl", "other");
    }

    // ASSERT stops the test before shown[0] is read if the count is not one. All four fields of
    // the box are then checked.
    void ExpectOneErrorBox(const std::string& text) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, text);
        EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(dialogs.shown[0].title, "Error!");
    }

    FakeFileSystem files;
    FakeDialogs dialogs;
};

TEST_F(FileOperationsTest, RenameOntoAnExistingFileShowsTheBoxAndChangesNothing) {
    // The target exists, so the rename fails. The expected text uses the code the fake gives for
    // that case.
    RenameFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\Cars.off", "C:\\Addon\\SCENERY\\Cars.bgl");
    ExpectOneErrorBox(
        "Error while file rename of\nC:\\Addon\\SCENERY\\Cars.off\nto\nC:\\Addon\\SCENERY\\Cars.bgl\n"
        "Discription:" +
        files.Describe(183));
    // Both files keep their contents: the failed rename neither moved nor overwrote anything.
    EXPECT_EQ(files.Content("C:\\Addon\\SCENERY\\Cars.off"), "cars");
    EXPECT_EQ(files.Content("C:\\Addon\\SCENERY\\Cars.bgl"), "other");
}

TEST_F(FileOperationsTest, BoxShowsThePathsExactlyAsPassed) {
    // Neither path exists, since the source has a doubled separator. The box repeats both paths
    // unchanged, with their case and their doubled backslashes.
    RenameFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\\\Lamps.off", "c:\\addon\\scenery\\\\Lamps.bgl");
    ExpectOneErrorBox(
        "Error while file rename of\nC:\\Addon\\SCENERY\\\\Lamps.off\nto\nc:\\addon\\scenery\\\\Lamps.bgl\n"
        "Discription:" +
        files.Describe(2));
}

TEST_F(FileOperationsTest, RenameInAnyCaseWithoutABox) {
    files.RemoveEntry("C:\\Addon\\SCENERY\\Cars.bgl");
    // The fake finds names without regard to case: CARS.OFF finds Cars.off, and the result takes
    // the target's spelling.
    RenameFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\CARS.OFF", "C:\\Addon\\SCENERY\\Cars.bgl");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(files.FileNames("C:\\Addon\\SCENERY"), (std::vector<std::string>{"Cars.bgl"}));
}

TEST_F(FileOperationsTest, CopyReplacesAnExistingTargetWithoutABox) {
    // Unlike rename, copy overwrites a target that already exists.
    CopyFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\Cars.off", "C:\\Addon\\SCENERY\\Cars.bgl");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(files.Content("C:\\Addon\\SCENERY\\Cars.bgl"), "cars");
}

TEST_F(FileOperationsTest, FailedCopyShowsTheBoxAndTheCallerGoesOn) {
    files.AddFolder("C:\\Sim\\SCENERY");
    // The source is absent, so this copy shows the box. The next call still runs and copies, so
    // one failed copy does not stop the copies after it.
    CopyFileChecked(files, dialogs, "C:\\Addon\\ALT\\gone.bgl", "C:\\Sim\\SCENERY\\gone.bgl");
    CopyFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\Cars.off", "C:\\Sim\\SCENERY\\Cars.off");
    ExpectOneErrorBox(
        "Error while file copy from\nC:\\Addon\\ALT\\gone.bgl\nto\nC:\\Sim\\SCENERY\\gone.bgl\n"
        "Discription:" +
        files.Describe(3));
    EXPECT_EQ(files.Content("C:\\Sim\\SCENERY\\Cars.off"), "cars");
}

TEST_F(FileOperationsTest, CopyMatchingFilesCopiesEachMatchAndReportsEachFailure) {
    files.AddFile("C:\\Addon\\ALT\\AFX_A_KLMALT.BGL", "a");
    files.AddFile("C:\\Addon\\ALT\\afx_b_klmalt.bgl", "b");
    files.AddFile("C:\\Addon\\ALT\\AFX_C_KLMALT.BGL", "c");
    files.AddFile("C:\\Addon\\ALT\\readme.txt");
    files.AddFolder("C:\\Addon\\ALT\\AFX_D_KLMALT.BGL");  // folders are not copied
    files.AddFolder("C:\\Sim\\World");
    // Only the copy of the lower-case b file fails, with code 5. The A and C matches must still be
    // copied.
    files.failure = [](FileOp op, const std::string& path) -> ErrorCode {
        return op == FileOp::Copy && path == "C:\\Addon\\ALT\\afx_b_klmalt.bgl" ? 5 : 0;
    };

    // The * and ? wildcards match regardless of case, as the lower-case b file shows. readme.txt
    // does not match. The folder AFX_D_KLMALT.BGL matches by name but is skipped.
    CopyMatchingFiles(files, dialogs, "C:\\Addon\\ALT", "C:\\Sim\\World", "AFX_*_???ALT.BGL");

    ExpectOneErrorBox(
        "Error while file copy from\nC:\\Addon\\ALT\\afx_b_klmalt.bgl\nto\nC:\\Sim\\World\\afx_b_klmalt.bgl\n"
        "Discription:" +
        files.Describe(5));
    EXPECT_EQ(files.FileNames("C:\\Sim\\World"), (std::vector<std::string>{"AFX_A_KLMALT.BGL", "AFX_C_KLMALT.BGL"}));
}

TEST_F(FileOperationsTest, CopyMatchingFilesWithoutAMatchDoesNothing) {
    files.AddFolder("C:\\Sim\\World");
    CopyMatchingFiles(files, dialogs, "C:\\Addon\\SCENERY", "C:\\Sim\\World", "*.xyz");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(files.FileNames("C:\\Sim\\World").empty());
}

TEST_F(FileOperationsTest, FailedDeleteShowsTheBoxWithoutASecondPath) {
    // In the fake, a read-only file cannot be deleted. DeleteFileChecked then returns false, and
    // its box has a single path.
    files.SetReadOnly("C:\\Addon\\SCENERY\\Cars.off");
    EXPECT_FALSE(DeleteFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\Cars.off"));
    ExpectOneErrorBox("Error while file delete of\nC:\\Addon\\SCENERY\\Cars.off\nDiscription:" + files.Describe(5));
    EXPECT_TRUE(files.Exists("C:\\Addon\\SCENERY\\Cars.off"));
    // Deletion also finds the name in any case, and it returns true when the file is gone.
    EXPECT_TRUE(DeleteFileChecked(files, dialogs, "C:\\Addon\\SCENERY\\cars.BGL"));
    EXPECT_FALSE(files.Exists("C:\\Addon\\SCENERY\\Cars.bgl"));
}

}  // namespace
}  // namespace setvora::ConfigFunctions
