#include "platform/file_pattern.h"

#include <gtest/gtest.h>

namespace setvora {
namespace {

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(MatchesPattern, FollowsTheListingRulesOnLongNames) {
    const PatternCase cases[] = {
        {"x.BGL", "*.BGL", true},
        {"x.bgl", "*.BGL", true},
        {"x.BGLX", "*.BGL", false},  // a short-name match must not pass
        {"a.txtx", "*.txt", false},
        {"Stem.off", "STEM.*", true},
        {"Stem", "STEM.*", true},  // a final ".*" also takes a bare name
        {"Stem.bgl.off", "STEM.*", true},
        {"Stemmed.bgl", "STEM.*", false},
        {"c-Vendor", "*-Orbx.*", false},
        {"a-ORBX.off", "*-Orbx.*", true},
        {"a-orbx", "*-Orbx.*", true},
        {"AFX_ABC_KLMALT.bgl", "AFX_*_???ALT.BGL", true},
        {"afx_x_y_KLMALT.BGL", "AFX_*_???ALT.BGL", true},
        {"AFX__KLMALT.BGL", "AFX_*_???ALT.BGL", true},
        {"AFX_ABC_KLALT.BGL", "AFX_*_???ALT.BGL", false},
        {"AFX_ABC_KLMNALT.BGL", "AFX_*_???ALT.BGL", false},
        {"AFXABCKLMALT.BGL", "AFX_*_???ALT.BGL", false},
        {"abcd", "abc?", true},
        {"abc", "abc?", false},  // "?" is exactly one character
        {"", "*", true},
        {"ALT", "ALT", true},
        {"alt", "ALT", true},
        {"ALTX", "ALT", false},
        {".", "*", true},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " against " << c.pattern;
    }
}

TEST(MatchesPattern, StaysLinearOnLongNames) {
    const std::string name(20000, 'a');
    EXPECT_FALSE(MatchesPattern(name, "*a*a*a*a*b"));
    EXPECT_TRUE(MatchesPattern(name + "b", "*a*a*a*a*b"));
}

}  // namespace
}  // namespace setvora
