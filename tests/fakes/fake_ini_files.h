#pragma once
// Reads INI strings from files of a FakeFileSystem, the way the platform's INI
// routine does: names in any case, blanks around key and value trimmed,
// surrounding quotes removed, the first of duplicate keys, values cut to the
// buffer.

#include "fake_file_system.h"
#include "platform/ini_files.h"

namespace setvora::testing {

class FakeIniFiles : public IniFiles {
public:
    explicit FakeIniFiles(FakeFileSystem& files) : files_(files) {}

    std::string ReadIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                              const std::string& iniFile, std::int16_t bufferSize) override;

private:
    FakeFileSystem& files_;
};

}  // namespace setvora::testing
