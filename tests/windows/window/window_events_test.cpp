// The events the view raises, and what it leaves to the logic: a value set
// from code raises no click, the close handling runs once, and a handler's
// exception does not cross the window procedure.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "view_fixture.h"

#include <commctrl.h>

namespace setvora::testing {
namespace {

using enum ControlName;

// Lays out the controls, shows boxes 1 to 7 and pumps away setup messages. The record is then
// cleared, so each test sees only its own events.
class WindowEventsTest : public ViewTest {
protected:
    void SetUp() override {
        window.ArrangeControls();
        for (int i = 1; i <= 7; ++i) window.SetVisible({cbSelect, i}, true);
        Pump();
        events.raised.clear();
    }
};

TEST_F(WindowEventsTest, ClicksOnControlsRaiseTheirEventsWithTheirIndex) {
    struct ClickCase {
        Control control;
        UINT message;
        const char* raised;
    };
    const std::vector<ClickCase> cases{
        {{cbAddon, 0}, BM_CLICK, "AddonButtonClick"},
        {{btnDefault, 0}, BM_CLICK, "DefaultButtonClick"},
        {{btnManual, 0}, BM_CLICK, "ManualButtonClick"},
        {{btnExit, 0}, BM_CLICK, "ExitButtonClick"},
        {{cbSelect, 3}, BM_CLICK, "SelectBoxClick 3"},
        {{cbSelect, 8}, BM_CLICK, "SelectBoxClick 8"},
        {{cbOrbx, 0}, BM_CLICK, "OrbxBoxClick"},
        {{lbHome, 0}, WM_LBUTTONDOWN, "HomeLinkClick 0"},
        {{lbVersion, 0}, WM_LBUTTONDOWN, "VersionLabelClick"},
    };
    for (const ClickCase& c : cases) {
        events.raised.clear();
        HWND control = window.ControlHandle(c.control);
        // BM_CLICK is sent to the buttons. The two labels get a press and a release at 2,2
        // instead, and the pump then handles anything those posted.
        SendMessageA(control, c.message, 0, MAKELPARAM(2, 2));
        if (c.message == WM_LBUTTONDOWN) SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        Pump();
        EXPECT_EQ(events.raised, std::vector<std::string>{c.raised});
    }
}

// SetCheckValue changes the state without raising an event. BM_CLICK acts as a user's click: it
// flips the checked box from 1 to 0 and raises SelectBoxClick 4.
TEST_F(WindowEventsTest, ValueSetFromCodeRaisesNoClickWhileAUsersClickDoes) {
    window.SetCheckValue({cbSelect, 4}, 1);
    window.SetCheckValue({cbOrbx, 0}, 1);
    Pump();
    EXPECT_EQ(window.CheckValue({cbSelect, 4}), 1);
    EXPECT_EQ(window.CheckValue({cbOrbx, 0}), 1);
    EXPECT_TRUE(events.raised.empty());

    SendMessageA(Handle(cbSelect, 4), BM_CLICK, 0, 0);
    EXPECT_EQ(window.CheckValue({cbSelect, 4}), 0);
    EXPECT_EQ(events.raised, std::vector<std::string>{"SelectBoxClick 4"});
}

// Only option boxes and the preview box report the pointer; the seasonal box, a heading and a
// button raise nothing. Box 5 counts here because the setup made it visible.
TEST_F(WindowEventsTest, PointerOverOptionBoxesAndThePreviewBoxOnly) {
    SendMessageA(Handle(cbSelect, 5), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    SendMessageA(Handle(cbSelect, 8), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    SendMessageA(Handle(cbOrbx), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    SendMessageA(Handle(tbInfo, 1), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    SendMessageA(Handle(btnExit), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    SendMessageA(Handle(picBack), WM_MOUSEMOVE, 0, MAKELPARAM(40, 40));
    EXPECT_EQ(events.raised,
              (std::vector<std::string>{"SelectBoxMouseMove 5", "SelectBoxMouseMove 8", "PreviewMouseMove"}));
}

// The caption of the first button label must also become the accessible name of the picture button
// beside it.
TEST_F(WindowEventsTest, CaptionBesideAPictureButtonNamesIt) {
    window.SetCaption({lbButton, 0}, "Deregister Scenery");
    char text[64] = {};
    GetWindowTextA(Handle(cbAddon), text, sizeof text);
    EXPECT_STREQ(text, "Deregister Scenery");
    GetWindowTextA(Handle(lbButton, 0), text, sizeof text);
    EXPECT_STREQ(text, "Deregister Scenery");
}

// Index 0 names the overview. Other indexes name the preview of their option box.
TEST_F(WindowEventsTest, PreviewBoxIsNamedAfterThePictureItShows) {
    const std::vector<std::pair<int, std::string>> cases{
        {5, "Preview: Parking Cars"}, {8, "Preview: Disable Landclasses of Airport"}, {0, "Overview"}};
    for (const auto& [index, name] : cases) {
        window.SetPicture({picBack, 0}, {pic, index});
        char text[64] = {};
        GetWindowTextA(Handle(picBack), text, sizeof text);
        EXPECT_EQ(std::string(text), name);
    }
    // Setting a picture on a button must leave its name empty.
    window.SetPicture({cbAddon, 0}, {PicBtn, 1});
    char text[64] = {};
    GetWindowTextA(Handle(cbAddon), text, sizeof text);
    EXPECT_STREQ(text, "") << "a picture button keeps the name of the caption beside it";
}

// Walks the thread's top-level windows looking for a tooltip owned by the main window. The
// callback returns TRUE to visit them all, so the last match is kept.
TEST_F(WindowEventsTest, SaveButtonCarriesItsTooltip) {
    struct Search {
        HWND owner;
        HWND tooltip = nullptr;
    } search{window.Handle()};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM found) {
            auto& s = *reinterpret_cast<Search*>(found);
            char name[64] = {};
            GetClassNameA(candidate, name, sizeof name);
            if (GetWindow(candidate, GW_OWNER) == s.owner && std::string(name) == TOOLTIPS_CLASSA)
                s.tooltip = candidate;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    ASSERT_NE(search.tooltip, nullptr);
    ASSERT_EQ(SendMessageA(search.tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
    char text[80] = {};
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    // With wParam 0, TTM_ENUMTOOLSA fills the first tool's data and copies its text into the
    // buffer set in lpszText.
    ASSERT_TRUE(SendMessageA(search.tooltip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(reinterpret_cast<HWND>(tool.uId), Handle(btnExit));
    EXPECT_STREQ(text, "Save Settings and Exit Config");
}

// The posted click's handler throws. The test expects the exception to come out of Pump after the
// event is recorded, and a second pump to run without throwing.
TEST_F(WindowEventsTest, HandlersExceptionIsThrownAgainByTheMessageLoopNotInsideTheWindow) {
    events.onSelectBoxClick = [] { throw std::runtime_error("handler failed"); };
    PostMessageA(Handle(cbSelect, 2), BM_CLICK, 0, 0);
    EXPECT_THROW(Pump(), std::runtime_error);
    EXPECT_EQ(events.raised, std::vector<std::string>{"SelectBoxClick 2"});
    EXPECT_NO_THROW(Pump());
}

// A handler that waits lets messages be dispatched meanwhile: what they would
// raise waits until the handler has returned, the close request included.
TEST_F(WindowEventsTest, EventsArrivingWhileAHandlerRunsAreHandledAfterIt) {
    // Only the first click does work. It sends a click to box 3, posts one to box 4 and pumps,
    // then sends WM_CLOSE, all inside its own handler. The expected record raises each of those
    // only after that handler returns, in arrival order and with Unload last; the window is then
    // gone and WM_QUIT waits in the queue.
    int clicks = 0;
    events.onSelectBoxClick = [&] {
        if (++clicks > 1) return;
        SendMessageA(Handle(cbSelect, 3), BM_CLICK, 0, 0);
        PostMessageA(Handle(cbSelect, 4), BM_CLICK, 0, 0);
        Pump();
        SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
        events.raised.push_back("first handler returns");
    };

    SendMessageA(Handle(cbSelect, 2), BM_CLICK, 0, 0);

    EXPECT_EQ(events.raised, (std::vector<std::string>{"SelectBoxClick 2", "first handler returns", "SelectBoxClick 3",
                                                       "SelectBoxClick 4", "Unload"}));
    EXPECT_FALSE(IsWindow(window.Handle()));
    Pump();
    EXPECT_TRUE(quitPosted);
}

TEST_F(WindowEventsTest, ClosingRunsTheCloseHandlingOnceAndEndsTheLoop) {
    // Each pass builds a fresh window sharing the fixture's owner: once closed by the close box,
    // once by CloseWindow. onUnload closes it again from inside the close handling, and still
    // Unload must appear once, the owner handle must be cleared and WM_QUIT posted.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "CloseWindow");
        MainWindow other(GetModuleHandleA(nullptr), owner);
        RecordingEvents recorded;
        other.SetEvents(&recorded);
        other.ShowWindow();
        ASSERT_EQ(owner.handle, other.Handle());
        // Save + Exit inside the close handling may close the window again.
        recorded.onUnload = [&] { other.CloseWindow(); };

        if (byCloseBox) {
            SendMessageA(other.Handle(), WM_CLOSE, 0, 0);
        } else {
            other.CloseWindow();
        }
        EXPECT_EQ(std::count(recorded.raised.begin(), recorded.raised.end(), "Unload"), 1);
        EXPECT_FALSE(IsWindow(other.Handle()));
        EXPECT_EQ(owner.handle, nullptr) << "later boxes stand alone";
        MSG message;
        EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
}

// Maximising through the plain Win32 call must raise Resize and read back as Maximized.
// SetWindowState must then restore and minimise the window.
TEST_F(WindowEventsTest, MaximisedStateIsReportedAndCanBeUndone) {
    window.ShowWindow();
    EXPECT_EQ(window.GetWindowState(), WindowState::Normal);
    events.raised.clear();
    ShowWindow(window.Handle(), SW_MAXIMIZE);
    EXPECT_NE(std::find(events.raised.begin(), events.raised.end(), "Resize"), events.raised.end());
    EXPECT_EQ(window.GetWindowState(), WindowState::Maximized);
    window.SetWindowState(WindowState::Normal);
    EXPECT_EQ(window.GetWindowState(), WindowState::Normal);
    window.SetWindowState(WindowState::Minimized);
    EXPECT_EQ(window.GetWindowState(), WindowState::Minimized);
}

}  // namespace
}  // namespace setvora::testing
