#pragma once
// The process environment routines of ConfigFunctions: administrator rights,
// elevation and User Account Control, running processes and shell special
// folders.

#include <cstdint>
#include <optional>
#include <string>

namespace setvora::ConfigFunctions {

// Whether the service control manager opens with generic read, write and
// execute access: the sign of administrator rights.
bool HasAdminRights();

// Whether the process's token is elevated; empty when the token cannot be asked.
std::optional<bool> IsTokenElevated();

// The system's User Account Control switch, the number EnableLUA of the
// machine's system policies (0 is off); empty when it is not set as a number.
std::optional<std::uint32_t> UserAccountControlSetting();

// Whether a process of this image name runs, the name compared in any case.
// Asks WMI; when WMI cannot be reached or its query fails, the process list
// itself, so that a broken WMI never lets the tool run beside the simulator.
bool IsProcessRunning(const std::string& processName);

// The two ways of asking: empty when the answer could not be had.
std::optional<bool> QueryProcessThroughWmi(const std::string& processName);
std::optional<bool> FindProcessInSnapshot(const std::string& processName);

// The path of a shell special folder (CSIDL) as the shell gives it, or "".
std::string GetShellFolderPath(std::int32_t csidl);

}  // namespace setvora::ConfigFunctions
