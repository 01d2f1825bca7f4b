// The window survives what the system may refuse it: a picture that cannot be
// made is left out of the painting, and a window whose controls cannot all be
// made goes with the object that failed to build it.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "view_fixture.h"

namespace setvora::testing {
namespace {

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
