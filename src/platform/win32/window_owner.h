#pragma once
// The main window's handle once it is shown: message boxes and the wait for a
// started program are owned by it from then on; before, they stand alone.

#include <windows.h>

namespace setvora {

struct WindowOwner {
    HWND handle = nullptr;
};

}  // namespace setvora
