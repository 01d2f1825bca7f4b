#include "services/elevation_rule.h"

namespace setvora {

bool RestartCanElevate(std::optional<bool> tokenElevated, std::optional<std::uint32_t> enableLua) {
    const bool userAccountControlOn = enableLua.value_or(1) != 0;
    // Comparing the optional with false is true only when it holds false, so an unknown token
    // state gives no restart.
    return tokenElevated == false && userAccountControlOn;
}

}  // namespace setvora
