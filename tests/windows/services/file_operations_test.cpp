// The checked file operations on Wine's real files: the box names the
// platform's text for the failure's code, whatever language that text is in.
#include "services/file_operations.h"

#include <gtest/gtest.h>

#include "fake_dialogs.h"
#include "platform/win32/win32_file_system.h"
#include "scratch_folder.h"

namespace setvora::ConfigFunctions {
namespace {

class CheckedFileOperationsTest : public ::testing::Test {
protected:
    // The ALT and World subfolders serve as the source and destination folders for the copy tests.
    CheckedFileOperationsTest() {
        scratch.AddFolder("ALT");
        scratch.AddFolder("World");
    }

    testing::ScratchFolder scratch;
    Win32FileSystem files;
    testing::FakeDialogs dialogs;
};

TEST_F(CheckedFileOperationsTest, RenameOntoAnExistingFileReportsItAndKeepsBoth) {
    scratch.Write("Cars.off", "off");
    scratch.Write("Cars.bgl", "on");
    // Renaming onto an existing file fails with ERROR_ALREADY_EXISTS. The box text is built from
    // the verb, both paths and the platform's description of that code, and neither file is
    // changed.
    RenameFileChecked(files, dialogs, scratch.Path("Cars.off"), scratch.Path("Cars.bgl"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, FileErrorText("Error while file rename of", scratch.Path("Cars.off"),
                                                   scratch.Path("Cars.bgl"), files.Describe(ERROR_ALREADY_EXISTS)));
    EXPECT_EQ(scratch.Read("Cars.off"), "off");
    EXPECT_EQ(scratch.Read("Cars.bgl"), "on");
}

TEST_F(CheckedFileOperationsTest, CopyReplacesAndAFailedCopyDoesNotStopTheNext) {
    scratch.Write("ALT\\AFX_A_KLMALT.BGL", "new");
    scratch.Write("World\\AFX_A_KLMALT.BGL", "old");
    // The missing source gives exactly one box. The next copy still runs and overwrites the older
    // destination.
    CopyFileChecked(files, dialogs, scratch.Path("ALT\\missing.BGL"), scratch.Path("World\\missing.BGL"));
    CopyFileChecked(files, dialogs, scratch.Path("ALT\\AFX_A_KLMALT.BGL"), scratch.Path("World\\AFX_A_KLMALT.BGL"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              FileErrorText("Error while file copy from", scratch.Path("ALT\\missing.BGL"),
                            scratch.Path("World\\missing.BGL"), files.Describe(ERROR_FILE_NOT_FOUND)));
    EXPECT_EQ(scratch.Read("World\\AFX_A_KLMALT.BGL"), "new");
}

TEST_F(CheckedFileOperationsTest, CopyMatchingFilesTakesOnlyLongNamesThatMatch) {
    scratch.Write("ALT\\AFX_A_KLMALT.BGL", "a");
    scratch.Write("ALT\\afx_b_klmalt.bgl", "b");
    // Wildcard searches on the platform also match 8.3 short names, so ".BGLX" can match ".BGL"
    // through its short name. The file must not be copied, so the long name is checked as well.
    scratch.Write("ALT\\AFX_C_KLMALT.BGLX", "backup");  // matches only through its short name
    CopyMatchingFiles(files, dialogs, scratch.Path("ALT"), scratch.Path("World"), "AFX_*_???ALT.BGL");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(scratch.Read("World\\AFX_A_KLMALT.BGL"), "a");
    EXPECT_EQ(scratch.Read("World\\afx_b_klmalt.bgl"), "b");
    EXPECT_FALSE(scratch.Exists("World\\AFX_C_KLMALT.BGLX"));
}

}  // namespace
}  // namespace setvora::ConfigFunctions
