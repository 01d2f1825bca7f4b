#pragma once
// The window's controls as the logic sees them. The Win32 view draws them;
// tests use a fake that records what was set.

#include <string>

namespace setvora {

// Control names; arrays are told apart by an index.
enum class ControlName {
    cbAddon,
    PicBtn,
    btnDefault,
    btnManual,
    btnExit,
    picBack,
    cbSelect,
    frmButtom,
    lbTitel,
    frmSelect,
    cbOrbx,
    tbInfo,
    pbHeader,
    lbVersion,
    lbHome,
    lbButton,
    pic,
};

struct Control {
    ControlName name;
    int index = 0;
    bool operator==(const Control&) const = default;
};

enum class WindowState { Normal, Minimized, Maximized };

class MainView {
public:
    virtual ~MainView() = default;

    // Window size, panel places, tab order and colours, before the window is shown.
    virtual void ArrangeControls() = 0;

    virtual void SetWindowCaption(const std::string& caption) = 0;
    virtual void SetCaption(Control control, const std::string& caption) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;

    // A check box's value: 0 unticked, 1 ticked. Setting it runs no click
    // handling; the logic routes every change through its own click handler.
    virtual int CheckValue(Control box) = 0;
    virtual void SetCheckValue(Control box, int value) = 0;

    // Gives `target` the picture that `source` holds: the preview box one of
    // the images pic(N), the register button one of PicBtn(0) and PicBtn(1).
    virtual void SetPicture(Control target, Control source) = 0;

    virtual void ShowWindow() = 0;
    // Closes the window through its close handling.
    virtual void CloseWindow() = 0;
    virtual WindowState GetWindowState() = 0;
    virtual void SetWindowState(WindowState state) = 0;
};

}  // namespace setvora
