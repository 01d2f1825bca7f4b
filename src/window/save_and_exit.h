#pragma once
// Save + Exit, the Click event of btnExit, also run by the close-time question:
// switches the seasonal variant files and the option files into the states the
// boxes ask for, brings the altitude-correction files in line and ends the
// program.

#include "state/main_state.h"

namespace setvora {

// Ends the program. Returns only when a variant's counterpart is missing:
// then no option file is switched and the window has been closed.
void SaveAndExit(Main& main);

}  // namespace setvora
