/*
 * Finds a window's DPI and the outer window size for a given client size. The per-DPI user32
 * functions are used where the running system exports them, with a fallback to the screen's DPI
 * and to the adjustment that ignores DPI. Each function is looked up by name once and kept in a
 * function-local static.
 */
#include "window/win32/dpi.h"

namespace setvora {

namespace {

template <typename Function>
Function UserFunction(const char* name) {
    // The result is null when user32 lacks the export, so every caller tests it before calling.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

}  // namespace

int WindowDpi(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = UserFunction<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow) {
        // A zero result falls through to the screen's DPI.
        if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

SIZE OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi) {
    using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = UserFunction<AdjustFunction>("AdjustWindowRectExForDpi");
    // The rectangle starts at the origin, so after adjustment its width and height alone give the
    // outer size.
    RECT rect{0, 0, client.cx, client.cy};
    if (adjustForDpi) {
        adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        // Here the frame is measured at the system DPI, and `dpi` has no effect.
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace setvora
