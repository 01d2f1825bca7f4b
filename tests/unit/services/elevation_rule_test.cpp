#include "services/elevation_rule.h"

#include <gtest/gtest.h>

namespace setvora {
namespace {

TEST(RestartCanElevate, OnlyANotElevatedProcessWithUserAccountControlOn) {
    struct Case {
        std::optional<bool> tokenElevated;
        std::optional<std::uint32_t> enableLua;
        bool restart;
    };
    const Case cases[] = {
        // A standard user or an administrator's filtered token: the prompt raises it.
        {false, 1, true},
        {false, std::nullopt, true},  // no setting: on, as Windows takes it
        {false, 2, true},             // any number but 0 is on
        {false, 0, false},            // User Account Control off: no prompt can raise it
        // Elevated already: a restart would not gain more.
        {true, 1, false},
        {true, std::nullopt, false},
        {true, 0, false},
        // A token that cannot be asked gives no restart.
        {std::nullopt, 1, false},
        {std::nullopt, std::nullopt, false},
        {std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RestartCanElevate(c.tokenElevated, c.enableLua), c.restart)
            << "elevated " << (c.tokenElevated ? (*c.tokenElevated ? "yes" : "no") : "unknown") << ", EnableLUA "
            << (c.enableLua ? std::to_string(*c.enableLua) : "missing");
    }
}

}  // namespace
}  // namespace setvora
