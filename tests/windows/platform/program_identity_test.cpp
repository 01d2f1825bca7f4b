/*
 * Checks the path and command-line helpers against tables of input and expected text, then checks
 * the Win32 system environment against the running test program itself. Each path case carries its
 * own upper-case table, so one helper is run under an ASCII model and a code page 936 model
 * without the machine itself using 936. The environment tests instead depend on the test prefix's
 * code page 1252 and English settings.
 */
#include "platform/win32/program_identity.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "fake_system_environment.h"
#include "probe_program.h"
#include "services/win32/win32_system_environment.h"

namespace setvora {
namespace {

// One command line and the argument text expected once the program name has been skipped.
struct TextCase {
    std::string input;
    std::string expected;
};

TEST(ProgramIdentity, ArgumentsFollowTheProgramsNameQuotedOrNot) {
    // The cases expect the name to end at the closing quote when it starts with one, else at the
    // first blank or tab. Blanks and tabs after the name are skipped but trailing ones are kept,
    // as in "DEACTIVATE now ". An unclosed quote, or an empty line, gives no arguments.
    const TextCase cases[] = {
        {"C:\\Addon\\Setvora.exe", ""},
        {"C:\\Addon\\Setvora.exe ACTIVATE", "ACTIVATE"},
        {"C:\\Addon\\Setvora.exe \t DEACTIVATE now ", "DEACTIVATE now "},
        {"\"C:\\Program Files\\Addon\\Setvora.exe\" ACTIVATE", "ACTIVATE"},
        {"\"C:\\Program Files\\Addon\\Setvora.exe\"", ""},
        {"\"C:\\Program Files\\Addon\\Setvora.exe\"ACTIVATE", "ACTIVATE"},
        {"\"C:\\Program Files\\unclosed ACTIVATE", ""},
        {"  Setvora \"a b\"", "\"a b\""},
        {"", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ArgumentsAfterProgramName(c.input), c.expected) << c.input;
}

// A path and what comes of it in a code page. In 936, \x81\x5c is one
// character that ends in the byte of "\".
struct PathCase {
    // Held by reference, so the table each case names must outlive the case array.
    const UpperCaseTable& codePage;
    std::string path;
    std::string expected;
};

// Built once at namespace scope, so the PathCase references into it stay valid in every test.
const UpperCaseTable Gbk = testing::CodePage936UpperCase();

TEST(ProgramIdentity, FolderKeepsTheBackslashOnlyAtADriveRoot) {
    // Under 936, \x81\x5c is read whole and its second byte is never taken for a separator, so the
    // folder of C:\A\<that character>.exe is C:\A. A file right under a drive root keeps the
    // backslash (C:\), while a share path loses it.
    const PathCase cases[] = {
        {AsciiUpperCase, "C:\\Addon\\Setvora.exe", "C:\\Addon"},
        {AsciiUpperCase, "C:\\Setvora.exe", "C:\\"},
        {AsciiUpperCase, "C:\\Program Files\\Lockheed Martin\\Addon\\Setvora.exe",
         "C:\\Program Files\\Lockheed Martin\\Addon"},
        {AsciiUpperCase, "\\\\server\\share\\Setvora.exe", "\\\\server\\share"},
        {Gbk, "C:\\A\\\x81\x5c.exe", "C:\\A"},
        {Gbk, "C:\\A\\\x81\x5c\\Setvora.exe", "C:\\A\\\x81\x5c"},
        {Gbk, "C:\\\x81\x5c.exe", "C:\\"},
        {Gbk, "C:\\\x81\x81\\Setvora.exe", "C:\\\x81\x81"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(FolderOfFile(c.path, c.codePage), c.expected) << c.path;
}

TEST(ProgramIdentity, FileStemDropsFolderAndExtension) {
    // The extension is cut only at a dot after the last separator, so the dot in Add.on stays, and
    // only the last of two dots is cut.
    const PathCase cases[] = {
        {AsciiUpperCase, "C:\\Addon\\Setvora.exe", "Setvora"},
        {AsciiUpperCase, "C:\\Add.on\\Setvora", "Setvora"},
        {AsciiUpperCase, "C:\\Addon\\Setvora.config.exe", "Setvora.config"},
        {Gbk, "C:\\A\\\x81\x5c.exe", "\x81\x5c"},
        {Gbk, "C:\\A\\\x81\x5c\\Setvora.exe", "Setvora"},
        {Gbk, "C:\\A\\Set\x81\x5c", "Set\x81\x5c"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(FileStem(c.path, c.codePage), c.expected) << c.path;
}

TEST(ProgramIdentity, RevisionIsTheLastFieldOfTheVersionResource) {
    // The probe program's version resource ends in 45; a file without such a resource, or one that
    // does not exist, gives 0.
    EXPECT_EQ(FileRevisionNumber(testing::ProbeProgramPath), 45);
    EXPECT_EQ(FileRevisionNumber(ProgramFilePath()), 0);  // this test program has no version resource
    EXPECT_EQ(FileRevisionNumber("C:\\nowhere\\missing.exe"), 0);
}

TEST(Win32SystemEnvironment, DescribesThisProgram) {
    Win32SystemEnvironment system;
    // The name is the stem without .exe, and the next checks show that folder, backslash, name and
    // .exe rebuild the full path.
    EXPECT_EQ(system.ProgramFileName(), "windows_platform");
    EXPECT_EQ(system.ProgramFolder(), FolderOfFile(ProgramFilePath(), AsciiUpperCase));
    EXPECT_EQ(system.ProgramFolder() + "\\" + system.ProgramFileName() + ".exe", ProgramFilePath());
    EXPECT_EQ(system.RevisionNumber(), 0);
    EXPECT_EQ(system.DecimalSeparator(), ".");  // the test prefix has English settings

    const std::string arguments = system.CommandLineArguments();
    EXPECT_EQ(arguments.find("windows_platform"), std::string::npos) << arguments;
    // Only when the process got arguments can the text be expected to begin with the first of
    // them.
    if (__argc > 1) {
        EXPECT_EQ(arguments.rfind(__argv[1], 0), 0u) << arguments;
    }
}

TEST(Win32SystemEnvironment, UpperCasesEachByteAsTheCodePageDoes) {
    // Asserted first because the expected bytes hold only in 1252, where \xff upper-cases to \x9f
    // while \xdf and \xf7 stay as they are.
    ASSERT_EQ(GetACP(), 1252u);  // the test prefix's ANSI code page
    const UpperCaseTable& upper = Win32SystemEnvironment().AnsiUpperCase();
    EXPECT_EQ(upper.Upper('\xe4'), '\xc4');
    EXPECT_EQ(upper.Upper('a'), 'A');
    EXPECT_EQ(upper.Upper('1'), '1');
    EXPECT_EQ(upper.Upper("Flugpl\xe4tze \xdf\xf7\xff"), "FLUGPL\xc4TZE \xdf\xf7\x9f");
    // The model of the code page that the unit tests stand on is the system's.
    const UpperCaseTable model = testing::CodePage1252UpperCase();
    // All 256 bytes are compared, so unit tests that use the 1252 model see what the real system
    // does.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(upper.Upper(static_cast<char>(c)), model.Upper(static_cast<char>(c))) << c;
}

TEST(Win32SystemEnvironment, EndProgramEndsTheProcessAtOnce) {
    // EXPECT_EXIT runs the block in a child process; exit code 0 shows that EndProgram ends that
    // process instead of returning.
    EXPECT_EXIT(
        {
            Win32SystemEnvironment system;
            system.EndProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace setvora
