/*
 * Implements the Registry interface on Windows by handing each registry value read to
 * ConfigFunctions.
 */
#include "services/win32/win32_registry.h"

#include "services/win32/registry_access.h"

namespace setvora {

RegistryValue Win32Registry::ReadRegistryValue(std::uint32_t rootKey, const std::string& subKey,
                                               const std::string& valueName, std::uint32_t accessMask) {
    // The numeric root key is first turned into a handle by RootKeyHandle; the other arguments
    // pass through unchanged.
    return ConfigFunctions::ReadRegistryValue(ConfigFunctions::RootKeyHandle(rootKey), subKey, valueName, accessMask);
}

}  // namespace setvora
