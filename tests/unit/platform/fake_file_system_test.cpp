// The fake must behave as Windows does, or the unit tests built on it prove nothing.
#include "fake_file_system.h"

#include <gtest/gtest.h>

namespace setvora::testing {
namespace {

// The fixture has files of mixed case in C:\A\SCENERY and an empty C:\A\ALT; C:\A then lists ALT
// and SCENERY as entries.
class FakeFileSystemTest : public ::testing::Test {
protected:
    FakeFileSystemTest() {
        files.AddFile("C:\\A\\SCENERY\\Stem.off", "off");
        files.AddFile("C:\\A\\SCENERY\\b.BGL", "b");
        files.AddFile("C:\\A\\SCENERY\\a.bgl", "a");
        files.AddFolder("C:\\A\\ALT");
    }
    FakeFileSystem files;
};

TEST_F(FakeFileSystemTest, ListsInUpperCasedNameOrderAndAnyCase) {
    // Names come back ordered by their upper-cased form, "a.bgl" before "b.BGL", and the pattern
    // matches regardless of case.
    EXPECT_EQ(files.List("C:\\A\\SCENERY\\*.BGL", false), (std::vector<std::string>{"a.bgl", "b.BGL"}));
    EXPECT_EQ(files.List("c:\\a\\scenery\\STEM.*", false), (std::vector<std::string>{"Stem.off"}));
    // A folder that is not there lists nothing; it is not an error.
    EXPECT_TRUE(files.List("C:\\A\\NOWHERE\\*", false).empty());
}

TEST_F(FakeFileSystemTest, ListsFoldersOnlyWhenAsked) {
    // Without a trailing backslash the path names the folder itself, which shows up only when
    // folders are asked for.
    EXPECT_TRUE(files.List("C:\\A\\ALT", false).empty());
    EXPECT_EQ(files.List("C:\\A\\ALT", true), (std::vector<std::string>{"ALT"}));
    // A trailing backslash lists the folder's entries, "." and ".." first.
    EXPECT_EQ(files.List("C:\\A\\", true), (std::vector<std::string>{".", "..", "ALT", "SCENERY"}));
    // An empty folder with a trailing backslash still lists "." and "..".
    EXPECT_TRUE(files.List("C:\\A\\ALT\\", true).size() == 2);
}

TEST_F(FakeFileSystemTest, RenameNeverReplaces) {
    // The target differs from b.BGL only in case, so the fake finds it taken, returns 183 and
    // leaves b.BGL untouched.
    EXPECT_EQ(files.Rename("C:\\A\\SCENERY\\a.bgl", "C:\\A\\SCENERY\\B.bgl"), 183u);
    EXPECT_EQ(files.Content("C:\\A\\SCENERY\\b.BGL"), "b");
    EXPECT_EQ(files.Rename("C:\\A\\SCENERY\\missing", "C:\\A\\SCENERY\\x"), 2u);
    // A missing target folder gives 3, distinct from the 2 of a missing source.
    EXPECT_EQ(files.Rename("C:\\A\\SCENERY\\a.bgl", "C:\\A\\NOWHERE\\a.bgl"), 3u);
    // Renaming to another case of a name is allowed; the file then keeps "off" under the new name,
    // found in any case.
    EXPECT_EQ(files.Rename("C:\\A\\SCENERY\\STEM.OFF", "C:\\A\\SCENERY\\Stem.bgl"), 0u);
    EXPECT_EQ(files.Content("C:\\A\\SCENERY\\stem.BGL"), "off");
    EXPECT_EQ(files.FileNames("C:\\A\\SCENERY"), (std::vector<std::string>{"a.bgl", "b.BGL", "Stem.bgl"}));
}

TEST_F(FakeFileSystemTest, CopyReplacesButNotReadOnlyOrInUse) {
    files.AddFile("C:\\T\\b.BGL", "old");
    // Copy replaces an existing target even when the names differ in case.
    EXPECT_EQ(files.Copy("C:\\A\\SCENERY\\b.bgl", "C:\\T\\B.BGL"), 0u);
    EXPECT_EQ(files.Content("C:\\T\\b.BGL"), "b");
    files.SetReadOnly("C:\\T\\b.BGL");
    // A read-only target refuses with 5; an in-use one with 32.
    EXPECT_EQ(files.Copy("C:\\A\\SCENERY\\a.bgl", "C:\\T\\b.BGL"), 5u);
    files.SetReadOnly("C:\\T\\b.BGL", false);
    files.SetInUse("C:\\T\\b.BGL");
    EXPECT_EQ(files.Copy("C:\\A\\SCENERY\\a.bgl", "C:\\T\\b.BGL"), 32u);
    EXPECT_EQ(files.Copy("C:\\A\\SCENERY\\gone", "C:\\T\\gone"), 2u);
    EXPECT_EQ(files.Copy("C:\\A\\SCENERY\\a.bgl", "C:\\NOWHERE\\a.bgl"), 3u);
}

TEST_F(FakeFileSystemTest, DeleteFailsOnReadOnlyInUseAndMissing) {
    files.SetReadOnly("C:\\A\\SCENERY\\a.bgl");
    EXPECT_EQ(files.Delete("C:\\A\\SCENERY\\a.bgl"), 5u);
    files.SetInUse("C:\\A\\SCENERY\\b.bgl");
    EXPECT_EQ(files.Delete("C:\\A\\SCENERY\\b.bgl"), 32u);
    EXPECT_EQ(files.Delete("C:\\A\\SCENERY\\none"), 2u);
    // The path's case differs from the stored name, yet the delete succeeds.
    EXPECT_EQ(files.Delete("C:\\A\\SCENERY\\stem.OFF"), 0u);
    EXPECT_FALSE(files.Exists("C:\\A\\SCENERY\\Stem.off"));
}

TEST_F(FakeFileSystemTest, InjectedFailuresAndReadsCloseTheFile) {
    // The hook returns a nonzero code to make one operation on one path fail; here only reads of
    // b.BGL fail, with 23.
    files.failure = [](FileOp op, const std::string& path) -> ErrorCode {
        return op == FileOp::Read && path.find("b.BGL") != std::string::npos ? 23 : 0;
    };
    ErrorCode error = 0;
    {
        auto reader = files.OpenForReading("C:\\A\\SCENERY\\a.bgl", error);
        ASSERT_TRUE(reader);
        char buffer[8];
        // The content "a" is one byte: the first read returns 1 and the next returns 0 at the end.
        EXPECT_EQ(reader->Read(buffer, sizeof buffer), 1);
        EXPECT_EQ(reader->Read(buffer, sizeof buffer), 0);
        EXPECT_EQ(files.OpenFiles(), 1);
    }
    // Destroying the reader closes it, so OpenFiles counts only live readers.
    EXPECT_EQ(files.OpenFiles(), 0);
    auto failing = files.OpenForReading("C:\\A\\SCENERY\\b.BGL", error);
    char buffer[8];
    // Opening b.BGL succeeds, since only Read fails, and that read returns -1.
    EXPECT_EQ(failing->Read(buffer, sizeof buffer), -1);
    EXPECT_FALSE(files.OpenForReading("C:\\A\\SCENERY\\none", error));
    // A missing file gives no reader and sets error to 2.
    EXPECT_EQ(error, 2u);
}

}  // namespace
}  // namespace setvora::testing
