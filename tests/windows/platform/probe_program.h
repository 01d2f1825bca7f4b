#pragma once
// Runs the probe program ("SvProbe.exe", or a copy of it under another name)
// for as long as the object lives.

#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"

namespace setvora::testing {

// The Windows path of a file that the build names by its Linux path.
inline std::string WindowsPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return "Z:" + path;
}

inline const std::string ProbeProgramPath = WindowsPath(SETVORA_PROBE_PROGRAM);

class RunningProbe {
public:
    explicit RunningProbe(const std::string& program = ProbeProgramPath) {
        const std::string eventName = "SetvoraProbeStop-" + std::to_string(GetCurrentProcessId());
        stop_ = UniqueKernelHandle(CreateEventA(nullptr, TRUE, FALSE, eventName.c_str()));
        std::string commandLine = "\"" + program + "\" " + eventName;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &started)) {
            process_ = UniqueKernelHandle(started.hProcess);
            const UniqueKernelHandle unusedThread(started.hThread);
        }
    }
    ~RunningProbe() { Stop(); }
    RunningProbe(const RunningProbe&) = delete;
    RunningProbe& operator=(const RunningProbe&) = delete;

    bool Started() const { return static_cast<bool>(process_); }

    // Ends the program and waits until it has gone.
    void Stop() {
        if (!process_) return;
        SetEvent(stop_.Get());
        WaitForSingleObject(process_.Get(), 10000);
        process_.Reset();
    }

private:
    UniqueKernelHandle stop_;
    UniqueKernelHandle process_;
};

}  // namespace setvora::testing
