#pragma once
// Polling for the Windows-side tests: they wait for another program by
// looking again and again, never by a fixed sleep.

#include <windows.h>

#include <functional>

namespace setvora::testing {

constexpr DWORD WaitLimitMs = 20000;

// Polls `condition` until it holds (true) or the time limit has passed (false).
inline bool WaitUntil(const std::function<bool()>& condition, DWORD limitMs = WaitLimitMs) {
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!condition()) {
        if (GetTickCount64() >= end) return false;
        Sleep(10);
    }
    return true;
}

}  // namespace setvora::testing
