#pragma once
// Reads the add-on's entry in the simulator's add-on list (Add-ons.cfg).

#include <cstdint>

#include "state/main_state.h"

namespace setvora {

// The AddonStatus that the list gives (addon_status.h). Sets AddonTitle to the
// entry's title when the list names the program folder, else to the title the
// registration sends. A list that cannot be opened or read is closed, reported
// in an error box and gives AddonUnknown.
std::int32_t ReadAddonStatus(Main& main);

}  // namespace setvora
