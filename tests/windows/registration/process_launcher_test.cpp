#include "platform/win32/process_launcher_win32.h"

#include <chrono>
#include <thread>

#include "standin_world.h"

namespace setvora::testing {
namespace {

// What the window saw while a started program ran.
struct WindowProbe {
    int ticks = 0;
    int ticksWhileEnabled = 0;
    int inputHandled = 0;
    bool quitOnFirstTick = false;
};

// The probe pointer comes from GWLP_USERDATA. Until the fixture sets it, the pointer is null and
// every message goes straight to DefWindowProcA. Only the first tick posts one click and one key
// press, plus a quit with exit code 3 when asked. Later ticks and the final queue drain then show
// what became of that input.
LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* probe = reinterpret_cast<WindowProbe*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (probe && message == WM_TIMER) {
        if (probe->ticks++ == 0) {
            // A click and a key press arrive while the program runs.
            PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
            if (probe->quitOnFirstTick) PostQuitMessage(3);
        }
        // This counts every tick, the first one included, so an expected count of zero means the
        // window was disabled for the whole run.
        if (IsWindowEnabled(window)) ++probe->ticksWhileEnabled;
        return 0;
    }
    // Input is counted only when it actually reaches this procedure, whether during the wait or in
    // the test's own drain afterwards.
    if (probe && (message == WM_LBUTTONDOWN || message == WM_KEYDOWN)) ++probe->inputHandled;
    return DefWindowProcA(window, message, wParam, lParam);
}

class LauncherTest : public ::testing::Test {
protected:
    LauncherTest() : installation(CurrentTestName()) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ProbeProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "SetvoraLauncherProbe";
        // A second registration in the same process fails because the class name already exists.
        // The result is not checked, and CreateWindowExA still finds the class.
        RegisterClassA(&windowClass);
        owner.handle = CreateWindowExA(0, "SetvoraLauncherProbe", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(owner.handle, nullptr);
        // This is set after creation, so messages sent during CreateWindowExA reach ProbeProcedure
        // with a null probe and are only passed on.
        SetWindowLongPtrA(owner.handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&probe));
    }
    ~LauncherTest() override { DestroyWindow(owner.handle); }

    // Runs the stand-in simulator with the window's timer ticking.
    RunResult RunWithTicks(Win32ProcessLauncher& launcher) {
        // Timer id 1 fires every 20 ms, so a run of a second gives many ticks, provided the
        // launcher pumps messages while it waits.
        SetTimer(owner.handle, 1, 20, nullptr);
        const RunResult result = launcher.RunHidden(installation.Executable(), "\"x\" -Configure: none");
        KillTimer(owner.handle, 1);
        return result;
    }

    StandinInstallation installation;
    WindowOwner owner;
    WindowProbe probe;
};

TEST_F(LauncherTest, WaitsUntilTheProgramEndsWhileTheWindowPaintsButTakesNoInput) {
    installation.SetMode("sleep 1000");
    Win32ProcessLauncher launcher(owner);
    const RunResult result = RunWithTicks(launcher);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(Win32SystemEnvironment().IsProcessRunning("PREPAR3D.EXE"));
    EXPECT_GT(probe.ticks, 0);  // its messages were dispatched
    EXPECT_EQ(probe.ticksWhileEnabled, 0);
    EXPECT_TRUE(IsWindowEnabled(owner.handle));

    // This dispatches whatever the launcher left in the queue. inputHandled staying zero shows the
    // click and the key were removed during the wait.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    EXPECT_EQ(probe.inputHandled, 0);  // dropped, not merely put off
}

TEST_F(LauncherTest, KeepsAQuitRequestForTheMessageLoop) {
    installation.SetMode("sleep 300");
    probe.quitOnFirstTick = true;
    Win32ProcessLauncher launcher(owner);
    const RunResult result = RunWithTicks(launcher);
    ASSERT_TRUE(result.started) << "error " << result.error;
    EXPECT_FALSE(result.timedOut);
    ASSERT_GT(probe.ticks, 0) << "the stand-in ended before the window's timer ticked";
    MSG message;
    // The quit posted on the first tick must still be queued after RunHidden, carrying the code 3
    // given to PostQuitMessage.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(LauncherTest, StopsWaitingAtTheLimitAndLeavesTheProgramRunning) {
    installation.SetMode("hang");
    Win32ProcessLauncher launcher(owner, 300);
    const RunResult result = RunWithTicks(launcher);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    EXPECT_TRUE(Win32SystemEnvironment().IsProcessRunning("PREPAR3D.EXE"));
    EXPECT_TRUE(IsWindowEnabled(owner.handle));
}

TEST_F(LauncherTest, StartsTheGivenExecutableWithTheCommandLineUnchanged) {
    Win32ProcessLauncher launcher(owner);
    // The command line names another program first; it is only text to the started one.
    const std::string commandLine =
        "\"C:\\windows\\notepad.exe\" -Configure: Category=Add-on Package, Title=a \"b\", c, Path=C:\\x y\\z,";
    EXPECT_TRUE(launcher.RunHidden(installation.Executable(), commandLine).started);
    EXPECT_EQ(installation.ReceivedCommandLines(), std::vector<std::string>{commandLine});
}

TEST_F(LauncherTest, AProgramThatCannotStartGivesThePlatformsReason) {
    // A default WindowOwner with no window, so this case runs without the probe.
    WindowOwner noWindow;
    Win32ProcessLauncher launcher(noWindow);
    const RunResult result = launcher.RunHidden(installation.InstallFolder() + "Missing.EXE", "\"Missing.EXE\"");
    EXPECT_FALSE(result.started);
    // The launcher's error is the platform's own code, unchanged.
    EXPECT_EQ(result.error, static_cast<ErrorCode>(ERROR_FILE_NOT_FOUND));
}

TEST_F(LauncherTest, ShellExecuteStartsTheFileWithItsParameters) {
    Win32ProcessLauncher launcher(owner);
    launcher.ShellExecute(false, "open", installation.Executable(), std::string("-Configure: shell test"), "",
                          ShowHidden);
    const auto arrived = [&] {
        const std::vector<std::string> received = installation.ReceivedCommandLines();
        return received.size() == 1 && received[0].find("-Configure: shell test") != std::string::npos;
    };
    // ShellExecute does not wait for the program, so this polls every 20 ms for up to 10000 ms, at
    // most 500 checks.
    for (int waited = 0; !arrived() && waited < 10000; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(arrived());
}

}  // namespace
}  // namespace setvora::testing
