#pragma once
// Starts a GUI program and watches it from outside, as a user would see it:
// the time from process start until a window (and, when named, a button on
// it) is visible, polled every millisecond through window state that the
// window server holds, so the watched program is never sent a message; and
// its peak working set once its window runs.

#include <windows.h>

#include <cstddef>
#include <string>

#include "bench_stats.h"
#include "platform/win32/unique_handle.h"

namespace setvora::bench {

class WatchedProgram {
public:
    explicit WatchedProgram(const std::string& exePath);
    // Ends the program when it still runs.
    ~WatchedProgram();
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;

    // Milliseconds from the start until a visible top-level window of the
    // program holds a visible button with `buttonText` (or, when that is
    // empty, until the window itself is visible). Throws at the time limit.
    double WaitUntilShown(const std::string& buttonText);
    // After the program has settled into its message loop.
    std::size_t PeakWorkingSet();
    // Asks its windows to close, as their close boxes do, and waits for the end.
    void Close();

private:
    HWND ShownWindow(const std::string& buttonText) const;

    Clock::time_point start_;
    UniqueKernelHandle process_;
    DWORD id_ = 0;
};

}  // namespace setvora::bench
