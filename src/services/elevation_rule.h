#pragma once
// When a restart through the shell's "runas" verb can give the program
// administrator rights.

#include <cstdint>
#include <optional>

namespace setvora {

// Whether the restarted program would run elevated: only when the process is
// not elevated already and User Account Control is on, so that the prompt
// (consent or credentials) can raise it. `tokenElevated` is empty when the
// token cannot be asked; `enableLua` is the system's EnableLUA number, empty
// when it is not set, which Windows takes as on. Everywhere else a restart
// would lack the rights again and start itself without end.
bool RestartCanElevate(std::optional<bool> tokenElevated, std::optional<std::uint32_t> enableLua);

}  // namespace setvora
