#include "registration/simulator_lookup.h"

#include <windows.h>

#include <functional>

#include "registration/simulator.h"
#include "standin_world.h"

namespace setvora::testing {
namespace {

TEST(WindowsLookupTest, FindsTheStandinInstallation) {
    StandinWorld world;
    EXPECT_EQ(CheckSimulatorInstall(world.main), P3DFound);
    EXPECT_EQ(world.main.SimPath, world.installation.InstallFolder());
    EXPECT_EQ(world.main.ProgramDataPath, "C:\\ProgramData\\");
}

struct BrokenInstallation {
    const char* what;
    StandinParts parts;
    std::function<void(StandinInstallation&)> arrange;
    // The code CheckSimulatorInstall must return for this installation.
    std::int16_t code;
    const char* simPath = nullptr;  // none: the install folder
};

// Drops the last character, the trailing backslash that InstallFolder ends with.
std::string Unslashed(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

TEST(WindowsLookupTest, ReportsEachMissingPiece) {
    // Builds the default parts with just the one named bool member switched off.
    const auto without = [](bool StandinParts::*part) {
        StandinParts parts;
        parts.*part = false;
        return parts;
    };
    StandinParts noAlt;
    noAlt.altitudeFiles.clear();
    noAlt.worldScenery = false;
    const auto nothing = [](StandinInstallation&) {};

    // The cases show the following. Surrounding blanks are trimmed and a missing backslash is
    // added. Expandable and multi-string values count as no setup path and leave SimPath empty. A
    // DWORD of 4 becomes the folder "4\", which then fails the folder check. A missing world
    // scenery folder together with missing ALT files, or a missing add-on list, still counts as
    // found.
    const BrokenInstallation cases[] = {
        {"blanks around a value without its backslash",
         {},
         [](StandinInstallation& s) { s.SetSetupPath("  " + Unslashed(s.InstallFolder()) + "  "); },
         P3DFound},
        {"no value", without(&StandinParts::setupPath), nothing, P3DNoSetupPath, ""},
        {"blanks only", {}, [](StandinInstallation& s) { s.SetSetupPath("   "); }, P3DNoSetupPath, ""},
        {"an expandable text",
         {},
         [](StandinInstallation& s) { s.SetSetupPath(s.InstallFolder(), REG_EXPAND_SZ); },
         P3DNoSetupPath,
         ""},
        {"a list of texts",
         {},
         [](StandinInstallation& s) { s.SetSetupPath(s.InstallFolder() + '\0', REG_MULTI_SZ); },
         P3DNoSetupPath,
         ""},
        {"a number", {}, [](StandinInstallation& s) { s.SetSetupPathNumber(4); }, P3DNoInstallFolder, "4\\"},
        {"no install folder", without(&StandinParts::installFolder), nothing, P3DNoInstallFolder},
        {"no executable", without(&StandinParts::executable), nothing, P3DNoExecutable},
        {"no data folder", without(&StandinParts::dataFolder), nothing, P3DNoDataFolder},
        {"no world scenery", without(&StandinParts::worldScenery), nothing, P3DNoWorldScenery},
        {"no world scenery and no ALT", noAlt, nothing, P3DFound},
        {"no add-on list", without(&StandinParts::addonList), nothing, P3DFound},
    };
    for (const BrokenInstallation& broken : cases) {
        StandinWorld world(broken.parts);
        broken.arrange(world.installation);
        EXPECT_EQ(CheckSimulatorInstall(world.main), broken.code) << broken.what;
        // A null simPath in the case means the install folder is expected.
        EXPECT_EQ(world.main.SimPath, broken.simPath ? broken.simPath : world.installation.InstallFolder())
            << broken.what;
    }
}

}  // namespace
}  // namespace setvora::testing
