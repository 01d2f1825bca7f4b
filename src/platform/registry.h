#pragma once
// Reading one registry value.

#include <cstdint>
#include <string>
#include <variant>

namespace setvora {

// Empty (no value, another type, or any failure), a text, or a 32-bit number.
using RegistryValue = std::variant<std::monostate, std::string, std::int32_t>;

// Predefined root keys, by their 32-bit handle values.
constexpr std::uint32_t HKeyLocalMachine = 0x80000002u;
constexpr std::uint32_t HKeyCurrentUser = 0x80000001u;

class Registry {
public:
    virtual ~Registry() = default;
    virtual RegistryValue ReadRegistryValue(std::uint32_t rootKey, const std::string& subKey,
                                            const std::string& valueName, std::uint32_t accessMask) = 0;
};

// A value as text: empty gives "", a number its decimal digits.
std::string RegistryValueText(const RegistryValue& value);

}  // namespace setvora
