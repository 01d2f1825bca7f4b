// Creating the window's controls from the layout, and placing them at the
// window's DPI.

#include "window/win32/main_window.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <stdexcept>

#include "resource_ids.h"
#include "window/win32/dpi.h"

namespace setvora {

namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which dialog keys send

struct DesignedPicture {
    Control control;
    int resourceId;
};

// Six controls get fixed resources, and pic 0 to pic 8 get consecutive ids from IDR_PREVIEW_FIRST,
// so pic 3 uses IDR_PREVIEW_FIRST + 3. The preview resources therefore have to be numbered without
// gaps.
std::vector<DesignedPicture> DesignedPictures() {
    using enum ControlName;
    std::vector<DesignedPicture> pictures{
        {{pbHeader, 0}, IDR_BANNER},          {{PicBtn, 0}, IDR_BUTTON_REGISTER},
        {{PicBtn, 1}, IDR_BUTTON_DEREGISTER}, {{btnDefault, 0}, IDR_BUTTON_DEFAULT},
        {{btnManual, 0}, IDR_BUTTON_MANUAL},  {{btnExit, 0}, IDR_BUTTON_EXIT},
    };
    for (int index = 0; index <= 8; ++index) pictures.push_back({{pic, index}, IDR_PREVIEW_FIRST + index});
    return pictures;
}

struct WindowKind {
    const char* className;
    DWORD style;
    DWORD exStyle;
};

// Labels are owner-drawn so that DrawLabel can paint what lies beneath them. Frames, picture boxes
// and images all become panel windows with WS_EX_CONTROLPARENT, which lets dialog keyboard
// navigation step into the controls they hold.
WindowKind KindOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::CheckBox:
            return {"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
        case ControlKind::PictureButton:
            return {"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0};
        case ControlKind::Label:
            return {"STATIC", SS_OWNERDRAW | SS_NOTIFY, 0};
        case ControlKind::Heading:
            return {"STATIC", SS_CENTER | SS_NOPREFIX, 0};
        case ControlKind::Frame:
        case ControlKind::PictureBox:
        case ControlKind::Image:
            break;
    }
    return {"SetvoraPanel", 0, WS_EX_CONTROLPARENT};
}

// Right and bottom are converted from left plus width rather than converting the width itself. Two
// controls that meet in twips therefore meet in pixels as well, with no rounding gap between them.
RECT PixelRect(const Place& place, int dpi) {
    return {TwipsToPixels(place.left, dpi), TwipsToPixels(place.top, dpi), TwipsToPixels(place.left + place.width, dpi),
            TwipsToPixels(place.top + place.height, dpi)};
}

}  // namespace

// The result indexes both the layout's controls and handles_, which are filled in the same order.
// A control missing from the layout throws out_of_range.
std::size_t MainWindow::Position(Control control) const {
    const auto& controls = layout_.Controls();
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const ControlDesign& design) { return design.control == control; });
    if (it == controls.end()) throw std::out_of_range("the window has no such control");
    return static_cast<std::size_t>(it - controls.begin());
}

const ControlDesign* MainWindow::DesignAt(HWND handle) const {
    const auto it = std::find(handles_.begin(), handles_.end(), handle);
    // This gives null for any handle not created by CreateControls, such as the tooltip window.
    return it == handles_.end() ? nullptr : &layout_.Controls()[static_cast<std::size_t>(it - handles_.begin())];
}

void MainWindow::CreateControls() {
    const auto& controls = layout_.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& design = controls[i];
        const WindowKind kind = KindOf(design.kind);
        // Controls are created at zero size and placed by ApplyLayout. Its placed_ entries start
        // as all-zero rectangles, which matches this creation size.
        const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style | (design.visible ? WS_VISIBLE : 0) |
                            (design.enabled ? 0 : WS_DISABLED);
        HWND parent = design.container ? ControlHandle({*design.container, 0}) : window_;
        // Control i gets the id kFirstControlId + i, its index in the layout.
        HWND handle = CreateWindowExA(kind.exStyle, kind.className, design.caption.c_str(), style, 0, 0, 0, 0, parent,
                                      reinterpret_cast<HMENU>(kFirstControlId + i), instance_, this);
        // A failure throws, but the handles made before it stay in handles_.
        if (!handle) throw std::runtime_error("a control of the window cannot be created");
        handles_.push_back(handle);
        if (design.kind == ControlKind::CheckBox) {
            // Themed check boxes ignore the text colour; these are white on black.
            SetWindowTheme(handle, L"", L"");
            if (design.control.name == ControlName::cbSelect) {
                // Only the select boxes are subclassed, each with its box index as the subclass
                // id, and with this window as reference data for BoxProcedure.
                SetWindowSubclass(handle, BoxProcedure, static_cast<UINT_PTR>(design.control.index),
                                  reinterpret_cast<DWORD_PTR>(this));
            }
        }
    }
    for (const DesignedPicture& picture : DesignedPictures()) {
        pictures_[{static_cast<int>(picture.control.name), picture.control.index}] = picture.resourceId;
    }
    // The picture buttons carry the captions beside them as their names.
    SetCaption({ControlName::lbButton, 1}, layout_[{ControlName::lbButton, 1}].caption);
    SetCaption({ControlName::lbButton, 2}, layout_[{ControlName::lbButton, 2}].caption);
    SetCaption({ControlName::lbButton, 3}, layout_[{ControlName::lbButton, 3}].caption);
}

void MainWindow::CreateTooltips() {
    tooltip_ =
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    for (const ControlDesign& design : layout_.Controls()) {
        if (design.tooltip.empty()) continue;
        TTTOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        // With TTF_IDISHWND, uId is the control's handle, and TTF_SUBCLASS lets the tooltip follow
        // that control's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(ControlHandle(design.control));
        // The text points into the layout's own string, so that string must outlive the tooltip.
        tool.lpszText = const_cast<char*>(design.tooltip.c_str());
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

HFONT MainWindow::FontFor(const Font& font) {
    // Nine points bold, which is 900 hundredths, gives a key ending in "/900b". Each face, size
    // and weight gets one font, shared by every control that asks for it.
    const std::string key =
        std::string(font.face) + "/" + std::to_string(font.hundredthsOfPoint) + (font.bold ? "b" : "");
    UniqueFont& cached = fonts_[key];
    if (!cached) {
        // A negative height asks for the character height: 900 hundredths at 96 dpi gives 900 × 96
        // / 7200 = 12 pixels.
        cached = UniqueFont(CreateFontA(-MulDiv(font.hundredthsOfPoint, dpi_, 7200), 0, 0, 0,
                                        font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                        DEFAULT_PITCH | FF_SWISS, font.face));
    }
    return cached.Get();
}

// Start-up applies the layout twice (as designed, then as arranged), so only
// what changed since the last pass is handed to the controls.
void MainWindow::ApplyLayout(const RECT* suggested) {
    const auto& controls = layout_.Controls();
    // Resizing keeps the entries of an earlier pass for comparison; new entries start zeroed, and
    // a null font.
    placed_.resize(controls.size());
    fontsGiven_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const RECT rect = PixelRect(controls[i].place, dpi_);
        if (!EqualRect(&rect, &placed_[i])) {
            SetWindowPos(handles_[i], nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            placed_[i] = rect;
        }
        const HFONT font = FontFor(controls[i].font);
        if (font != fontsGiven_[i]) {
            SendMessageA(handles_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            fontsGiven_[i] = font;
        }
    }
    OrderControls();
    // Icons are loaded again only when the window's dpi differs from the dpi they were made for.
    if (iconDpi_ != dpi_) LoadIcons();
    PlaceWindow(suggested);
    // The whole window and every child are invalidated and erased, so pictures and labels repaint
    // at their new places.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::LoadIcons() {
    bigIcon_ = UniqueIcon(static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_SETVORA), IMAGE_ICON,
                                                        ScaleToDpi(32, dpi_), ScaleToDpi(32, dpi_), 0)));
    smallIcon_ = UniqueIcon(static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_SETVORA), IMAGE_ICON,
                                                          ScaleToDpi(16, dpi_), ScaleToDpi(16, dpi_), 0)));
    SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.Get()));
    SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.Get()));
    iconDpi_ = dpi_;
}

// The outer size less the frame it was designed for is the client area that the
// layout fills; frames differ between systems, so the client area is sized.
void MainWindow::PlaceWindow(const RECT* suggested) {
    const SIZE client{TwipsToPixels(layout_.windowWidth - kDesignFrameWidth, dpi_),
                      TwipsToPixels(layout_.windowHeight - kDesignFrameHeight, dpi_)};
    const SIZE outer = OuterSizeForClient(client, kMainStyle, kMainExStyle, dpi_);
    POINT corner{};
    if (suggested) {
        // A suggested rectangle gives only the top-left corner; the size is always computed from
        // the layout.
        corner = {suggested->left, suggested->top};
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoA(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        // This centres the window in the monitor's work area and clamps it at the work area's
        // top-left. A work area 1920 pixels wide with a 2000-pixel window gives max(0, -40) = 0,
        // so the window starts at the left edge.
        corner = {work.left + std::max(0L, (work.right - work.left - outer.cx) / 2),
                  work.top + std::max(0L, (work.bottom - work.top - outer.cy) / 2)};
    }
    SetWindowPos(window_, nullptr, corner.x, corner.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Stacks the controls in their tab order, so that dialog keys and screen
// readers meet them in that order too.
void MainWindow::OrderControls() {
    for (Control control : layout_.TabOrder()) {
        // Each control is sent to the bottom in turn, so the first in TabOrder ends highest and
        // the last lowest, which is the order that tabbing follows.
        SetWindowPos(ControlHandle(control), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

}  // namespace setvora
