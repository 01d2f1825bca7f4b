/*
 * Answers the SystemEnvironment queries on Windows, mostly by delegating to ConfigFunctions, the
 * program-identity helpers and the elevation rule, and otherwise by direct Win32 calls. The
 * folder, file name and revision all start from ProgramFilePath, and the folder and name use the
 * system's upper-case table.
 */
#include "services/win32/win32_system_environment.h"

#include <windows.h>

#include "platform/win32/code_page_case.h"
#include "platform/win32/program_identity.h"
#include "services/elevation_rule.h"
#include "services/win32/process_environment.h"

namespace setvora {

bool Win32SystemEnvironment::HasAdminRights() { return ConfigFunctions::HasAdminRights(); }

bool Win32SystemEnvironment::CanElevate() {
    // RestartCanElevate decides from two inputs: whether the current token is already elevated,
    // and the User Account Control setting.
    return RestartCanElevate(ConfigFunctions::IsTokenElevated(), ConfigFunctions::UserAccountControlSetting());
}

bool Win32SystemEnvironment::IsProcessRunning(const std::string& processName) {
    return ConfigFunctions::IsProcessRunning(processName);
}

std::string Win32SystemEnvironment::GetShellFolderPath(std::int32_t csidl) {
    return ConfigFunctions::GetShellFolderPath(csidl);
}

// GetCommandLineA gives the whole command line, and ArgumentsAfterProgramName drops the program
// name from it.
std::string Win32SystemEnvironment::CommandLineArguments() { return ArgumentsAfterProgramName(GetCommandLineA()); }

std::string Win32SystemEnvironment::ProgramFolder() { return FolderOfFile(ProgramFilePath(), SystemUpperCase()); }

std::string Win32SystemEnvironment::ProgramFileName() { return FileStem(ProgramFilePath(), SystemUpperCase()); }

int Win32SystemEnvironment::RevisionNumber() { return FileRevisionNumber(ProgramFilePath()); }

std::string Win32SystemEnvironment::DecimalSeparator() {
    char separator[8];
    // GetLocaleInfoA counts the closing null and returns 0 on failure. For a comma separator it
    // returns 2, so length - 1 keeps one character; a result of 0 or 1 falls back to ".".
    const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    return length > 1 ? std::string(separator, length - 1) : ".";
}

const UpperCaseTable& Win32SystemEnvironment::AnsiUpperCase() { return SystemUpperCase(); }

// Exit code 0; ExitProcess does not return, which matches the [[noreturn]] declaration.
void Win32SystemEnvironment::EndProgram() { ExitProcess(0); }

}  // namespace setvora
