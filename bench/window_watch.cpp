/*
 * Starts a program in its own folder and then watches it only through the window server: it
 * enumerates top-level windows, keeps those owned by the process id that are visible, and waits
 * one millisecond on the process handle between polls. PollUntil counts its limit from the process
 * start, not from each call. Close and the destructor instead wait from the moment they are
 * called. Both waits use the process handle, so a program that has already ended is noticed at
 * once. The destructor ends anything still running, so a thrown error does not leave the program
 * running.
 */
#include "window_watch.h"

#include <psapi.h>

#include <stdexcept>
#include <vector>

namespace setvora::bench {
namespace {

// One limit of 30 seconds, used for polls, the input-idle wait, Close's wait and the wait after
// termination.
constexpr DWORD TimeLimitMs = 30000;

struct WindowSearch {
    DWORD processId;
    HWND found = nullptr;
};

std::string TextOf(HWND window) {
    // For another program's window this reads the text the window server
    // holds, without a message to the program.
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Skips windows of other processes and hidden ones. Returning FALSE stops EnumWindows at the first
// match, so `found` holds the first visible window in enumeration order.
BOOL CALLBACK MatchVisibleWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// Unlike MatchVisibleWindow, this keeps enumerating so that every visible window of the process
// gets WM_CLOSE. The message is posted rather than sent, so the watcher never blocks on the
// program.
BOOL CALLBACK CloseWindowOf(HWND window, LPARAM processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(processId) && IsWindowVisible(window)) PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// Used for error texts: each visible window's title in quotes, such as ` "Title"`, or " none". The
// leading space follows the colon in the messages.
std::string VisibleTitles(DWORD processId) {
    struct Titles {
        DWORD processId;
        std::string text;
    } titles{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* found = reinterpret_cast<Titles*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == found->processId && IsWindowVisible(window)) found->text += " \"" + TextOf(window) + "\"";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&titles));
    return titles.text.empty() ? " none" : titles.text;
}

}  // namespace

WatchedProgram::WatchedProgram(const std::string& exePath) {
    // Quoting keeps a path with spaces as one argument when the program parses its command line.
    std::string commandLine = "\"" + exePath + "\"";
    // The working folder is the text before the last backslash.
    const std::string folder = exePath.substr(0, exePath.find_last_of('\\'));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Taken before CreateProcessA, so every measured time includes process creation.
    start_ = Clock::now();
    if (!CreateProcessA(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started))
        throw std::runtime_error("cannot start " + exePath + ", error " + std::to_string(GetLastError()));
    // The thread handle is never needed and is closed at once; process_ owns the process handle.
    CloseHandle(started.hThread);
    process_ = UniqueKernelHandle(started.hProcess);
    id_ = started.dwProcessId;
}

WatchedProgram::~WatchedProgram() {
    // A zero timeout only tests whether the program still runs.
    if (WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.Get(), 1);
        // Waits until termination has completed before the handle is released.
        WaitForSingleObject(process_.Get(), TimeLimitMs);
    }
}

HWND WatchedProgram::VisibleWindow() const {
    WindowSearch search{id_};
    EnumWindows(MatchVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void WatchedProgram::PollUntil(const std::function<bool()>& condition, const std::string& what) const {
    while (!condition()) {
        // The one-millisecond wait paces the loop and detects an early end in the same call.
        if (WaitForSingleObject(process_.Get(), 1) == WAIT_OBJECT_0)
            throw std::runtime_error("the program ended before " + what);
        // Measured from start_, so the button poll in WaitUntilShown gets only the time the window
        // poll left over.
        if (MillisecondsSince(start_) > TimeLimitMs)
            throw std::runtime_error("no " + what + " in time; visible windows:" + VisibleTitles(id_));
    }
}

WatchedProgram::Shown WatchedProgram::WaitUntilShown(const std::string& buttonText) {
    HWND window = nullptr;
    // The assignment inside the condition keeps the handle that was found.
    PollUntil([&] { return (window = VisibleWindow()) != nullptr; }, "visible window");
    const double windowShown = MillisecondsSince(start_);
    // With no button text, both times are the window's time.
    if (buttonText.empty()) return {windowShown, windowShown};
    // The button may stand hidden before it is shown: once found, only its
    // visibility is polled, which keeps the polling light on the window server.
    HWND button = nullptr;
    PollUntil(
        [&] {
            // FindWindowExA searches only direct children of `window`, by class "Button" and this
            // text.
            if (!button) button = FindWindowExA(window, nullptr, "Button", buttonText.c_str());
            return button && IsWindowVisible(button);
        },
        "visible button \"" + buttonText + "\"");
    return {windowShown, MillisecondsSince(start_)};
}

std::size_t WatchedProgram::PeakWorkingSet() {
    // Waits until the program idles in its message loop, up to the limit; the result of this wait
    // is not checked.
    WaitForInputIdle(process_.Get(), TimeLimitMs);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process_.Get(), &counters, sizeof counters))
        throw std::runtime_error("no memory counters, error " + std::to_string(GetLastError()));
    return counters.PeakWorkingSetSize;
}

void WatchedProgram::Close() {
    EnumWindows(CloseWindowOf, static_cast<LPARAM>(id_));
    // This wait counts from now, not from start_.
    if (WaitForSingleObject(process_.Get(), TimeLimitMs) != WAIT_OBJECT_0)
        throw std::runtime_error("the program did not end when its window was closed; visible windows:" +
                                 VisibleTitles(id_));
}

}  // namespace setvora::bench
