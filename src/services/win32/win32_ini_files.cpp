/*
 * Implements the IniFiles interface on Windows by passing each INI string read straight to
 * IniHandling::ReadIniString.
 */
#include "services/win32/win32_ini_files.h"

#include "services/win32/ini_access.h"

namespace setvora {

std::string Win32IniFiles::ReadIniString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue, const std::string& iniFile,
                                         std::int16_t bufferSize) {
    // All five arguments go through unchanged, including the 16-bit buffer size, and the helper's
    // result is returned as is.
    return IniHandling::ReadIniString(section, key, defaultValue, iniFile, bufferSize);
}

}  // namespace setvora
