/*
 * Declares the Windows implementation of SystemEnvironment, covering privilege and elevation
 * checks, the program's own file and command line, the user's locale and ending the run.
 */
#pragma once
// The running process and its surroundings, from Windows.

#include "platform/system_environment.h"

namespace setvora {

class Win32SystemEnvironment : public SystemEnvironment {
public:
    bool HasAdminRights() override;
    bool CanElevate() override;
    bool IsProcessRunning(const std::string& processName) override;
    std::string GetShellFolderPath(std::int32_t csidl) override;
    std::string CommandLineArguments() override;
    std::string ProgramFolder() override;
    std::string ProgramFileName() override;
    int RevisionNumber() override;
    std::string DecimalSeparator() override;
    const UpperCaseTable& AnsiUpperCase() override;
    // [[noreturn]]: a caller such as ConfirmCancel runs nothing after this call.
    [[noreturn]] void EndProgram() override;
};

}  // namespace setvora
