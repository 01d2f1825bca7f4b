#pragma once
// Finds the simulator's install folder and data folder and checks every piece
// of the installation that the program later touches.

#include <cstdint>

#include "state/main_state.h"

namespace setvora {

// The first missing piece as a P3Derror code (P3DFound when none is missing).
// Sets SimPath on every call and ProgramDataPath once the executable is found,
// each ending in a backslash. Shows nothing.
std::int16_t CheckSimulatorInstall(Main& main);

}  // namespace setvora
