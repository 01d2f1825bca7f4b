// The Win32 file system on Wine's real files. Failures are compared by their
// error codes: the platform's texts differ between Wine and Windows.
#include "platform/win32/win32_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "platform/file_pattern.h"
#include "platform/upper_case_table.h"
#include "platform/win32/unique_handle.h"
#include "scratch_folder.h"

namespace setvora {
namespace {

using testing::ScratchFolder;

// Listing order comes from the platform, so lists of more than one name are sorted before they are
// compared.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class Win32FileSystemTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    Win32FileSystem files;
};

TEST_F(Win32FileSystemTest, ListingKeepsOnlyLongNamesThatMatch) {
    for (const char* name : {"a.bgl", "B.BGL", "x.BGLX", "Stem", "stem.off", "abc", "abcd"}) scratch.Write(name, "");
    scratch.AddFolder("ALT");

    // The platform finds "x.BGLX" through its short name; it must not pass for a scenery file.
    EXPECT_EQ(Sorted(files.List(scratch.Path("*.BGL"), false)), (std::vector<std::string>{"B.BGL", "a.bgl"}));
    // STEM.* matches both a name without an extension and one with an extension, in any case.
    EXPECT_EQ(Sorted(files.List(scratch.Path("STEM.*"), false)), (std::vector<std::string>{"Stem", "stem.off"}));
    // ? stands for exactly one character, so abc is left out.
    EXPECT_EQ(files.List(scratch.Path("abc?"), false), (std::vector<std::string>{"abcd"}));
    EXPECT_TRUE(files.List(scratch.Path("*.txt"), false).empty());
    // A pattern inside a folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(files.List(scratch.Path("nowhere\\*"), false).empty());
}

TEST_F(Win32FileSystemTest, ALiteralNameMatchesInAnyCaseButNeverAnotherFilesShortName) {
    scratch.Write(
        "Handbuch_Flugh\xE4"
        "fen.pdf",
        "");  // code page 1252: a umlaut
    scratch.Write("x.BGLX", "");
    // A pattern without wildcards still matches regardless of case, including the code page's
    // letters.
    EXPECT_EQ(files.List(scratch.Path("HANDBUCH_FLUGH\xC4"
                                      "FEN.PDF"),
                         false),
              (std::vector<std::string>{"Handbuch_Flugh\xE4"
                                        "fen.pdf"}));

    char shortPath[MAX_PATH] = {};
    // If the platform gives no short name the test stops, since the check below would mean
    // nothing.
    ASSERT_NE(GetShortPathNameA(scratch.Path("x.BGLX").c_str(), shortPath, MAX_PATH), 0u);
    const std::string shortName = LastPathPart(shortPath, AsciiUpperCase);
    ASSERT_NE(shortName, "x.BGLX");
    // Listing by the short name must find nothing, because List matches only long names.
    EXPECT_TRUE(files.List(scratch.Path(shortName), false).empty()) << shortName;
}

TEST_F(Win32FileSystemTest, AWildcardPatternMatchesTheCodePagesLettersInAnyCase) {
    scratch.Write("Flugpl\xe4tze-Orbx.bgl", "");
    scratch.Write("FLUGPL\xc4TZE.off", "");
    // The lower-case umlaut in the pattern matches the file's upper-case one; with .* the name
    // must end after tze, so the -Orbx file is left out.
    EXPECT_EQ(files.List(scratch.Path("flugpl\xe4tze.*"), false), (std::vector<std::string>{"FLUGPL\xc4TZE.off"}));
    EXPECT_EQ(files.List(scratch.Path("*\xc4tze-orbx.*"), false), (std::vector<std::string>{"Flugpl\xe4tze-Orbx.bgl"}));
    // Only case is ignored: another letter in the same place does not match.
    EXPECT_TRUE(files.List(scratch.Path("flugpl\xf6tze.*"), false).empty());
}

TEST_F(Win32FileSystemTest, ListingFindsFoldersOnlyWhenAsked) {
    scratch.AddFolder("ALT");
    scratch.Write("file.bgl", "");
    // With folders off, naming the folder itself lists nothing.
    EXPECT_TRUE(files.List(scratch.Path("ALT"), false).empty());
    EXPECT_EQ(files.List(scratch.Path("alt"), true), (std::vector<std::string>{"ALT"}));
    // A trailing backslash lists every entry of the folder.
    EXPECT_EQ(Sorted(files.List(scratch.Folder() + "\\", true)),
              (std::vector<std::string>{".", "..", "ALT", "file.bgl"}));
    // With folders off, the trailing backslash lists only files, so ., .. and ALT drop out.
    EXPECT_EQ(files.List(scratch.Folder() + "\\", false), (std::vector<std::string>{"file.bgl"}));
}

TEST_F(Win32FileSystemTest, RenameNeverReplaces) {
    scratch.Write("Stem.off", "off");
    scratch.Write("other.bgl", "other");
    EXPECT_EQ(files.Rename(scratch.Path("Stem.off"), scratch.Path("other.bgl")), 183u);  // ERROR_ALREADY_EXISTS
    EXPECT_EQ(scratch.Read("Stem.off"), "off");
    EXPECT_EQ(scratch.Read("other.bgl"), "other");

    // The source is found in any case, and renaming to another extension carries the content
    // along.
    EXPECT_EQ(files.Rename(scratch.Path("STEM.OFF"), scratch.Path("Stem.bgl")), 0u);
    EXPECT_EQ(scratch.Read("Stem.bgl"), "off");
    EXPECT_FALSE(scratch.Exists("Stem.off"));
    // 2 is ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(files.Rename(scratch.Path("missing.off"), scratch.Path("missing.bgl")), 2u);
}

TEST_F(Win32FileSystemTest, CopyReplacesAnExistingTarget) {
    scratch.Write("source.bgl", "new");
    scratch.Write("target.bgl", "old content");
    // The target named in another case is the same file, and it is overwritten.
    EXPECT_EQ(files.Copy(scratch.Path("source.bgl"), scratch.Path("TARGET.BGL")), 0u);
    EXPECT_EQ(scratch.Read("target.bgl"), "new");
    EXPECT_EQ(files.Copy(scratch.Path("missing.bgl"), scratch.Path("copy.bgl")), 2u);
    // 3 is ERROR_PATH_NOT_FOUND, returned when the target's folder does not exist.
    EXPECT_EQ(files.Copy(scratch.Path("source.bgl"), scratch.Path("nowhere\\copy.bgl")), 3u);
}

TEST_F(Win32FileSystemTest, DeleteRefusesAReadOnlyFile) {
    scratch.Write("locked.bgl", "x");
    // ScratchFolder clears this attribute when it removes the tree.
    SetFileAttributesA(scratch.Path("locked.bgl").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(files.Delete(scratch.Path("locked.bgl")), 5u);  // ERROR_ACCESS_DENIED
    EXPECT_TRUE(scratch.Exists("locked.bgl"));
    EXPECT_EQ(files.Delete(scratch.Path("missing.bgl")), 2u);
    scratch.Write("plain.bgl", "x");
    EXPECT_EQ(files.Delete(scratch.Path("PLAIN.bgl")), 0u);
    EXPECT_FALSE(scratch.Exists("plain.bgl"));
}

TEST_F(Win32FileSystemTest, AFileHeldOpenCannotBeMovedOrDeleted) {
    scratch.Write("busy.bgl", "busy");
    scratch.Write("source.bgl", "new");
    // Held with FILE_SHARE_READ alone, so any open for deleting or writing is refused with a
    // sharing violation.
    UniqueFileHandle holder(CreateFileA(scratch.Path("busy.bgl").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    EXPECT_EQ(files.Rename(scratch.Path("busy.bgl"), scratch.Path("busy.off")), 32u);  // ERROR_SHARING_VIOLATION
    EXPECT_EQ(files.Delete(scratch.Path("busy.bgl")), 32u);
    EXPECT_EQ(files.Copy(scratch.Path("source.bgl"), scratch.Path("busy.bgl")), 32u);
    // The refused copy leaves the held file's content as it was.
    EXPECT_EQ(scratch.Read("busy.bgl"), "busy");
}

TEST_F(Win32FileSystemTest, ReadsAFileToItsEnd) {
    // 5000 bytes is more than the 1024-byte buffer, so reading takes several calls; the file is
    // opened by its name in upper case.
    const std::string content = std::string(5000, 'a') + "\r\n[Package.1]\r\n";
    scratch.Write("Add-ons.cfg", content);
    // Starts nonzero, so the 0 after opening shows that OpenForReading wrote it.
    ErrorCode error = 99;
    const std::unique_ptr<InputFile> file = files.OpenForReading(scratch.Path("ADD-ONS.CFG"), error);
    ASSERT_TRUE(file);
    EXPECT_EQ(error, 0u);
    std::string read;
    char buffer[1024];
    // Read returns the count of bytes read; zero or less ends the loop.
    for (std::int64_t count; (count = file->Read(buffer, sizeof buffer)) > 0;) read.append(buffer, count);
    EXPECT_EQ(read, content);

    // A missing file gives no file object and code 2; a missing folder gives code 3.
    EXPECT_FALSE(files.OpenForReading(scratch.Path("missing.cfg"), error));
    EXPECT_EQ(error, 2u);
    EXPECT_FALSE(files.OpenForReading(scratch.Path("nowhere\\Add-ons.cfg"), error));
    EXPECT_EQ(error, 3u);
}

TEST_F(Win32FileSystemTest, ReadsAFileThatAnotherProgramWrites) {
    scratch.Write("Add-ons.cfg", "x");
    // The writer lets others only read, so OpenForReading succeeds only if it asks for read access
    // and allows writing.
    UniqueFileHandle writer(CreateFileA(scratch.Path("Add-ons.cfg").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(writer);
    ErrorCode error = 0;
    EXPECT_TRUE(files.OpenForReading(scratch.Path("Add-ons.cfg"), error));
}

TEST_F(Win32FileSystemTest, DescribesErrorCodesWithThePlatformsTexts) {
    // Checks only that a text comes back and that two codes give two texts.
    EXPECT_FALSE(files.Describe(183).empty());
    EXPECT_NE(files.Describe(2), files.Describe(183));
}

}  // namespace
}  // namespace setvora
