#pragma once
// Dots per inch of the window, and the sizes that follow from them. The
// functions for a window's own DPI exist from Windows 10 on; older systems
// get the screen's DPI.

#include <windows.h>

namespace setvora {

inline constexpr int kDesignDpi = 96;

int WindowDpi(HWND window);

// Twips (1/1440 inch) to pixels at the given DPI.
inline int TwipsToPixels(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }
// Pixels designed for 96 DPI to pixels at the given DPI.
inline int ScaleToDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, kDesignDpi); }

// The outer size of a window with this client area, frame and title bar.
SIZE OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi);

}  // namespace setvora
