#pragma once
// The window's Load event: the start-up sequence, from arranging the controls
// to the running state (tag "RUN"). It ends the program instead beside a
// running simulator, after asking for its own elevated restart, without
// rights that such a restart could give, on an installation error and after
// "DEACTIVATE" on the command line.

#include "state/main_state.h"

namespace setvora {

void LoadMain(Main& main);

}  // namespace setvora
