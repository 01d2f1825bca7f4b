/*
 * Declares the Windows implementation of the IniFiles interface, whose single override hands INI
 * lookups to the shared INI helper.
 */
#pragma once
// INI reads through IniHandling's ReadIniString.

#include "platform/ini_files.h"

namespace setvora {

class Win32IniFiles : public IniFiles {
public:
    std::string ReadIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                              const std::string& iniFile, std::int16_t bufferSize) override;
};

}  // namespace setvora
