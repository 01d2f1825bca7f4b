#include "window/win32/main_window.h"

#include <commctrl.h>

#include <stdexcept>

#include "window/win32/dpi.h"

namespace setvora {

namespace {

constexpr char kMainClass[] = "SetvoraMain";
constexpr char kPanelClass[] = "SetvoraPanel";

void RegisterClasses(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    if (GetClassInfoExA(instance, kMainClass, &windowClass)) return;
    windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPanelClass;
    RegisterClassExA(&windowClass);
    windowClass.lpszClassName = kMainClass;
    RegisterClassExA(&windowClass);
}

std::pair<int, int> Key(Control control) { return {static_cast<int>(control.name), control.index}; }

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, WindowOwner& owner, PictureSource pictures)
    : instance_(instance),
      owner_(owner),
      layout_(DesignLayout()),
      pictureCache_(pictures ? std::move(pictures) : ResourcePictures(instance)) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterClasses(instance, WindowProcedure);
    window_ = CreateWindowExA(kMainExStyle, kMainClass, "", kMainStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                              nullptr, instance, this);
    if (!window_) throw std::runtime_error("the window cannot be created");
    try {
        dpi_ = WindowDpi(window_);
        CreateControls();
        CreateTooltips();
        ApplyLayout();
    } catch (...) {
        // No destructor runs for an object left half made: its window must not
        // outlive it, or the next message would reach a destroyed object.
        DestroyQuietly();
        throw;
    }
}

MainWindow::~MainWindow() { DestroyQuietly(); }

void MainWindow::DestroyQuietly() {
    if (!IsWindow(window_)) return;
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    if (owner_.handle == window_) owner_.handle = nullptr;
    DestroyWindow(window_);  // and the tooltip that it owns
}

HWND MainWindow::ControlHandle(Control control) const { return handles_.at(Position(control)); }

template <typename Handler>
void MainWindow::Raise(Handler handler) {
    handlers_.Run([this, handler] {
        if (IsWindow(window_)) Call(handler);  // an event held while the window closed is dropped
    });
}

template <typename Handler>
void MainWindow::Call(Handler handler) {
    if (!events_) return;
    try {
        handler(*events_);
    } catch (...) {
        if (!pending_) pending_ = std::current_exception();
    }
}

void MainWindow::Load() {
    Raise([](MainEvents& events) { events.Load(); });
}

void MainWindow::ProcessMessage(MSG& message) {
    if (!TranslateKeyboard(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    RethrowPendingException();
}

int MainWindow::RunMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) ProcessMessage(message);
    return static_cast<int>(message.wParam);
}

void MainWindow::RethrowPendingException() {
    if (pending_) std::rethrow_exception(std::exchange(pending_, nullptr));
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    try {
        return window == self->window_ ? self->HandleMessage(window, message, wParam, lParam)
                                       : self->HandlePanelMessage(window, message, wParam, lParam);
    } catch (...) {
        // Painting or placing failed (the system refused a bitmap, a font or
        // memory): the window goes on without what could not be drawn.
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                          DWORD_PTR self) {
    if (message == WM_MOUSEMOVE) {
        const int boxIndex = static_cast<int>(index);
        try {
            reinterpret_cast<MainWindow*>(self)->Raise(
                [boxIndex](MainEvents& events) { events.SelectBoxMouseMove(boxIndex); });
        } catch (...) {
            // No memory to hold the event: the pointer's move is not shown.
        }
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

// Messages that the controls send to their container, wherever it lies.
bool MainWindow::HandleSharedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (const ControlDesign* design = DesignAt(reinterpret_cast<HWND>(lParam))) {
                OnCommand(design->control, HIWORD(wParam));
            }
            result = 0;
            return true;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType == ODT_BUTTON)
                DrawPictureButton(item);
            else
                DrawLabel(item);
            result = TRUE;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            result = ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            return true;
        default:
            return false;
    }
}

LRESULT MainWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleSharedMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(window, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, Brush(layout_.windowBack));
            return TRUE;
        }
        case WM_SIZE:
            Raise([](MainEvents& events) { events.Resize(); });
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                lastFocus_ = GetFocus();
            } else if (lastFocus_ && IsWindow(lastFocus_)) {
                SetFocus(lastFocus_);
            }
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // A close request from outside waits for a running handler to end.
            // One that cannot be held (out of memory) is dropped: the default
            // processing would destroy the window under that handler, without
            // the close-time question.
            try {
                handlers_.Run([this] { CloseWindow(); });
            } catch (...) {
            }
            return 0;
        case WM_DESTROY:
            if (owner_.handle == window) owner_.handle = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT MainWindow::HandlePanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleSharedMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_ERASEBKGND:
            return TRUE;  // WM_PAINT covers the whole panel
        case WM_PAINT: {
            const PaintScope paint(panel);
            PaintPanel(panel, paint.Dc());
            return 0;
        }
        case WM_PRINTCLIENT:
            PaintPanel(panel, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_MOUSEMOVE:
            if (panel == ControlHandle({ControlName::picBack, 0})) {
                Raise([](MainEvents& events) { events.PreviewMouseMove(); });
            }
            return 0;
        default:
            return DefWindowProcA(panel, message, wParam, lParam);
    }
}

void MainWindow::OnCommand(Control control, int code) {
    if (code != BN_CLICKED) return;  // STN_CLICKED has the same value
    Raise([control](MainEvents& events) {
        switch (control.name) {
            case ControlName::cbAddon:
                events.AddonButtonClick();
                break;
            case ControlName::btnDefault:
                events.DefaultButtonClick();
                break;
            case ControlName::btnManual:
                events.ManualButtonClick();
                break;
            case ControlName::btnExit:
                events.ExitButtonClick();
                break;
            case ControlName::cbSelect:
                events.SelectBoxClick(control.index);
                break;
            case ControlName::cbOrbx:
                events.OrbxBoxClick();
                break;
            case ControlName::lbHome:
                events.HomeLinkClick(control.index);
                break;
            case ControlName::lbVersion:
                events.VersionLabelClick();
                break;
            default:
                break;
        }
    });
}

void MainWindow::OnDpiChanged(int dpi, const RECT* suggested) {
    dpi_ = dpi;
    fonts_.clear();  // ApplyLayout gives every control its font at the new DPI
    ApplyLayout(suggested);
}

void MainWindow::ArrangeControls() {
    setvora::ArrangeControls(layout_);
    ApplyLayout();
}

void MainWindow::SetWindowCaption(const std::string& caption) { SetWindowTextA(window_, caption.c_str()); }

void MainWindow::SetCaption(Control control, const std::string& caption) {
    layout_[control].caption = caption;
    HWND handle = ControlHandle(control);
    SetWindowTextA(handle, caption.c_str());
    InvalidateRect(handle, nullptr, TRUE);
    // The picture button beside a caption carries it as its name.
    for (const auto& [button, label] : {std::pair{ControlName::cbAddon, 0},
                                        {ControlName::btnDefault, 1},
                                        {ControlName::btnManual, 2},
                                        {ControlName::btnExit, 3}}) {
        if (control == Control{ControlName::lbButton, label}) {
            SetWindowTextA(ControlHandle({button, 0}), caption.c_str());
        }
    }
}

void MainWindow::SetVisible(Control control, bool visible) {
    layout_[control].visible = visible;
    ::ShowWindow(ControlHandle(control), visible ? SW_SHOWNA : SW_HIDE);
}

int MainWindow::CheckValue(Control box) {
    return SendMessageA(ControlHandle(box), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void MainWindow::SetCheckValue(Control box, int value) {
    SendMessageA(ControlHandle(box), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void MainWindow::SetPicture(Control target, Control source) {
    const auto it = pictures_.find(Key(source));
    if (it == pictures_.end()) {
        pictures_.erase(Key(target));
    } else {
        pictures_[Key(target)] = it->second;
    }
    // The preview box is named after what it shows, for screen readers and UI automation.
    if (target == Control{ControlName::picBack, 0} && source.name == ControlName::pic) {
        const std::string name =
            source.index == 0 ? "Overview" : "Preview: " + layout_[{ControlName::cbSelect, source.index}].caption;
        SetWindowTextA(ControlHandle(target), name.c_str());
    }
    InvalidateRect(ControlHandle(target), nullptr, FALSE);
}

// No forced paint here: the message loop, or the message box that start-up
// shows next, paints the window, once, in the state start-up left it in.
void MainWindow::ShowWindow() {
    owner_.handle = window_;
    ::ShowWindow(window_, SW_SHOW);
    FocusFirstControl();
}

// The logic closes the window from inside its own handler (Save + Exit after a
// missing file), so the close handling runs at once, not after that handler.
void MainWindow::CloseWindow() {
    // The close handling is already running, or the window has gone while a
    // close request was held.
    if (closing_ || !IsWindow(window_)) return;
    closing_ = true;
    Call([](MainEvents& events) { events.Unload(); });
    DestroyWindow(window_);
}

WindowState MainWindow::GetWindowState() {
    if (IsIconic(window_)) return WindowState::Minimized;
    if (IsZoomed(window_)) return WindowState::Maximized;
    return WindowState::Normal;
}

void MainWindow::SetWindowState(WindowState state) {
    switch (state) {
        case WindowState::Normal:
            ::ShowWindow(window_, SW_RESTORE);
            break;
        case WindowState::Minimized:
            ::ShowWindow(window_, SW_MINIMIZE);
            break;
        case WindowState::Maximized:
            ::ShowWindow(window_, SW_MAXIMIZE);
            break;
    }
}

}  // namespace setvora
