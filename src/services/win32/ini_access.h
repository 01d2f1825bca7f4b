#pragma once
// The module IniHandling: single strings of INI files through the platform's
// ANSI INI routines.

#include <cstdint>
#include <string>

namespace setvora::IniHandling {

// The value of `key` in `section` of `iniFile`, or `defaultValue` when the
// file, the section or the key is missing; cut to bufferSize - 1 characters.
// A buffer size below 1 leaves no room: the empty text.
std::string ReadIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const std::string& iniFile, std::int16_t bufferSize);

// Stores the key with the value; non-zero on success, 0 on failure.
std::int32_t WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& iniFile);

}  // namespace setvora::IniHandling
