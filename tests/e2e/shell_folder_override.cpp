/*
 * Swaps one value under the machine's User Shell Folders key for as long as the object lives. The
 * constructor first records the old value, if there is one, and then writes the new path as an
 * expandable string. The destructor writes the recorded value back, or deletes the value when
 * there was none before.
 */
#include "shell_folder_override.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

#include "platform/win32/unique_handle.h"

namespace setvora::e2e {
namespace {

constexpr char UserShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

UniqueKey OpenFolders() {
    UniqueKey key;
    // KEY_WOW64_64KEY selects the 64-bit registry view, whatever bitness this test is built for.
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, UserShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_WOW64_64KEY,
                  key.Put());
    return key;
}

std::optional<std::string> ReadExpandable(HKEY key, const std::string& name) {
    char value[1024] = "";
    // One byte less than the buffer is offered, so the zeroed last byte still ends the string when
    // the stored value has no terminator of its own.
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(value);
}

bool WriteExpandable(HKEY key, const std::string& name, const std::string& text) {
    // The length counts the terminating zero, which registry strings are stored with.
    return RegSetValueExA(key, name.c_str(), 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace

ShellFolderOverride::ShellFolderOverride(std::string valueName, const std::string& path)
    : valueName_(std::move(valueName)) {
    const UniqueKey key = OpenFolders();
    // Read before the write, so the destructor can tell a value that already existed from one this
    // override created.
    original_ = ReadExpandable(key.Get(), valueName_);
    if (!WriteExpandable(key.Get(), valueName_, path))
        throw std::runtime_error("pointing the shell folder " + valueName_ + " elsewhere failed");
}

// Puts the value back; nothing here may throw.
ShellFolderOverride::~ShellFolderOverride() {
    const UniqueKey key = OpenFolders();
    if (original_) {
        WriteExpandable(key.Get(), valueName_, *original_);
    } else {
        RegDeleteValueA(key.Get(), valueName_.c_str());
    }
}

}  // namespace setvora::e2e
