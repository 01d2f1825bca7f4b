/*
 * Tests CheckSimulatorInstall, which reads the simulator's setup path from the registry and then
 * checks, in turn, the install folder, the executable, the common data folder and its simulator
 * subfolder, and the world scenery folder when an ALT folder exists. It returns a code for the
 * first check that fails. LookupWorld lays out an installation where every check passes, and each
 * case breaks one piece. Each case then checks the code together with SimPath and ProgramDataPath
 * as they stand after that failure.
 */
#include "registration/simulator_lookup.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "fake_world.h"
#include "registration/simulator.h"

namespace setvora::testing {
namespace {

// A case that expects this value shows the lookup stopped before it wrote ProgramDataPath.
constexpr char Untouched[] = "untouched";

// A sound installation: every test of the lookup passes.
struct LookupWorld : FakeWorld {
    LookupWorld() {
        // The value has no trailing backslash; the lookup adds one, giving C:\P3D\.
        SetSetupPath(std::string("C:\\P3D"));
        files.AddFile("C:\\P3D\\Prepar3d.EXE");
        files.AddFolder("C:\\ProgramData\\Lockheed Martin\\Prepar3D V4");
        main.ProgramDataPath = Untouched;
    }
    void SetSetupPath(RegistryValue value) {
        registry.Set(HKeyLocalMachine, "SOFTWARE\\Lockheed Martin\\Prepar3D v4", "SetupPath", std::move(value));
    }
    // Code page 936, where \x81\x5c is one character that ends in the byte of
    // "\"; no folder of such a name is laid out.
    void SetDoubleByteSetupPath(const std::string& path) {
        // With this table, a trailing byte that ends a two-byte character is not taken for a
        // backslash, so one is appended; a real trailing backslash is not doubled.
        system.ansiUpperCase = CodePage936UpperCase();
        SetSetupPath(path);
    }
};

struct LookupCase {
    const char* what;
    // Breaks one piece of the working installation before the lookup runs.
    std::function<void(LookupWorld&)> arrange;
    std::int16_t code;
    const char* simPath;
    const char* programDataPath;
};

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, GivesTheFirstMissingPieceAndThePathsSoFar) {
    LookupWorld world;
    GetParam().arrange(world);
    EXPECT_EQ(CheckSimulatorInstall(world.main), GetParam().code);
    EXPECT_EQ(world.main.SimPath, GetParam().simPath);
    EXPECT_EQ(world.main.ProgramDataPath, GetParam().programDataPath);
    EXPECT_EQ(world.registry.lastAccessMask, 0x20119u);  // read rights in the 64-bit view
}

// The order of the codes follows the order of the checks. A blank or missing setup value clears
// SimPath, and a number is used as its digits. ProgramDataPath is written only once the executable
// is found, and it is set to empty when the common data folder cannot be read.
const LookupCase lookupCases[] = {
    {"sound without ALT or world scenery", [](LookupWorld&) {}, P3DFound, "C:\\P3D\\", "C:\\ProgramData\\"},
    {"blanks around the value", [](LookupWorld& w) { w.SetSetupPath(std::string("  C:\\P3D  ")); }, P3DFound,
     "C:\\P3D\\", "C:\\ProgramData\\"},
    {"value with its backslash", [](LookupWorld& w) { w.SetSetupPath(std::string("C:\\P3D\\")); }, P3DFound,
     "C:\\P3D\\", "C:\\ProgramData\\"},
    {"no value", [](LookupWorld& w) { w.SetSetupPath(RegistryValue{}); }, P3DNoSetupPath, "", Untouched},
    {"empty value", [](LookupWorld& w) { w.SetSetupPath(std::string()); }, P3DNoSetupPath, "", Untouched},
    {"spaces only", [](LookupWorld& w) { w.SetSetupPath(std::string("   ")); }, P3DNoSetupPath, "", Untouched},
    {"a number names a folder of its digits", [](LookupWorld& w) { w.SetSetupPath(std::int32_t{-12}); },
     P3DNoInstallFolder, "-12\\", Untouched},
    {"install folder missing", [](LookupWorld& w) { w.SetSetupPath(std::string("C:\\Gone")); }, P3DNoInstallFolder,
     "C:\\Gone\\", Untouched},
    {"double-byte name ending in the byte of a backslash",
     [](LookupWorld& w) { w.SetDoubleByteSetupPath("D:\\Sims\\\x81\x5c"); }, P3DNoInstallFolder,
     "D:\\Sims\\\x81\x5c\\", Untouched},
    {"double-byte name with its backslash",
     [](LookupWorld& w) { w.SetDoubleByteSetupPath("D:\\Sims\\\x81\x5c\\"); }, P3DNoInstallFolder,
     "D:\\Sims\\\x81\x5c\\", Untouched},
    {"double-byte character before the backslash",
     [](LookupWorld& w) { w.SetDoubleByteSetupPath("D:\\Sims\\\x81\x81\\"); }, P3DNoInstallFolder,
     "D:\\Sims\\\x81\x81\\", Untouched},
    {"executable missing", [](LookupWorld& w) { w.files.RemoveEntry("C:\\P3D\\Prepar3d.EXE"); }, P3DNoExecutable,
     "C:\\P3D\\", Untouched},
    {"a folder is no executable",
     [](LookupWorld& w) {
         w.files.RemoveEntry("C:\\P3D\\Prepar3d.EXE");
         // A folder under the executable's name fails the check, so the executable must be a file.
         w.files.AddFolder("C:\\P3D\\Prepar3d.EXE");
     },
     P3DNoExecutable, "C:\\P3D\\", Untouched},
    {"executable in any case",
     [](LookupWorld& w) {
         w.files.RemoveEntry("C:\\P3D\\Prepar3d.EXE");
         // The check finds the executable whatever the case of its name.
         w.files.AddFile("C:\\P3D\\PREPAR3D.exe");
     },
     P3DFound, "C:\\P3D\\", "C:\\ProgramData\\"},
    {"no common data folder", [](LookupWorld& w) { w.system.shellFolders.clear(); }, P3DNoProgramData, "C:\\P3D\\", ""},
    {"common data folder with its backslash", [](LookupWorld& w) { w.system.shellFolders[35] = "C:\\ProgramData\\"; },
     P3DFound, "C:\\P3D\\", "C:\\ProgramData\\"},
    {"data folder missing",
     [](LookupWorld& w) { w.files.RemoveEntry("C:\\ProgramData\\Lockheed Martin\\Prepar3D V4"); }, P3DNoDataFolder,
     "C:\\P3D\\", "C:\\ProgramData\\"},
    {"ALT without world scenery", [](LookupWorld& w) { w.files.AddFolder("C:\\Addon\\ALT"); }, P3DNoWorldScenery,
     "C:\\P3D\\", "C:\\ProgramData\\"},
    {"ALT with world scenery",
     [](LookupWorld& w) {
         w.files.AddFolder("C:\\Addon\\ALT");
         // The world scenery folder is found whatever the case of its parts.
         w.files.AddFolder("C:\\P3D\\SCENERY\\world\\Scenery");
     },
     P3DFound, "C:\\P3D\\", "C:\\ProgramData\\"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LookupTest, ::testing::ValuesIn(lookupCases), CaseName());

TEST(LookupTest, EachCallStartsAfreshAndShowsNothing) {
    LookupWorld world;
    ASSERT_EQ(CheckSimulatorInstall(world.main), P3DFound);
    world.files.RemoveEntry("C:\\P3D\\Prepar3d.EXE");
    EXPECT_EQ(CheckSimulatorInstall(world.main), P3DNoExecutable);
    world.SetSetupPath(RegistryValue{});
    // A missing setup value clears SimPath, but ProgramDataPath keeps its earlier value because
    // that step is never reached; no failure shows a box.
    EXPECT_EQ(CheckSimulatorInstall(world.main), P3DNoSetupPath);
    EXPECT_EQ(world.main.SimPath, "");
    EXPECT_EQ(world.main.ProgramDataPath, "C:\\ProgramData\\");  // from the first call
    EXPECT_TRUE(world.dialogs.shown.empty());
}

}  // namespace
}  // namespace setvora::testing
