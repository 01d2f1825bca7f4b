// The window's controls as Windows sees them: classes, styles, captions,
// places at 96 DPI, colours, and the keyboard focus cycle.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace setvora::testing {
namespace {

using enum ControlName;

// The zeroed buffer leaves an empty string if the call fails, for example for a null handle, so
// the comparison fails instead of reading leftovers.
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// GetWindowRect gives screen coordinates. Mapping both corners (the RECT read as two POINTs) from
// the screen into the parent's client area yields the place the layout assigned.
RECT PlaceInParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// typeMask picks the style bits that hold the control type. A mask of 0 with type 0 always passes,
// so only the class is checked for panels. A case with no parent means the main window itself.
struct ControlCase {
    Control control;
    const char* className;
    LONG typeMask;
    LONG type;
    const char* caption;
    std::optional<ControlName> parent;
    RECT place;
};

// Every test here lays the controls out at 96 DPI first, so the pixel places in the tables hold
// exactly.
class MainWindowTest : public ViewTest {
protected:
    void SetUp() override {
        ASSERT_EQ(window.Dpi(), 96) << "the test prefix runs at 96 DPI";
        window.ArrangeControls();
    }
};

TEST_F(MainWindowTest, ControlsAreWindowsControlsWithTheirCaptionsAndPlaces) {
    const char* defaultCaption = "Reset all to Default            (Press before install Fixes)";
    // Places are in the parent's client coordinates: the seasonal box sits at 3,15 inside the
    // selection panel, and that panel sits at 500,69 in the window. Box 0 at left 756 and PicBtn
    // at left 774 both lie beyond the 733-pixel client width.
    const std::vector<ControlCase> cases{
        {{cbOrbx, 0}, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX, "Use FTX GEN Seasions", frmSelect, {3, 15, 198, 33}},
        {{cbSelect, 8},
         "Button",
         BS_TYPEMASK,
         BS_AUTOCHECKBOX,
         "Disable Landclasses of Airport",
         frmSelect,
         {3, 30, 198, 48}},
        {{cbSelect, 1}, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX, "Apron ", frmSelect, {3, 66, 198, 84}},
        {{cbSelect, 5}, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX, "Parking Cars", frmSelect, {3, 171, 228, 189}},
        {{cbSelect, 7}, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX, "Terminal and Apron", frmSelect, {3, 225, 228, 243}},
        {{cbSelect, 0}, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX, "", std::nullopt, {756, 28, 776, 48}},
        {{tbInfo, 0}, "Static", SS_TYPEMASK, SS_CENTER, "Orbx FTX Settings", frmSelect, {0, 0, 233, 15}},
        {{tbInfo, 4}, "Static", SS_TYPEMASK, SS_CENTER, "Dynamic Apron Lights", frmSelect, {0, 207, 233, 222}},
        {{lbButton, 1}, "Static", SS_TYPEMASK, SS_OWNERDRAW, defaultCaption, std::nullopt, {216, 495, 388, 531}},
        {{lbButton, 3}, "Static", SS_TYPEMASK, SS_OWNERDRAW, "Save + Exit", std::nullopt, {609, 503, 686, 520}},
        {{lbVersion, 0}, "Static", SS_TYPEMASK, SS_OWNERDRAW, "", pbHeader, {189, 28, 386, 50}},
        {{lbHome, 0}, "Static", SS_TYPEMASK, SS_OWNERDRAW, "", pbHeader, {456, 0, 657, 71}},
        {{lbTitel, 2}, "Static", SS_TYPEMASK, SS_OWNERDRAW, "", frmButtom, {0, 10, 479, 51}},
        {{cbAddon, 0}, "Button", BS_TYPEMASK, BS_OWNERDRAW, "", std::nullopt, {6, 493, 42, 529}},
        {{btnDefault, 0}, "Button", BS_TYPEMASK, BS_OWNERDRAW, defaultCaption, std::nullopt, {174, 492, 210, 528}},
        {{btnManual, 0}, "Button", BS_TYPEMASK, BS_OWNERDRAW, "Manual", std::nullopt, {441, 493, 477, 529}},
        {{btnExit, 0}, "Button", BS_TYPEMASK, BS_OWNERDRAW, "Save + Exit", std::nullopt, {690, 492, 726, 528}},
        {{pbHeader, 0}, "SetvoraPanel", 0, 0, "", std::nullopt, {0, 0, 733, 69}},
        {{picBack, 0}, "SetvoraPanel", 0, 0, "", std::nullopt, {0, 69, 500, 489}},
        {{frmSelect, 0}, "SetvoraPanel", 0, 0, "", std::nullopt, {500, 69, 733, 489}},
        {{frmButtom, 0}, "SetvoraPanel", 0, 0, "", std::nullopt, {0, 537, 733, 602}},
        {{PicBtn, 0}, "SetvoraPanel", 0, 0, "", std::nullopt, {774, 552, 806, 584}},
    };
    // The trace names the class, enum value, index and caption, so a failed check can be matched
    // to its table row.
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(static_cast<int>(c.control.name)) + "(" +
                     std::to_string(c.control.index) + ") " + c.caption);
        HWND handle = window.ControlHandle(c.control);
        EXPECT_EQ(ClassOf(handle), c.className);
        EXPECT_EQ(GetWindowLongA(handle, GWL_STYLE) & c.typeMask, c.type);
        EXPECT_EQ(TextOf(handle), c.caption);
        // A case without a parent must be a direct child of the main window.
        EXPECT_EQ(GetParent(handle), c.parent ? Handle(*c.parent) : window.Handle());
        const RECT place = PlaceInParent(handle);
        EXPECT_EQ(place.left, c.place.left);
        EXPECT_EQ(place.top, c.place.top);
        EXPECT_EQ(place.right, c.place.right);
        EXPECT_EQ(place.bottom, c.place.bottom);
    }
}

TEST_F(MainWindowTest, WindowHasAFixedBorderNoMaximiseBoxAndTheLayoutsClientArea) {
    const LONG style = GetWindowLongA(window.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    RECT client;
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, 733);
    EXPECT_EQ(client.bottom, 602);

    RECT outer;
    GetWindowRect(window.Handle(), &outer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    // The outer rectangle's left+right equals twice its centre, so equal sums within one pixel
    // mean the window is centred on the primary monitor's work area, vertically as well.
    EXPECT_NEAR(outer.left + outer.right, monitor.rcWork.left + monitor.rcWork.right, 1);
    EXPECT_NEAR(outer.top + outer.bottom, monitor.rcWork.top + monitor.rcWork.bottom, 1);
}

TEST_F(MainWindowTest, DesignedVisibilityAndTheTemplateBoxStaysOutOfView) {
    auto visible = [&](Control control) {
        return (GetWindowLongA(window.ControlHandle(control), GWL_STYLE) & WS_VISIBLE) != 0;
    };
    EXPECT_TRUE(visible({cbOrbx, 0}));
    EXPECT_TRUE(visible({cbSelect, 8}));
    // Boxes 0 to 7 start hidden and box 0 is also disabled. Only the seasonal box and box 8 are
    // visible by design.
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(visible({cbSelect, i})) << i;
    EXPECT_FALSE(IsWindowEnabled(Handle(cbSelect, 0)));

    // Even when made visible, box 0 lies wholly outside the client area, so IntersectRect finds no
    // overlap.
    window.SetVisible({cbSelect, 0}, true);
    RECT client;
    RECT box;
    RECT overlap;
    GetClientRect(window.Handle(), &client);
    box = PlaceInParent(Handle(cbSelect, 0));
    EXPECT_FALSE(IntersectRect(&overlap, &client, &box));
}

// The pixels of a control as it paints itself.
Picture Render(HWND control, HWND parent) {
    RECT rect;
    GetClientRect(control, &rect);
    Picture canvas(rect.right, rect.bottom);
    // A memory DC with the canvas bitmap selected lets the control paint off screen at its client
    // size.
    UniqueDc dc(CreateCompatibleDC(nullptr));
    SelectedObject selected(dc.Get(), canvas.Bitmap());
    // What the container hands the control when it paints: colours and ground.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(control)));
    // The ground is filled first with the brush the parent returns for WM_CTLCOLORSTATIC, so any
    // part the control leaves unpainted still shows the container's colour.
    FillRect(dc.Get(), &rect, brush);
    SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
    // GdiFlush makes the drawing reach the bitmap before its pixels are read.
    GdiFlush();
    return canvas;
}

// Only the low 24 bits are compared, so a pixel counts whatever its top byte holds.
int CountPixels(const Picture& picture, std::uint32_t rgb) {
    int count = 0;
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) count += (picture.Pixels()[i] & 0xFFFFFF) == rgb;
    return count;
}

// More than 20 white pixels stands for drawn text, and black over more than half the area for the
// ground. The heading must show the reverse.
TEST_F(MainWindowTest, CheckBoxesShowWhiteTextOnBlackAndHeadingsTheReverse) {
    const Picture box = Render(Handle(cbOrbx), Handle(frmSelect));
    EXPECT_GT(CountPixels(box, 0xFFFFFF), 20) << "white text";
    EXPECT_GT(CountPixels(box, 0x000000), box.Width() * box.Height() / 2) << "black ground";

    const Picture heading = Render(Handle(tbInfo, 1), Handle(frmSelect));
    EXPECT_GT(CountPixels(heading, 0x000000), 20) << "black text";
    EXPECT_GT(CountPixels(heading, 0xFFFFFF), heading.Width() * heading.Height() / 2) << "white strip";
}

// Builds the state loading leaves when box 5's file is missing: boxes 1 to 4, 6 and 7 shown, box 5
// hidden, and box 0 shown but still disabled. The window is then shown and the queue pumped so the
// first focus settles.
class FocusCycleTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (int i = 1; i <= 7; ++i) window.SetVisible({cbSelect, i}, i != 5);  // box 5's file is missing
        window.SetVisible({cbSelect, 0}, true);                                 // but it stays disabled
        window.ShowWindow();
        Pump();
    }

    // Sets the Shift bit (0x80) in the thread's keyboard state around a Tab key-down handed to
    // ProcessMessage, as the loop would hand it. The bit is cleared again afterwards so later key
    // handling sees no Shift.
    void PressTab(bool shift) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG message{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        window.ProcessMessage(message);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    // Expected Tab order: the seasonal box, box 8, the visible boxes in index order, then the four
    // picture buttons. Hidden box 5 and disabled box 0 are skipped.
    std::vector<HWND> Cycle() {
        return {Handle(cbOrbx),      Handle(cbSelect, 8), Handle(cbSelect, 1), Handle(cbSelect, 2),
                Handle(cbSelect, 3), Handle(cbSelect, 4), Handle(cbSelect, 6), Handle(cbSelect, 7),
                Handle(cbAddon),     Handle(btnDefault),  Handle(btnManual),   Handle(btnExit)};
    }
};

TEST_F(FocusCycleTest, TabRunsFromTheSeasonalBoxThroughTheVisibleBoxesAndButtonsAndBack) {
    EXPECT_EQ(owner.handle, window.Handle());
    const std::vector<HWND> cycle = Cycle();
    ASSERT_EQ(GetFocus(), cycle[0]) << "the focus starts on the seasonal box";
    // Step runs up to cycle.size(), so the last Tab must wrap back to the first control (12 % 12 =
    // 0).
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        PressTab(false);
        EXPECT_EQ(GetFocus(), cycle[step % cycle.size()]) << "after Tab number " << step;
    }
}

TEST_F(FocusCycleTest, ShiftTabRunsTheCycleBackwards) {
    const std::vector<HWND> cycle = Cycle();
    ASSERT_EQ(GetFocus(), cycle[0]);
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        PressTab(true);
        // Step 1 gives index 11, so Shift+Tab from the seasonal box must land on the Exit button.
        EXPECT_EQ(GetFocus(), cycle[(cycle.size() - step) % cycle.size()]) << "after Shift+Tab number " << step;
    }
}

// The key press and release are posted and pumped so they reach the focused box through the loop.
// Exactly one click must result, with the box left checked.
TEST_F(FocusCycleTest, SpaceTogglesTheFocusedBoxAndRaisesItsClick) {
    PressTab(false);
    ASSERT_EQ(GetFocus(), Handle(cbSelect, 8));
    events.raised.clear();
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(GetFocus(), WM_KEYUP, VK_SPACE, 0xC0000001);
    Pump();
    EXPECT_EQ(window.CheckValue({cbSelect, 8}), 1);
    EXPECT_EQ(events.raised, std::vector<std::string>{"SelectBoxClick 8"});
}

}  // namespace
}  // namespace setvora::testing
