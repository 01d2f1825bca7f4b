/*
 * Stores values under one string built from the root key number and the upper-cased sub key and
 * value name, so reads match in any case.
 */
#pragma once
// Registry values held in memory, looked up in any case.

#include <map>
#include <string>

#include "platform/file_pattern.h"
#include "platform/registry.h"

namespace setvora::testing {

class FakeRegistry : public Registry {
public:
    void Set(std::uint32_t rootKey, const std::string& subKey, const std::string& valueName, RegistryValue value) {
        values_[Key(rootKey, subKey, valueName)] = std::move(value);
    }

    std::uint32_t lastAccessMask = 0;

    RegistryValue ReadRegistryValue(std::uint32_t rootKey, const std::string& subKey, const std::string& valueName,
                                    std::uint32_t accessMask) override {
        // Recorded even when nothing is found; a missing value returns a default-constructed
        // RegistryValue.
        lastAccessMask = accessMask;
        const auto it = values_.find(Key(rootKey, subKey, valueName));
        return it == values_.end() ? RegistryValue{} : it->second;
    }

private:
    static std::string Key(std::uint32_t rootKey, const std::string& subKey, const std::string& valueName) {
        return std::to_string(rootKey) + "\\" + UpperCase(subKey) + "\\" + UpperCase(valueName);
    }
    std::map<std::string, RegistryValue> values_;
};

}  // namespace setvora::testing
