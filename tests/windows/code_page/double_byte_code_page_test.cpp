// The program where Windows' ANSI code page is a double-byte one (936, as on
// Chinese Windows): a character of two bytes matches only itself, whatever
// its second byte, while single-byte letters still match in any case.
#include <gtest/gtest.h>
#include <windows.h>

#include "fake_system_environment.h"
#include "registration/addon_list.h"
#include "registration/addon_status.h"
#include "registration/simulator_lookup.h"
#include "scratch_folder.h"
#include "standin_world.h"

namespace setvora::testing {
namespace {

// "啊" and "薄" in code page 936: the same second byte.
constexpr char Ah[] = "\xb0\xa1";
constexpr char Bo[] = "\xb1\xa1";
// "乗": its second byte is that of "\".
constexpr char Jo[] = "\x81\x5c";

class DoubleByteCodePageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 936u) << "run with LC_ALL=zh_CN.UTF-8"; }
};

TEST_F(DoubleByteCodePageTest, TheSystemsUpperCaseLeavesTwoByteCharactersAsTheyAre) {
    const UpperCaseTable& upper = Win32SystemEnvironment().AnsiUpperCase();
    const UpperCaseTable model = CodePage936UpperCase();
    for (int c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        EXPECT_EQ(upper.IsLeadByte(byte), IsDBCSLeadByte(static_cast<BYTE>(c)) != FALSE) << c;
        // The model of the code page that the unit tests stand on is the system's.
        EXPECT_EQ(upper.IsLeadByte(byte), model.IsLeadByte(byte)) << c;
        EXPECT_EQ(upper.Upper(byte), model.Upper(byte)) << c;
    }
    EXPECT_EQ(upper.Upper(std::string("c:\\") + Ah + " brevaldt\\\x81\x61"),
              std::string("C:\\") + Ah + " BREVALDT\\\x81\x61");
}

TEST_F(DoubleByteCodePageTest, TheAddonListTellsFoldersApartByATwoByteCharacter) {
    StandinWorld world;
    ASSERT_EQ(CheckSimulatorInstall(world.main), 0);
    world.system.programFolder = std::string("C:\\Addons\\") + Ah + " Brevaldt";
    const auto read = [&](const std::string& path) {
        world.installation.WriteAddonList("[Package.0]\r\nPATH=" + path + "\r\nACTIVE=TRUE\r\n");
        return ReadAddonStatus(world.main);
    };
    EXPECT_EQ(read(std::string("C:\\Addons\\") + Bo + " Brevaldt"), AddonNotRegistered);
    EXPECT_EQ(read(std::string("c:\\ADDONS\\") + Ah + " BREVALDT"), AddonActive);
    EXPECT_EQ(world.main.AddonTitle, "");
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(DoubleByteCodePageTest, TheListingTakesATwoByteCharacterWhole) {
    ScratchFolder scratch;
    Win32FileSystem files;
    const std::string ahA = std::string(Ah) + "a.off";
    const std::string boA = std::string(Bo) + "A.bgl";
    scratch.Write(ahA, "");
    scratch.Write(boA, "");
    EXPECT_EQ(files.List(scratch.Path(std::string(Ah) + "A.*"), false), std::vector<std::string>{ahA});
    EXPECT_EQ(files.List(scratch.Path(std::string(Bo) + "a.*"), false), std::vector<std::string>{boA});
    EXPECT_EQ(files.List(scratch.Path("?A.*"), false), (std::vector<std::string>{ahA, boA}));
}

// A name ending in a character whose second byte is that of "\" is a name,
// neither a folder to list nor a pattern cut short.
TEST_F(DoubleByteCodePageTest, TheListingTakesACharacterEndingInTheByteOfABackslashWhole) {
    ScratchFolder scratch;
    Win32FileSystem files;
    const std::string file = std::string(Jo) + ".BGL";
    scratch.Write(file, "");
    scratch.AddFolder(Jo);
    scratch.Write(std::string(Jo) + "\\inside.bgl", "");
    EXPECT_EQ(files.List(scratch.Path(std::string(Jo) + ".*"), false), std::vector<std::string>{file});
    EXPECT_EQ(files.List(scratch.Path(file), false), std::vector<std::string>{file});
    EXPECT_EQ(files.List(scratch.Path(Jo), true), std::vector<std::string>{Jo});
    EXPECT_EQ(files.List(scratch.Path(std::string(Jo) + "\\"), false), std::vector<std::string>{"inside.bgl"});
}

}  // namespace
}  // namespace setvora::testing
