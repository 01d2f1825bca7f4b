#pragma once
// Starting other programs.

#include <optional>
#include <string>

#include "file_system.h"

namespace setvora {

struct RunResult {
    bool started = false;  // false: `error` tells why the program could not start
    ErrorCode error = 0;
    bool timedOut = false;  // the program still ran when the wait ended
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts `executable` with a hidden window and the whole `commandLine` as
    // its command line (the executable's path is given to the platform
    // separately, so nothing in the command line can change which program
    // starts), and waits until it has ended or the wait limit has passed.
    // While it waits, the window keeps painting but takes no input.
    virtual RunResult RunHidden(const std::string& executable, const std::string& commandLine) = 0;

    // The shell's ShellExecuteA; `ownedByWindow` passes the main window as owner.
    // The result is not needed by any caller.
    virtual void ShellExecute(bool ownedByWindow, const std::string& verb, const std::string& file,
                              const std::optional<std::string>& parameters, const std::string& workingFolder,
                              int showState) = 0;
};

constexpr int ShowHidden = 0;  // SW_HIDE
constexpr int ShowNormal = 1;  // SW_SHOWNORMAL

}  // namespace setvora
