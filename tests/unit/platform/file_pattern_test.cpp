#include "platform/file_pattern.h"

#include <gtest/gtest.h>

#include "fake_system_environment.h"
#include "platform/upper_case_table.h"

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
        EXPECT_EQ(MatchesPattern(c.name, c.pattern, AsciiUpperCase), c.matches) << c.name << " against " << c.pattern;
    }
}

// On a double-byte code page "?" and "*" take a two-byte character whole, and
// such a character matches only the same two bytes.
TEST(MatchesPattern, TakesTwoByteCharactersWhole) {
    const PatternCase cases[] = {
        {"\xb0\xa1.bgl", "\xb0\xa1.*", true},
        {"\xb0\xa1.bgl", "\xb1\xa1.*", false},
        {"\x81\x61.bgl", "\x81\x41.*", false},  // a second byte a-z is not upper-cased
        {"AFX_x_\xb0\xa1"
         "abALT.BGL",
         "AFX_*_???ALT.BGL", true},
        {"AFX_x_\xb0\xa1"
         "aALT.BGL",
         "AFX_*_???ALT.BGL", false},
        {"\x81\x41.txt", "*A*", false},  // nor does "*" stop inside a character
        {"a\x81\x41.txt", "*A*", true},
        {"abc\x81", "ABC?", true},  // a lead byte at the end is a character of its own
    };
    const UpperCaseTable upper = testing::CodePage936UpperCase();
    for (const PatternCase& c : cases) {
        EXPECT_EQ(MatchesPattern(c.name, c.pattern, upper), c.matches) << c.name << " against " << c.pattern;
    }
}

struct PathCase {
    const UpperCaseTable& codePage;
    const char* path;
    const char* lastPart;
    bool endsInBackslash;
};

// In code page 936, \x81\x5c is one character whose second byte is that of
// "\": it separates nothing. A walk from the start tells it from a backslash
// after a character such as \x81\x81. In 1252 every \x5c is a backslash.
TEST(PathParts, SplitOnlyWhereACharacterBegins) {
    const UpperCaseTable gbk = testing::CodePage936UpperCase();
    const UpperCaseTable cp1252 = testing::CodePage1252UpperCase();
    const PathCase cases[] = {
        {gbk, "C:\\A\\\x81\x5c.*", "\x81\x5c.*", false},
        {gbk, "C:\\A\\\x81\x5c\\x.bgl", "x.bgl", false},
        {gbk, "D:\\Sims\\\x81\x5c", "\x81\x5c", false},
        {gbk, "D:\\Sims\\\x81\x5c\\", "", true},
        {gbk, "C:\\\x81\x81\x5c", "", true},
        {gbk, "C:\\\x81\x81\x81\x5c", "\x81\x81\x81\x5c", false},
        {gbk, "C:/A/b\x81\x5c", "b\x81\x5c", false},
        {gbk, "\x81\x5c", "\x81\x5c", false},
        {gbk, "ab\x81", "ab\x81", false},
        {gbk, "", "", false},
        {cp1252, "C:\\A\\\x81\x5c.*", ".*", false},
        {cp1252, "D:\\Sims\\\x81\x5c", "", true},
        {cp1252, "C:\\Addon\\Setvora.exe", "Setvora.exe", false},
        {cp1252, "C:/A/b", "b", false},
        {cp1252, "Setvora", "Setvora", false},
    };
    for (const PathCase& c : cases) {
        const char* const in = &c.codePage == &gbk ? " in 936" : " in 1252";
        EXPECT_EQ(LastPathPart(c.path, c.codePage), c.lastPart) << c.path << in;
        EXPECT_EQ(EndsInBackslash(c.path, c.codePage), c.endsInBackslash) << c.path << in;
    }
}

TEST(MatchesPattern, StaysLinearOnLongNames) {
    const std::string name(20000, 'a');
    EXPECT_FALSE(MatchesPattern(name, "*a*a*a*a*b", AsciiUpperCase));
    EXPECT_TRUE(MatchesPattern(name + "b", "*a*a*a*a*b", AsciiUpperCase));
}

}  // namespace
}  // namespace setvora
