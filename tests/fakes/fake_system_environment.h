#pragma once
// The process's surroundings as plain values; ending the program throws
// ProgramEnded so a test sees that nothing after it ran.

#include <map>
#include <set>
#include <stdexcept>

#include "platform/file_pattern.h"
#include "platform/system_environment.h"

namespace setvora::testing {

// Code page 1252's upper case, as Windows gives it: a-z and \xE0-\xFE (but
// \xF7, the division sign) lie 32 above their capitals; four more pairs apart.
inline UpperCaseTable CodePage1252UpperCase() {
    UpperCaseTable::Bytes upper;
    for (int c = 0; c < 256; ++c) {
        const bool shifted = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        upper[c] = static_cast<char>(shifted ? c - 32 : c);
    }
    upper[0x9A] = '\x8A';  // s with caron
    upper[0x9C] = '\x8C';  // oe
    upper[0x9E] = '\x8E';  // z with caron
    upper[0xFF] = '\x9F';  // y with diaeresis
    return UpperCaseTable(upper);
}

// Code page 936 (GBK) as the system gives it byte by byte: the bytes \x81 to
// \xFE lead double-byte characters and, each taken by itself, upper-case to
// "?"; the single-byte characters are ASCII.
inline UpperCaseTable CodePage936UpperCase() {
    UpperCaseTable::Bytes upper;
    UpperCaseTable::LeadBytes lead;
    for (int c = 0; c < 256; ++c) {
        lead[c] = c >= 0x81 && c <= 0xFE;
        upper[c] = lead[c] ? '?' : UpperCaseLetter(static_cast<char>(c));
    }
    return UpperCaseTable(upper, lead);
}

struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

class FakeSystemEnvironment : public SystemEnvironment {
public:
    bool adminRights = true;
    bool canElevate = false;                 // running elevated already: no prompt can give more
    std::set<std::string> runningProcesses;  // upper-cased image names
    std::map<std::int32_t, std::string> shellFolders{{35, "C:\\ProgramData"}};
    std::string commandLine;
    std::string programFolder = "C:\\Addon";
    std::string programFileName = "Setvora";
    int revision = 1;
    std::string decimalSeparator = ".";
    UpperCaseTable ansiUpperCase = CodePage1252UpperCase();
    int endCalls = 0;

    bool HasAdminRights() override { return adminRights; }
    bool CanElevate() override { return canElevate; }
    bool IsProcessRunning(const std::string& processName) override {
        return runningProcesses.count(UpperCase(processName)) > 0;
    }
    std::string GetShellFolderPath(std::int32_t csidl) override {
        const auto it = shellFolders.find(csidl);
        return it == shellFolders.end() ? std::string() : it->second;
    }
    std::string CommandLineArguments() override { return commandLine; }
    std::string ProgramFolder() override { return programFolder; }
    std::string ProgramFileName() override { return programFileName; }
    int RevisionNumber() override { return revision; }
    std::string DecimalSeparator() override { return decimalSeparator; }
    const UpperCaseTable& AnsiUpperCase() override { return ansiUpperCase; }
    [[noreturn]] void EndProgram() override {
        ++endCalls;
        throw ProgramEnded();
    }
};

}  // namespace setvora::testing
