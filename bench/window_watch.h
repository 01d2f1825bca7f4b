#pragma once
// Starts a GUI program and watches it from outside, as a user would see it:
// the time from process start until its window is visible and until a button
// on it is visible, polled every millisecond through window state that the
// window server holds, so the watched program is never sent a message; and
// its peak working set once its window runs.

#include <windows.h>

#include <cstddef>
#include <functional>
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

    struct Shown {
        double window;  // milliseconds from the start until a top-level window is visible
        double button;  // and until the button is visible on it
    };
    // Waits for a visible top-level window of the program with a visible
    // button of `buttonText` directly on it (with no text: the window alone).
    // Throws at the time limit.
    Shown WaitUntilShown(const std::string& buttonText);
    // After the program has settled into its message loop.
    std::size_t PeakWorkingSet();
    // Asks its windows to close, as their close boxes do, and waits for the end.
    void Close();

private:
    HWND VisibleWindow() const;
    // Polls `condition` every millisecond; throws when the program ends or
    // the time limit passes first.
    void PollUntil(const std::function<bool()>& condition, const std::string& what) const;

    Clock::time_point start_;
    UniqueKernelHandle process_;
    DWORD id_ = 0;
};

}  // namespace setvora::bench
