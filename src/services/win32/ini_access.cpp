/*
 * Reads and writes single INI strings through the ANSI profile routines, moving between
 * std::string and the C buffers they take.
 */
#include "services/win32/ini_access.h"

#include <windows.h>

#include <algorithm>

namespace setvora::IniHandling {

std::string ReadIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const std::string& iniFile, std::int16_t bufferSize) {
    if (bufferSize < 1) return {};
    // The routine writes at most bufferSize - 1 characters and a NUL, and returns the length
    // without the NUL.
    std::string buffer(static_cast<std::size_t>(bufferSize), ' ');
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), iniFile.c_str());
    // Cut to the returned length. Example: bufferSize 256 and a 300-character value give 255
    // characters.
    buffer.resize(std::min<std::size_t>(length, buffer.size()));
    return buffer;
}

std::int32_t WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& iniFile) {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), iniFile.c_str());
}

}  // namespace setvora::IniHandling
