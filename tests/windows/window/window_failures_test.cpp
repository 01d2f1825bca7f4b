// The window survives what the system may refuse it: a picture that cannot be
// made is left out of the painting, a window whose controls cannot all be made
// goes with the object that failed to build it, and a close request that
// cannot be held for want of memory leaves the window as it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "view_fixture.h"

namespace {

// This test program's allocations can be refused, as when memory runs out.
bool refuseAllocations = false;
int refusedAllocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (refuseAllocations) {
        ++refusedAllocations;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace setvora::testing {
namespace {

class RefusedAllocations {
public:
    RefusedAllocations() { refuseAllocations = true; }
    ~RefusedAllocations() { refuseAllocations = false; }
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;
};

using HeldCloseTest = ViewTest;

int Unloads(const RecordingEvents& events) {
    return static_cast<int>(std::count(events.raised.begin(), events.raised.end(), "Unload"));
}

// Close requests arrive while a handler runs; holding one needs memory sooner
// or later. The one that cannot be held leaves the window up under the handler.
TEST_F(HeldCloseTest, CloseRequestThatCannotBeHeldLeavesTheWindowToTheRunningHandler) {
    window.ShowWindow();
    int held = 0;
    bool refused = false;
    bool windowAfterRefusal = false;
    int unloadsInHandler = 0;
    events.onSelectBoxClick = [&] {
        const RefusedAllocations noMemory;
        for (int request = 0; request < 64 && !refused; ++request) {
            const int before = refusedAllocations;
            SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
            refused = refusedAllocations > before;
            held += refused ? 0 : 1;
        }
        windowAfterRefusal = IsWindow(window.Handle());
        unloadsInHandler = Unloads(events);
    };

    SendMessageA(Handle(ControlName::cbSelect, 2), BM_CLICK, 0, 0);

    ASSERT_TRUE(refused) << "holding close requests never needed memory";
    EXPECT_TRUE(windowAfterRefusal);
    EXPECT_EQ(unloadsInHandler, 0);
    // The requests held before it are handled after the handler, once.
    EXPECT_EQ(Unloads(events), held > 0 ? 1 : 0);
    EXPECT_EQ(IsWindow(window.Handle()) != FALSE, held == 0);
    Pump();
    EXPECT_EQ(quitPosted, held > 0);
}

// The window may go while a close request is held: the request then does nothing.
TEST_F(HeldCloseTest, HeldCloseRequestDoesNothingOnceTheWindowIsGone) {
    window.ShowWindow();
    events.onSelectBoxClick = [&] {
        SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
        DestroyWindow(window.Handle());
    };

    SendMessageA(Handle(ControlName::cbSelect, 2), BM_CLICK, 0, 0);

    EXPECT_FALSE(IsWindow(window.Handle()));
    EXPECT_EQ(Unloads(events), 0);
    Pump();
    EXPECT_TRUE(quitPosted);
}

TEST(WindowFailuresTest, PictureTheSystemRefusesIsLeftOutAndTheWindowPaintsOn) {
    PictureDecoder decoder;
    WindowOwner owner;
    int refused = 0;
    MainWindow window(GetModuleHandleA(nullptr), owner, [&](int) -> std::optional<Picture> {
        ++refused;
        throw std::runtime_error("no memory for a picture");
    });
    window.ArrangeControls();
    window.SetPicture({ControlName::picBack, 0}, {ControlName::pic, 0});
    window.ShowWindow();

    EXPECT_NO_THROW(
        RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
    EXPECT_GT(refused, 0) << "the header, the preview box and the picture buttons ask for pictures";
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    EXPECT_NO_THROW(window.RethrowPendingException());
    RECT update;
    EXPECT_FALSE(GetUpdateRect(window.ControlHandle({ControlName::pbHeader, 0}), &update, FALSE))
        << "a failed paint still ends, or the header would be asked to paint without end";
}

// Windows of the main window's class on this thread.
int MainWindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM counter) {
            char name[64] = {};
            GetClassNameA(candidate, name, sizeof name);
            if (std::string(name) == "SetvoraMain") ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(WindowFailuresTest, WindowWhoseControlsCannotBeMadeGoesWithTheFailedObject) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WindowOwner owner;
    { MainWindow registersTheClasses(instance, owner); }
    ASSERT_EQ(MainWindowsOfThisThread(), 0);
    // Without the panels' class the first panel of the layout cannot be made,
    // after the main window already exists.
    ASSERT_TRUE(UnregisterClassA("SetvoraPanel", instance));

    EXPECT_THROW(MainWindow failing(instance, owner), std::runtime_error);

    EXPECT_EQ(MainWindowsOfThisThread(), 0) << "no window is left pointing at the object that failed";
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "going is not a close";
    // The next window registers both classes again.
    EXPECT_TRUE(UnregisterClassA("SetvoraMain", instance));
}

}  // namespace
}  // namespace setvora::testing
