/*
 * Checks the simulator's installation in a fixed order and returns the code of the first missing
 * piece. Each check asks FirstMatch for directory entries, so a path counts as present when the
 * listing finds anything. SimPath and ProgramDataPath are stored on main as soon as they are read,
 * so they keep their values even when a later check fails.
 */
#include "registration/simulator_lookup.h"

#include <string>

#include "platform/file_pattern.h"
#include "platform/upper_case_table.h"
#include "registration/simulator.h"

namespace setvora {
namespace {

// EndsInBackslash decides with the ANSI code page table, so the paths below can be joined by plain
// concatenation.
void EndWithBackslash(std::string& path, const UpperCaseTable& codePage) {
    if (!EndsInBackslash(path, codePage)) path += '\\';
}

// True when FirstMatch finds at least one entry for the path; includeFolders is passed on to it.
bool Exists(FileSystem& files, const std::string& path, bool includeFolders) {
    return !FirstMatch(files, path, includeFolders).empty();
}

}  // namespace

std::int16_t CheckSimulatorInstall(Main& main) {
    Platform& platform = main.platform;
    FileSystem& files = platform.files;
    const UpperCaseTable& codePage = platform.system.AnsiUpperCase();

    // Spaces around the registry text are cut, so a value that yields empty text stops at
    // P3DNoSetupPath.
    main.SimPath = TrimSpaces(RegistryValueText(platform.registry.ReadRegistryValue(
        HKeyLocalMachine, SimulatorRegistryKey, SetupPathValue, SetupPathAccessMask)));
    if (main.SimPath.empty()) return P3DNoSetupPath;
    EndWithBackslash(main.SimPath, codePage);
    // The path ends in a backslash, so this lists the folder's own entries.
    if (!Exists(files, main.SimPath, true)) return P3DNoInstallFolder;
    if (!Exists(files, main.SimPath + SimulatorExecutable, false)) return P3DNoExecutable;

    main.ProgramDataPath = platform.system.GetShellFolderPath(CommonAppDataFolder);
    if (main.ProgramDataPath.empty()) return P3DNoProgramData;
    EndWithBackslash(main.ProgramDataPath, codePage);
    if (!Exists(files, main.ProgramDataPath + SimulatorDataFolder, true)) return P3DNoDataFolder;

    // The world scenery folder only matters when there are altitude files to put there.
    if (!Exists(files, main.ProgramFolder() + "\\ALT", true)) return P3DFound;
    // Reached only when the program folder has an ALT folder.
    return Exists(files, main.SimPath + "Scenery\\World\\Scenery", true) ? P3DFound : P3DNoWorldScenery;
}

}  // namespace setvora
