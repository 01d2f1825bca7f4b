#pragma once
// Keeps the simulator's copies of the add-on's altitude-correction files in
// line with the registration: copied while the entry is registered and active,
// deleted otherwise.

#include <string>

#include "state/main_state.h"

namespace setvora {

// `filter` empty copies every file; otherwise only names containing it are
// copied and the others deleted. `removeAll` deletes whatever AddonStatus says.
// False when the ALT folder holds no altitude-correction file.
bool SyncAltitudeFiles(Main& main, const std::string& filter, bool removeAll);

}  // namespace setvora
