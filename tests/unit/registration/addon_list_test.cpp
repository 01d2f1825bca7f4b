/*
 * Tests ReadAddonStatus on an add-on list in a SimulatorWorld's fake file system. It finds the
 * package section whose PATH begins with the program folder, returns not registered, inactive,
 * active or unknown, and sets Main's AddonTitle. Table cases pin the line rules and code-page
 * cases pin the upper-casing. Chunk cases show the list is read in pieces and that reading stops
 * after the own section. Failure cases check the file is closed before the error box appears and
 * that the title falls back to the default.
 */
#include "registration/addon_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "registration/addon_status.h"
#include "case_name.h"
#include "simulator_world.h"

namespace setvora::testing {
namespace {

// Holds a blank and a comma, as real paths may.
constexpr char Folder[] = "C:\\Addons\\Norvanta, Halvesk";  // the program folder of SimulatorWorld
// The title when no own entry is found or reading fails; a found entry without TITLE gives an
// empty title instead.
constexpr char DefaultTitle[] = "Norvanta-Brevaldt Halvesk";

struct ScanCase {
    const char* what;
    std::string list;
    std::int32_t status;
    std::string title;
};

// Appends rest to the folder, so Own("\\Sub") gives "PATH=" + Folder + "\\Sub", a sub-folder that
// still counts as the own entry.
std::string Own(const std::string& rest = "") { return std::string("PATH=") + Folder + rest; }

// Lines joined with CRLF, as the simulator writes the list.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    // The last line gets its CRLF too: Lines({"a", "b"}) is "a\r\nb\r\n".
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, ReadsTheOwnEntry) {
    SimulatorWorld world;
    world.files.AddFile(SimulatorWorld::ListPath, GetParam().list);
    // A stale title shows the scan always sets the title rather than keeping an old one.
    world.main.AddonTitle = "stale";
    EXPECT_EQ(ReadAddonStatus(world.main), GetParam().status);
    EXPECT_EQ(world.main.AddonTitle, GetParam().title);
    EXPECT_TRUE(world.dialogs.shown.empty());
    // The list must be closed once the scan returns.
    EXPECT_EQ(world.files.OpenFiles(), 0);
}

// Rules these cases pin: markers may stand anywhere in a line, but "PATH =" with a blank before =
// does not count. "ACTIVE= TRUE" is inactive. The first own section decides, and the scan ends at
// the next [Package header, while other headers such as [Discovery stay part of the own section.
const ScanCase scanCases[] = {
    {"empty list", "", AddonNotRegistered, DefaultTitle},
    {"no section header", Lines({Own(), "ACTIVE=TRUE", "TITLE=x"}), AddonNotRegistered, DefaultTitle},
    {"own path before the first header", Lines({Own(), "[Package.0]", "ACTIVE=TRUE"}), AddonNotRegistered,
     DefaultTitle},
    {"other sections only", Lines({"[Package.0]", "PATH=C:\\Other", "ACTIVE=TRUE"}), AddonNotRegistered, DefaultTitle},
    {"active", Lines({"[Package.0]", Own(), "TITLE=My Title", "ACTIVE=TRUE"}), AddonActive, "My Title"},
    {"any case", Lines({"[package.3]", "path=c:\\ADDONS\\norvanta, halvesk", "title=Mixed Case", "Active=True"}),
     AddonActive, "Mixed Case"},
    {"title and active before the path line", Lines({"[Package.0]", "TITLE=Early", "ACTIVE=TRUE", Own()}), AddonActive,
     "Early"},
    {"sub-folder of the program folder", Lines({"[Package.0]", Own("\\Sub"), "ACTIVE=TRUE"}), AddonActive, ""},
    {"longer folder name", Lines({"[Package.0]", Own(" 2"), "ACTIVE=TRUE"}), AddonActive, ""},
    {"blank before the path's =", Lines({"[Package.0]", std::string("PATH =") + Folder, "ACTIVE=TRUE"}),
     AddonNotRegistered, DefaultTitle},
    {"blank after active's =", Lines({"[Package.0]", Own(), "ACTIVE= TRUE"}), AddonInactive, ""},
    {"earlier section's active and title do not count",
     Lines({"[Package.0]", "TITLE=Other", "ACTIVE=TRUE", "[Package.1]", Own()}), AddonInactive, ""},
    {"title keeps later = and blanks", Lines({"[Package.0]", Own(), "TITLE= a = b "}), AddonInactive, " a = b "},
    {"title after the line's first =", Lines({"[Package.0]", Own(), "X=1 TITLE=abc"}), AddonInactive, "1 TITLE=abc"},
    // Each marker may stand behind another "[" or "=" of its line, or be cut short by the line's end.
    {"header behind another bracket", Lines({"[x] [Package.0]", Own(), "ACTIVE=TRUE"}), AddonActive, ""},
    {"own path behind another =", Lines({"[Package.0]", "REQUIRED=FALSE " + Own(), "ACTIVE=TRUE"}), AddonActive, ""},
    {"active behind another =", Lines({"[Package.0]", Own(), "REQUIRED=FALSE ACTIVE=TRUE"}), AddonActive, ""},
    {"active cut short by the line end", Lines({"[Package.0]", Own(), "ACTIVE=TRU"}), AddonInactive, ""},
    {"header cut short by the line end", Lines({"[Package.0]", Own(), "TITLE=Mine", "[PACKAGE"}), AddonInactive,
     "Mine"},
    {"a later title replaces", Lines({"[Package.0]", "TITLE=First", Own(), "TITLE=Second"}), AddonInactive, "Second"},
    {"own path and active on one line count as the path", Lines({"[Package.0]", Own(" ACTIVE=TRUE")}), AddonInactive,
     ""},
    {"active and title on one line count as active", Lines({"[Package.0]", Own(), "TITLE=T ACTIVE=TRUE"}), AddonActive,
     ""},
    {"another kind of header belongs to the own section",
     Lines({"[Package.0]", Own(), "[Discovery.0]", "TITLE=Disc", "ACTIVE=TRUE"}), AddonActive, "Disc"},
    {"the scan ends at the next package",
     Lines({"[Package.0]", Own(), "TITLE=Mine", "[Package.1]", "ACTIVE=TRUE", "TITLE=Next"}), AddonInactive, "Mine"},
    {"the first of two own sections decides",
     Lines({"[Package.0]", Own(), "TITLE=One", "[Package.1]", Own(), "TITLE=Two", "ACTIVE=TRUE"}), AddonInactive,
     "One"},
    {"last line without a line end", "[Package.0]\r\n" + Own() + "\r\nACTIVE=TRUE", AddonActive, ""},
    // A list saved with line feeds alone, or carriage returns alone, reads the same.
    {"line feeds alone", "[Package.0]\n" + Own() + "\nTITLE=LF\nACTIVE=TRUE\n", AddonActive, "LF"},
    {"carriage returns alone", "[Package.0]\r" + Own() + "\rTITLE=CR\rACTIVE=TRUE\r", AddonActive, "CR"},
    {"a line feed alone ends the own section", "[Package.0]\r\n" + Own() + "\n[Package.1]\nACTIVE=TRUE\n",
     AddonInactive, ""},
    {"bytes of the ANSI code page pass as they are",
     Lines({"[Package.0]", Own(),
            "TITLE=Fl\xfc"
            "gh\xe4"
            "fen \xa9",
            "ACTIVE=TRUE"}),
     AddonActive,
     "Fl\xfc"
     "gh\xe4"
     "fen \xa9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScanTest, ::testing::ValuesIn(scanCases), CaseName());

// The folder and the PATH value are compared in the ANSI table's upper case: a letter given as
// \xe4 in one and \xc4 in the other matches, while \xd6 does not.
TEST(AddonListTest, MatchesTheFolderInTheCodePagesUpperCase) {
    const struct {
        const char* programFolder;
        std::string list;
        std::int32_t status;
    } cases[] = {
        {"D:\\Spiele\\Flugpl\xe4tze\\Halvesk", Lines({"[Package.0]", "PATH=D:\\SPIELE\\FLUGPL\xc4TZE\\HALVESK"}),
         AddonInactive},
        // The ASCII markers still match in lower case beside the code page's letters.
        {"D:\\SPIELE\\FLUGPL\xc4TZE\\HALVESK",
         Lines({"[package.0]", "path=d:\\spiele\\flugpl\xe4tze\\halvesk", "active=true"}), AddonActive},
        {"D:\\Spiele\\Flugpl\xe4tze\\Halvesk", Lines({"[Package.0]", "PATH=D:\\SPIELE\\FLUGPL\xd6TZE\\HALVESK"}),
         AddonNotRegistered},
    };
    for (const auto& c : cases) {
        // A fresh world per case keeps files and the program folder of one case from the next.
        SimulatorWorld world;
        world.system.programFolder = c.programFolder;
        world.files.AddFile(SimulatorWorld::ListPath, c.list);
        EXPECT_EQ(ReadAddonStatus(world.main), c.status) << c.list;
    }
}

// On a double-byte code page (Chinese, Japanese, Korean Windows) a character of
// two bytes matches only the same two bytes: its second byte may be an ASCII
// letter, and neither byte is upper-cased. Single-byte letters still match in
// any case.
TEST(AddonListTest, OnADoubleByteCodePageATwoByteCharacterMatchesOnlyItself) {
    const struct {
        const char* what;
        const char* programFolder;
        std::string pathLine;
        std::int32_t status;
    } cases[] = {
        {"another character, the same second byte", "C:\\Addons\\\xb0\xa1 Brevaldt",
         "PATH=C:\\Addons\\\xb1\xa1 Brevaldt", AddonNotRegistered},
        {"the same character, ASCII letters in other case", "C:\\Addons\\\xb0\xa1 Brevaldt",
         "path=c:\\ADDONS\\\xb0\xa1 BREVALDT", AddonInactive},
        {"a second byte a-z in other case", "C:\\Addons\\\x81\x61 Brevaldt", "PATH=C:\\Addons\\\x81\x41 Brevaldt",
         AddonNotRegistered},
        {"a second byte a-z as it is", "C:\\Addons\\\x81\x61 Brevaldt", "PATH=C:\\ADDONS\\\x81\x61 BREVALDT",
         AddonInactive},
        {"\"PATH=\" from the second byte of a character", "C:\\Addons\\Brevaldt", "\x81PATH=C:\\Addons\\Brevaldt",
         AddonNotRegistered},
        {"\"PATH=\" after a whole character", "C:\\Addons\\Brevaldt", "\x81\x81PATH=C:\\Addons\\Brevaldt",
         AddonInactive},
    };
    for (const auto& c : cases) {
        SimulatorWorld world;
        // With the code page 936 table, a byte after a lead byte belongs to that character:
        // "\x81PATH=" hides the marker, while "\x81\x81PATH=" shows it.
        world.system.ansiUpperCase = CodePage936UpperCase();
        world.system.programFolder = c.programFolder;
        world.files.AddFile(SimulatorWorld::ListPath, Lines({"[Package.0]", c.pathLine}));
        EXPECT_EQ(ReadAddonStatus(world.main), c.status) << c.what;
    }
}

TEST(AddonListTest, FindsTheEntryAmongThousandsOfPackages) {
    SimulatorWorld world;
    std::string list;
    // 5000 packages, each with a Discovery section whose PATH never matches; i % 3 nonzero gives
    // ACTIVE=TRUE, so packages 0, 3, 6 and so on are FALSE.
    for (int i = 0; i < 5000; ++i) {
        list += "[Package." + std::to_string(i) + "]\r\nPATH=C:\\Scenery Packs\\Airport number " + std::to_string(i) +
                "\r\nTITLE=Airport " + std::to_string(i) + "\r\nACTIVE=" + (i % 3 ? "TRUE" : "FALSE") +
                "\r\nREQUIRED=FALSE\r\n[Discovery." + std::to_string(i) + "]\r\nPATH=C:\\Disc\r\n";
    }
    // The own entry comes last and has no ACTIVE line, so the scan must reach the end and reports
    // it inactive with the title "Last".
    world.files.AddFile(SimulatorWorld::ListPath, list + "[Package.5000]\r\n" + Own() + "\r\nTITLE=Last\r\n");
    EXPECT_EQ(ReadAddonStatus(world.main), AddonInactive);
    EXPECT_EQ(world.main.AddonTitle, "Last");
}

TEST(AddonListTest, StopsReadingAtTheHeaderAfterTheOwnSection) {
    SimulatorWorld world;
    // The own section and the next header fill the first chunk; a later read would fail.
    std::string list = Lines({"[Package.0]", Own(), "ACTIVE=TRUE", "[Package.1]"});
    // 200000 bytes after the next header make sure the file does not fit one read.
    list += std::string(200000, 'x');
    world.files.AddFile(SimulatorWorld::ListPath, list);
    int reads = 0;
    // Only reads are counted; the bool becomes code 1 on the second and later reads, so success
    // with no dialog shows the scan stopped after one read.
    world.files.failure = [&](FileOp op, const std::string&) -> ErrorCode { return op == FileOp::Read && ++reads > 1; };
    EXPECT_EQ(ReadAddonStatus(world.main), AddonActive);
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST(AddonListTest, ReadsAVeryLongLineWhole) {
    SimulatorWorld world;
    const std::string title(300000, 't');
    // A line of 250000 blanks before the PATH and a 300000-byte title each exceed one read and
    // must be joined across reads.
    world.files.AddFile(SimulatorWorld::ListPath,
                        Lines({"[Package.0]", std::string(250000, ' ') + Own(), "TITLE=" + title, "ACTIVE=TRUE"}));
    EXPECT_EQ(ReadAddonStatus(world.main), AddonActive);
    EXPECT_EQ(world.main.AddonTitle, title);
}

struct FailureCase {
    const char* what;
    // Runs after the valid list has been added, to break it in one way.
    std::function<void(SimulatorWorld&)> arrange;
};

class FailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, ClosesTheListThenReportsIt) {
    SimulatorWorld world;
    world.files.AddFile(SimulatorWorld::ListPath, Lines({"[Package.0]", Own(), "TITLE=Mine", "ACTIVE=TRUE"}));
    GetParam().arrange(world);
    world.main.AddonTitle = "stale";
    int openWhileShown = -1;
    // Records the open file count at the moment the box appears; 0 means the list was closed
    // before the user saw the error.
    world.dialogs.onShow = [&](const ShownMessage&) { openWhileShown = world.files.OpenFiles(); };

    EXPECT_EQ(ReadAddonStatus(world.main), AddonUnknown);
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    const ShownMessage& box = world.dialogs.shown[0];
    EXPECT_EQ(box.text, "Could not read Add-ons.cfg!");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.title, "P3D V4 Installation Error");
    EXPECT_EQ(openWhileShown, 0);
    EXPECT_EQ(world.main.AddonTitle, DefaultTitle);
}

// Missing, held in use, a folder in place of the file, and every read failing with 23.
const FailureCase failureCases[] = {
    {"missing", [](SimulatorWorld& w) { w.files.RemoveEntry(SimulatorWorld::ListPath); }},
    {"locked", [](SimulatorWorld& w) { w.files.SetInUse(SimulatorWorld::ListPath); }},
    {"a folder",
     [](SimulatorWorld& w) {
         w.files.RemoveEntry(SimulatorWorld::ListPath);
         w.files.AddFolder(SimulatorWorld::ListPath);
     }},
    {"read error",
     [](SimulatorWorld& w) {
         // Opening succeeds; only the reads fail.
         w.files.failure = [](FileOp op, const std::string&) -> ErrorCode { return op == FileOp::Read ? 23 : 0; };
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailureTest, ::testing::ValuesIn(failureCases), CaseName());

TEST(AddonListTest, AReadErrorAfterTheOwnSectionWasFoundDropsIt) {
    SimulatorWorld world;
    // The own section fills the first chunk; the file goes on, and its next read fails.
    world.files.AddFile(SimulatorWorld::ListPath,
                        Lines({"[Package.0]", Own(), "TITLE=Mine", "ACTIVE=TRUE"}) + std::string(100000, 'x'));
    int reads = 0;
    // The second read fails after the own section was seen; a partly read list still ends as
    // unknown with the default title and one error box.
    world.files.failure = [&](FileOp op, const std::string&) -> ErrorCode { return op == FileOp::Read && ++reads > 1; };
    EXPECT_EQ(ReadAddonStatus(world.main), AddonUnknown);
    EXPECT_EQ(world.main.AddonTitle, DefaultTitle);
    EXPECT_EQ(world.dialogs.Titles(), (std::vector<std::string>{"P3D V4 Installation Error"}));
}

}  // namespace
}  // namespace setvora::testing
