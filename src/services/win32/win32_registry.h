#pragma once
// Registry reads through ConfigFunctions' ReadRegistryValue.

#include "platform/registry.h"

namespace setvora {

class Win32Registry : public Registry {
public:
    RegistryValue ReadRegistryValue(std::uint32_t rootKey, const std::string& subKey, const std::string& valueName,
                                    std::uint32_t accessMask) override;
};

}  // namespace setvora
