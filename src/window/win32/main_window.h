#pragma once
// The window MAIN on Win32: every control of the layout as a real Windows
// control (check boxes are check-box buttons, labels and headings are static
// controls with their captions, picture buttons are buttons named by their
// caption), painted in the layout's colours and fonts and scaled to the
// window's DPI. It raises the controls' events on a MainEvents, one handler at
// a time: an event that arrives while a handler runs is handled after it.

#include <windows.h>

#include <exception>
#include <optional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/window_owner.h"
#include "state/main_view.h"
#include "window/handler_queue.h"
#include "window/layout.h"
#include "window/win32/dpi.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/main_events.h"
#include "window/win32/picture_cache.h"

namespace setvora {

// Fixed single border, a minimise box and no maximise box.
inline constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
inline constexpr DWORD kMainExStyle = WS_EX_CONTROLPARENT;

class MainWindow final : public MainView {
public:
    // Creates the window hidden, with its controls as designed. `pictures`
    // replaces the pictures of the program's resources.
    MainWindow(HINSTANCE instance, WindowOwner& owner, PictureSource pictures = {});
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void SetEvents(MainEvents* events) { events_ = events; }
    HWND Handle() const { return window_; }
    HWND ControlHandle(Control control) const;
    int Dpi() const { return dpi_; }

    // Raises the Load event: start-up runs as the window's first handler.
    void Load();
    // One message of the message loop: Tab and Shift+Tab follow the tab
    // order, the other dialog keys work as in a dialog. A handler's exception
    // is kept out of the window procedure and thrown again from here.
    void ProcessMessage(MSG& message);
    // Runs the message loop until the window has been destroyed.
    int RunMessageLoop();
    void RethrowPendingException();

    void ArrangeControls() override;
    void SetWindowCaption(const std::string& caption) override;
    void SetCaption(Control control, const std::string& caption) override;
    void SetVisible(Control control, bool visible) override;
    int CheckValue(Control box) override;
    void SetCheckValue(Control box, int value) override;
    void SetPicture(Control target, Control source) override;
    void ShowWindow() override;
    void CloseWindow() override;
    WindowState GetWindowState() override;
    void SetWindowState(WindowState state) override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                         DWORD_PTR self);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandlePanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleSharedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Raise holds the event while another handler runs; Call runs it at once.
    template <typename Handler>
    void Raise(Handler handler);
    template <typename Handler>
    void Call(Handler handler);
    // Destroys the window without its close handling: no events, no quit message.
    void DestroyQuietly();

    // control_windows.cpp: creating the controls and placing them at the DPI.
    void CreateControls();
    void CreateTooltips();
    void ApplyLayout(const RECT* suggested = nullptr);
    void PlaceWindow(const RECT* suggested);
    void LoadIcons();
    void OrderControls();
    HFONT FontFor(const Font& font);
    std::size_t Position(Control control) const;
    const ControlDesign* DesignAt(HWND handle) const;  // none for a window not of the layout

    // control_painting.cpp
    void PaintPanel(HWND panel, HDC dc);
    void PaintSurface(HDC dc, std::optional<ControlName> container, POINT origin, const RECT& area);
    void DrawLabel(const DRAWITEMSTRUCT& item);
    void DrawPictureButton(const DRAWITEMSTRUCT& item);
    LRESULT ControlColours(HDC dc, HWND control);
    HBRUSH Brush(Colour colour);
    const Picture* PictureOf(Control control, bool masked);

    // keyboard_navigation.cpp
    bool TranslateKeyboard(MSG& message);
    bool CanTakeFocus(Control control) const;
    void MoveFocus(int from, int step);
    void FocusFirstControl();

    void OnCommand(Control control, int code);
    void OnDpiChanged(int dpi, const RECT* suggested);

    HINSTANCE instance_;
    WindowOwner& owner_;
    MainEvents* events_ = nullptr;
    HWND window_ = nullptr;
    Layout layout_;
    std::vector<HWND> handles_;                    // one per control of the layout, in its order
    std::vector<RECT> placed_;                     // per control: the place last given, in pixels
    std::vector<HFONT> fontsGiven_;                // per control: the font last given
    std::map<std::pair<int, int>, int> pictures_;  // control -> resource of the picture it shows
    PictureCache pictureCache_;
    std::map<std::string, UniqueFont> fonts_;
    std::map<std::uint32_t, UniqueBrush> brushes_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    int iconDpi_ = 0;  // the DPI the icons were loaded for
    HWND tooltip_ = nullptr;
    HWND lastFocus_ = nullptr;
    int dpi_ = kDesignDpi;
    bool closing_ = false;
    HandlerQueue handlers_;
    std::exception_ptr pending_;
};

}  // namespace setvora
