#pragma once
// Points one of the machine's shell folders elsewhere while it lives, so that
// the shell can give no path for it, and puts the value back afterwards. The
// setting is shared by every program of the Wine prefix.

#include <optional>
#include <string>

namespace setvora::e2e {

class ShellFolderOverride {
public:
    // `valueName` as in the registry's "User Shell Folders" of the machine,
    // for instance "Common AppData".
    ShellFolderOverride(std::string valueName, const std::string& path);
    ~ShellFolderOverride();
    ShellFolderOverride(const ShellFolderOverride&) = delete;
    ShellFolderOverride& operator=(const ShellFolderOverride&) = delete;

private:
    std::string valueName_;
    std::optional<std::string> original_;
};

}  // namespace setvora::e2e
