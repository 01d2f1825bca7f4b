// Painting the window's own controls: panels with their colour and picture,
// transparent labels, picture buttons, and the colours of check boxes and
// headings.

#include "window/win32/control_painting.h"

#include "window/win32/dpi.h"
#include "window/win32/main_window.h"

namespace setvora {

namespace {

COLORREF ColourRef(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

UINT AlignFlags(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return DT_CENTER;
        case TextAlign::Right:
            return DT_RIGHT;
        case TextAlign::Left:
            break;
    }
    return DT_LEFT;
}

}  // namespace

void PaintPictureButton(HDC dc, const RECT& rect, const Picture* picture, Colour back, bool pressed, bool focused) {
    SetBkColor(dc, ColourRef(back));
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    if (picture) {
        const int shift = pressed ? 1 : 0;
        DrawPicture(dc, *picture, rect.left + (rect.right - rect.left - picture->Width()) / 2 + shift,
                    rect.top + (rect.bottom - rect.top - picture->Height()) / 2 + shift);
    }
    if (focused) {
        RECT focus = rect;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

HBRUSH MainWindow::Brush(Colour colour) {
    const std::uint32_t key = ColourRef(colour);
    UniqueBrush& brush = brushes_[key];
    if (!brush) brush = UniqueBrush(CreateSolidBrush(key));
    return brush.Get();
}

// None when the control shows no picture, or when the system refuses the
// memory for it: the control is then drawn without its picture.
const Picture* MainWindow::PictureOf(Control control, bool masked) {
    const auto it = pictures_.find({static_cast<int>(control.name), control.index});
    if (it == pictures_.end()) return nullptr;
    try {
        return pictureCache_.Get(it->second, masked, dpi_);
    } catch (...) {
        return nullptr;
    }
}

// Paints what a container shows (its colour, then its picture from the
// top-left corner, cut at its edges) into `area`; `origin` is the point of the
// container that lies at the device context's (0, 0).
void MainWindow::PaintSurface(HDC dc, std::optional<ControlName> container, POINT origin, const RECT& area) {
    if (!container) {
        FillRect(dc, &area, Brush(layout_.windowBack));
        return;
    }
    const Control control{*container, 0};
    FillRect(dc, &area, Brush(layout_[control].back));
    if (const Picture* picture = PictureOf(control, false)) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        DrawPicture(dc, *picture, -origin.x, -origin.y);
        RestoreDC(dc, saved);
    }
}

void MainWindow::PaintPanel(HWND panel, HDC dc) {
    if (const ControlDesign* design = DesignAt(panel)) {
        RECT client;
        GetClientRect(panel, &client);
        PaintSurface(dc, design->control.name, {0, 0}, client);
    }
}

// A transparent label: what lies beneath it, then its text.
void MainWindow::DrawLabel(const DRAWITEMSTRUCT& item) {
    const ControlDesign* design = DesignAt(item.hwndItem);
    if (!design) return;
    RECT place;
    GetWindowRect(item.hwndItem, &place);
    MapWindowPoints(nullptr, GetParent(item.hwndItem), reinterpret_cast<POINT*>(&place), 2);
    PaintSurface(item.hDC, design->container, {place.left, place.top}, item.rcItem);

    SelectedObject font(item.hDC, FontFor(design->font));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, ColourRef(design->fore));
    RECT text = item.rcItem;
    DrawTextA(item.hDC, design->caption.c_str(), -1, &text, AlignFlags(design->align) | DT_WORDBREAK | DT_NOPREFIX);
}

void MainWindow::DrawPictureButton(const DRAWITEMSTRUCT& item) {
    const ControlDesign* design = DesignAt(item.hwndItem);
    if (!design) return;
    const bool focused = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
    PaintPictureButton(item.hDC, item.rcItem, PictureOf(design->control, true), design->back,
                       item.itemState & ODS_SELECTED, focused);
}

// Check boxes and headings draw themselves in the colours given here.
LRESULT MainWindow::ControlColours(HDC dc, HWND control) {
    const ControlDesign* design = DesignAt(control);
    if (!design) return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    SetTextColor(dc, ColourRef(design->fore));
    SetBkColor(dc, ColourRef(design->back));
    SetBkMode(dc, OPAQUE);
    return reinterpret_cast<LRESULT>(Brush(design->back));
}

}  // namespace setvora
