/*
 * Works out the running program's identity from strings and Win32 calls. Each function stands
 * alone and shares no state. The path functions take the code page's table so that backslashes are
 * found by its rules.
 */
#include "platform/win32/program_identity.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/file_pattern.h"
#include "platform/upper_case_table.h"

namespace setvora {

std::string ArgumentsAfterProgramName(const std::string& commandLine) {
    // Blanks and tabs before the name are skipped. An all-blank line gives its size, so the
    // compare below finds no quote and the result is empty.
    const std::size_t nameStart = std::min(commandLine.find_first_not_of(" \t"), commandLine.size());
    std::size_t nameEnd;
    if (commandLine.compare(nameStart, 1, "\"") == 0) {
        const std::size_t closingQuote = commandLine.find('"', nameStart + 1);
        // An unclosed quote makes the rest of the line the name, leaving no arguments. For
        // example, "\"C:\\a b\\p.exe\"  -x" ends the name after the closing quote and gives "-x".
        nameEnd = closingQuote == std::string::npos ? commandLine.size() : closingQuote + 1;
    } else {
        nameEnd = std::min(commandLine.find_first_of(" \t", nameStart), commandLine.size());
    }
    const std::size_t argumentsStart = commandLine.find_first_not_of(" \t", nameEnd);
    return argumentsStart == std::string::npos ? std::string() : commandLine.substr(argumentsStart);
}

std::string FolderOfFile(const std::string& path, const UpperCaseTable& codePage) {
    const std::size_t slash = codePage.FindLastOf(path, "\\");
    if (slash == std::string::npos) return {};
    const std::string folder = path.substr(0, slash);
    // "C:\\p.exe" gives "C:", which alone names the drive's current folder, so the root keeps its
    // backslash and becomes "C:\\".
    const bool driveRoot = folder.size() == 2 && folder[1] == ':';
    return driveRoot ? folder + "\\" : folder;
}

std::string FileStem(const std::string& path, const UpperCaseTable& codePage) {
    const std::string name = LastPathPart(path, codePage);
    // With no dot, rfind gives npos and the whole name is kept. "a.b.exe" gives "a.b".
    return name.substr(0, name.rfind('.'));
}

std::string ProgramFilePath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the room means the path was cut short. Only a shorter length proves
        // that the whole path fit.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // cut short: try again with more room
    }
}

int FileRevisionNumber(const std::string& path) {
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
    if (size == 0) return 0;
    std::vector<char> resource(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(path.c_str(), 0, size, resource.data()) ||
        !VerQueryValueA(resource.data(), "\\", reinterpret_cast<void**>(&info), &length) || length < sizeof *info)
        return 0;
    return LOWORD(info->dwFileVersionLS);
}

}  // namespace setvora
