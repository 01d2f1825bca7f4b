#pragma once
// The running process and its surroundings.

#include <cstdint>
#include <string>

#include "platform/upper_case_table.h"

namespace setvora {

class SystemEnvironment {
public:
    virtual ~SystemEnvironment() = default;

    virtual bool HasAdminRights() = 0;
    // Whether a restart through the elevation prompt can give the process
    // administrator rights: only when the process is not elevated and User
    // Account Control is on (its setting missing counts as on). False when the
    // token cannot be asked.
    virtual bool CanElevate() = 0;
    // Whether a process of this image name runs (the name compared in any case).
    virtual bool IsProcessRunning(const std::string& processName) = 0;
    // The path of a shell special folder, or "" when the shell has none.
    virtual std::string GetShellFolderPath(std::int32_t csidl) = 0;

    // The text after the program's own name on its command line.
    virtual std::string CommandLineArguments() = 0;
    // The folder of the program's own file, without a trailing backslash
    // (except at the root of a drive).
    virtual std::string ProgramFolder() = 0;
    // The program's own file name without its extension.
    virtual std::string ProgramFileName() = 0;
    // The last field of the program's version.
    virtual int RevisionNumber() = 0;
    // The decimal separator of the user's regional settings.
    virtual std::string DecimalSeparator() = 0;
    // The system's ANSI code page: the upper case of its single-byte characters
    // and the bytes that lead its double-byte ones, for texts from outside that
    // are compared without regard to case or split into path parts.
    virtual const UpperCaseTable& AnsiUpperCase() = 0;

    // Ends the process at once: no further step and no window event runs.
    [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace setvora
