#pragma once
// The add-on's state in the simulator's add-on list (AddonStatus).

#include <cstdint>

namespace setvora {

constexpr std::int32_t AddonUnknown = -1;       // the list could not be opened or read
constexpr std::int32_t AddonNotRegistered = 0;  // no section names the program folder
constexpr std::int32_t AddonInactive = 1;       // the own section has no "ACTIVE=TRUE" line
constexpr std::int32_t AddonActive = 2;         // the own section has an "ACTIVE=TRUE" line

}  // namespace setvora
