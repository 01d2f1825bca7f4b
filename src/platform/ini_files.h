#pragma once
// Reading single strings of INI files.

#include <cstdint>
#include <string>

namespace setvora {

class IniFiles {
public:
    virtual ~IniFiles() = default;
    // The value of `key` in `section` of `iniFile`, cut to bufferSize - 1
    // characters, or `defaultValue` when the file, section or key is missing.
    virtual std::string ReadIniString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue, const std::string& iniFile,
                                      std::int16_t bufferSize) = 0;
};

}  // namespace setvora
