#pragma once
// The registry routines of ConfigFunctions. None keeps state; each closes
// every key it opens or creates before it returns, and never the key given.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/registry.h"

namespace setvora::ConfigFunctions {

// A value as a caller holds it: the type decides how it can be written.
using HeldValue = std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, float, double, std::string>;

// What WriteRegistryValue gives for a number that it cannot store.
constexpr std::int32_t NumberNotStorable = -1;

// Empty for a missing key or value, a refused access or a value that is
// neither REG_SZ nor REG_DWORD.
RegistryValue ReadRegistryValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                                std::uint32_t accessMask);

// Writes `value` as text unless `isString` holds the truth value false; then
// only a 16- or 32-bit integer is written (REG_DWORD) and any other value
// gives -1, leaving the key created. The result code of the platform otherwise.
std::int32_t WriteRegistryValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                                const HeldValue& value, const std::optional<HeldValue>& isString,
                                std::int16_t accessMask);

std::int32_t CreateRegistryKey(HKEY rootKey, const std::string& subKey);
std::int32_t DeleteRegistryKey(HKEY rootKey, const std::string& subKey);
std::int32_t DeleteRegistryValue(HKEY rootKey, const std::string& subKey, const std::string& valueName,
                                 std::int16_t accessMask);

// The handle of a predefined root key given by its 32-bit value
// (HKeyLocalMachine): widened with its sign, as Windows defines them.
HKEY RootKeyHandle(std::uint32_t rootKey);

}  // namespace setvora::ConfigFunctions
