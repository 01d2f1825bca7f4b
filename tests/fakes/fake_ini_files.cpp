/*
 * Scans the INI file's text line by line through the fake file system. It tracks whether the
 * current section matches and returns the first matching key's value. Names compare in upper case,
 * and values and defaults alike go through Trim, Unquote and Cut.
 */
#include "fake_ini_files.h"

#include <sstream>

#include "platform/file_pattern.h"

namespace setvora::testing {
namespace {

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Unquote(const std::string& text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

// Keeps bufferSize minus one characters, the last place being room for a terminator, and nothing
// for zero or less: bufferSize 4 turns "abcdef" into "abc".
std::string Cut(const std::string& text, std::int16_t bufferSize) {
    const std::size_t room = bufferSize > 0 ? static_cast<std::size_t>(bufferSize - 1) : 0;
    return text.substr(0, room);
}

}  // namespace

std::string FakeIniFiles::ReadIniString(const std::string& section, const std::string& key,
                                        const std::string& defaultValue, const std::string& iniFile,
                                        std::int16_t bufferSize) {
    const std::string fallback = Cut(Unquote(Trim(defaultValue)), bufferSize);
    if (!files_.Exists(iniFile) || files_.IsFolder(iniFile)) return fallback;
    std::istringstream lines(files_.Content(iniFile));
    std::string line;
    bool inSection = false;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const std::size_t close = trimmed.find(']');
            inSection = UpperCase(Trim(trimmed.substr(1, close - 1))) == UpperCase(Trim(section));
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        // An empty line has no '=', so the test stops before front() is read; lines starting with
        // ';' are skipped.
        if (!inSection || equals == std::string::npos || trimmed.front() == ';') continue;
        if (UpperCase(Trim(trimmed.substr(0, equals))) == UpperCase(Trim(key)))
            return Cut(Unquote(Trim(trimmed.substr(equals + 1))), bufferSize);
    }
    return fallback;
}

}  // namespace setvora::testing
