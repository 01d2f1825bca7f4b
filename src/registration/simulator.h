#pragma once
// What the program relies on from Prepar3D v4: where it is registered, the
// names of its files and folders, and the codes of the installation lookup.

#include <cstdint>

namespace setvora {

// P3Derror: the first piece of the installation that the lookup misses.
constexpr std::int16_t P3DFound = 0;
constexpr std::int16_t P3DNoSetupPath = 1;      // no usable "SetupPath" in the registry
constexpr std::int16_t P3DNoInstallFolder = 2;  // the folder it names does not exist
constexpr std::int16_t P3DNoExecutable = 3;     // no "Prepar3d.EXE" in that folder
constexpr std::int16_t P3DNoProgramData = 4;    // the shell gives no common application data folder
constexpr std::int16_t P3DNoDataFolder = 5;     // no "Lockheed Martin\Prepar3D V4" under it
constexpr std::int16_t P3DNoWorldScenery = 6;   // an ALT folder but no "Scenery\World\Scenery"

inline constexpr char SimulatorRegistryKey[] = "SOFTWARE\\Lockheed Martin\\Prepar3D v4";
inline constexpr char SetupPathValue[] = "SetupPath";
// KEY_READ with KEY_WOW64_64KEY: the 64-bit view whatever the width of this process.
constexpr std::uint32_t SetupPathAccessMask = 0x20119;
constexpr std::int32_t CommonAppDataFolder = 35;  // CSIDL_COMMON_APPDATA

inline constexpr char SimulatorExecutable[] = "Prepar3d.EXE";
inline constexpr char SimulatorDataFolder[] = "Lockheed Martin\\Prepar3D V4";
inline constexpr char AddonListFile[] = "Lockheed Martin\\Prepar3D V4\\Add-ons.cfg";

// The title the registration sends, and AddonTitle before the list names another.
inline constexpr char RegisteredTitle[] = "Norvanta-Brevaldt Halvesk";

}  // namespace setvora
