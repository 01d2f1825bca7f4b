#include "services/command_line_words.h"

#include <gtest/gtest.h>

namespace setvora::ConfigFunctions {
namespace {

using Words = std::vector<std::string>;

struct WordsCase {
    std::string arguments;
    int maxWords;
    Words words;
};

TEST(GetCommandLineWords, SplitsAtBlanksAndTabsOnly) {
    const std::string longWord(5000, 'x');
    const WordsCase cases[] = {
        {"", 10, {""}},
        {" \t  \t", 10, {""}},
        {"activate", 10, {"", "activate"}},  // the letters keep their case
        {"a\tb  c", 10, {"", "a", "b", "c"}},
        {"  DEACTIVATE  ", 10, {"", "DEACTIVATE"}},
        // Quotation marks are ordinary characters; line breaks belong to words.
        {"\"C:\\Program Files\\Addon\" ACTIVATE", 10, {"", "\"C:\\Program", "Files\\Addon\"", "ACTIVATE"}},
        {"a\r\nb c", 10, {"", "a\r\nb", "c"}},
        {"1 2 3 4 5 6 7 8 9 10 11 12", 10, {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"ACTIVATE", 0, {""}},
        // The last word allowed stays whole; the scan stops at the next word.
        {"a " + longWord + " c d", 2, {"", "a", longWord}},
        {"a b", 2, {"", "a", "b"}},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(GetCommandLineWords(c.arguments, c.maxWords), c.words) << "arguments: " << c.arguments;
    }
}

TEST(GetCommandLineWords, KeepsTenWordsWhenNoLimitIsGiven) {
    EXPECT_EQ(GetCommandLineWords("a b c d e f g h i j k l").size(), 11u);
    EXPECT_EQ(GetCommandLineWords("a b c d e f g h i j k l").back(), "j");
}

}  // namespace
}  // namespace setvora::ConfigFunctions
