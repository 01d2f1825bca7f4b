#include "window_watch.h"

#include <psapi.h>

#include <stdexcept>
#include <vector>

namespace setvora::bench {
namespace {

constexpr DWORD TimeLimitMs = 30000;

struct WindowSearch {
    DWORD processId;
    std::string buttonText;
    HWND found = nullptr;
};

std::string TextOf(HWND window) {
    // For another program's window this reads the text the window server
    // holds, without a message to the program.
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

bool IsButton(HWND window) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, "Button") == 0;
}

BOOL CALLBACK MatchButton(HWND child, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    if (!IsWindowVisible(child) || !IsButton(child) || TextOf(child) != search->buttonText) return TRUE;
    search->found = child;
    return FALSE;
}

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    if (search->buttonText.empty()) {
        search->found = window;
    } else {
        EnumChildWindows(window, MatchButton, parameter);
        if (search->found) search->found = window;
    }
    return search->found ? FALSE : TRUE;
}

BOOL CALLBACK CloseWindowOf(HWND window, LPARAM processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(processId) && IsWindowVisible(window)) PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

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
    std::string commandLine = "\"" + exePath + "\"";
    const std::string folder = exePath.substr(0, exePath.find_last_of('\\'));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    start_ = Clock::now();
    if (!CreateProcessA(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started))
        throw std::runtime_error("cannot start " + exePath + ", error " + std::to_string(GetLastError()));
    CloseHandle(started.hThread);
    process_ = UniqueKernelHandle(started.hProcess);
    id_ = started.dwProcessId;
}

WatchedProgram::~WatchedProgram() {
    if (WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.Get(), 1);
        WaitForSingleObject(process_.Get(), TimeLimitMs);
    }
}

HWND WatchedProgram::ShownWindow(const std::string& buttonText) const {
    WindowSearch search{id_, buttonText};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double WatchedProgram::WaitUntilShown(const std::string& buttonText) {
    while (!ShownWindow(buttonText)) {
        if (WaitForSingleObject(process_.Get(), 1) == WAIT_OBJECT_0)
            throw std::runtime_error("the program ended before its window was shown");
        if (MillisecondsSince(start_) > TimeLimitMs)
            throw std::runtime_error("no window with \"" + buttonText + "\" shown in time; visible windows:" +
                                     VisibleTitles(id_));
    }
    return MillisecondsSince(start_);
}

std::size_t WatchedProgram::PeakWorkingSet() {
    WaitForInputIdle(process_.Get(), TimeLimitMs);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process_.Get(), &counters, sizeof counters))
        throw std::runtime_error("no memory counters, error " + std::to_string(GetLastError()));
    return counters.PeakWorkingSetSize;
}

void WatchedProgram::Close() {
    EnumWindows(CloseWindowOf, static_cast<LPARAM>(id_));
    if (WaitForSingleObject(process_.Get(), TimeLimitMs) != WAIT_OBJECT_0)
        throw std::runtime_error("the program did not end when its window was closed; visible windows:" +
                                 VisibleTitles(id_));
}

}  // namespace setvora::bench
