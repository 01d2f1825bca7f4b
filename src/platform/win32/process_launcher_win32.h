#pragma once
// Starts programs with CreateProcessA and the shell's ShellExecuteA.

#include <windows.h>

#include "platform/process_launcher.h"
#include "platform/win32/window_owner.h"

namespace setvora {

class Win32ProcessLauncher : public ProcessLauncher {
public:
    // The simulator's configure command normally ends within seconds; the limit
    // leaves room for a slow first start (virus scanners, a cold disk) before
    // the user is told and may act.
    static constexpr DWORD DefaultWaitLimitMs = 10 * 60 * 1000;

    explicit Win32ProcessLauncher(WindowOwner& owner, DWORD waitLimitMs = DefaultWaitLimitMs)
        : owner_(owner), waitLimitMs_(waitLimitMs) {}

    // While it waits, the owner window is disabled and its messages are
    // dispatched, so it keeps painting but takes no input.
    RunResult RunHidden(const std::string& executable, const std::string& commandLine) override;

    void ShellExecute(bool ownedByWindow, const std::string& verb, const std::string& file,
                      const std::optional<std::string>& parameters, const std::string& workingFolder,
                      int showState) override;

private:
    bool WaitForEnd(HANDLE process);

    WindowOwner& owner_;
    DWORD waitLimitMs_;
};

}  // namespace setvora
