// The keyboard focus follows the layout's tab order over the controls that can
// take it: check boxes and picture buttons that are visible and enabled.

#include "window/win32/main_window.h"

namespace setvora {

bool MainWindow::CanTakeFocus(Control control) const {
    const ControlKind kind = layout_[control].kind;
    if (kind != ControlKind::CheckBox && kind != ControlKind::PictureButton) return false;
    HWND handle = ControlHandle(control);
    return IsWindowVisible(handle) && IsWindowEnabled(handle);
}

// Focuses the next control that can take the focus after place `from`, going
// forward (step 1) or backward (step -1) round the order.
void MainWindow::MoveFocus(int from, int step) {
    const auto& order = layout_.TabOrder();
    const int count = static_cast<int>(order.size());
    int place = from;
    for (int tried = 0; tried < count; ++tried) {
        place = (place + step + count) % count;
        if (CanTakeFocus(order[static_cast<std::size_t>(place)])) {
            SetFocus(ControlHandle(order[static_cast<std::size_t>(place)]));
            return;
        }
    }
}

void MainWindow::FocusFirstControl() { MoveFocus(-1, 1); }

bool MainWindow::TranslateKeyboard(MSG& message) {
    if (!IsWindow(window_) || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        const int step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
        const ControlDesign* focused = DesignAt(GetFocus());
        const int count = static_cast<int>(layout_.TabOrder().size());
        MoveFocus(focused ? layout_.TabIndex(focused->control) : (step > 0 ? -1 : count), step);
        // Keyboard use shows the focus rectangles from now on.
        SendMessageA(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return true;
    }
    return IsDialogMessageA(window_, &message) != FALSE;
}

}  // namespace setvora
