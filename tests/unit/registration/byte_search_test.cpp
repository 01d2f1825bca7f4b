#include "registration/byte_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace setvora {
namespace {

// Every start and end within a text longer than two steps, so that each byte
// is met in every place of a step and in the tail. The bytes around the ones
// looked for (one below, one above, the high ones, zero) must never be taken
// for them.
TEST(ByteSearchTest, FindsTheFirstOfEitherByteWherePlainSearchDoes) {
    const std::string texts[] = {
        std::string("ab\x0c\x0e\xff\x80\x00x\x0d\x09\x0bz\x0a\x8d\x8a\r\n.", 19),
        "no line end here at all, only text and more text",
        "\n\n\r\r",
        std::string(1, '\0') + "\x0c\x0e\x09\x0b\x8d\x8a\xff\x7f\x01\x0c\x0e\x09\x0b\x8d\x8a\x80\r",
    };
    for (const std::string& text : texts) {
        for (std::size_t first = 0; first <= text.size(); ++first) {
            for (std::size_t last = first; last <= text.size(); ++last) {
                const char* const begin = text.data() + first;
                const char* const end = text.data() + last;
                const char* const expected = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
                EXPECT_EQ(FindEitherByte(begin, end, '\r', '\n') - begin, expected - begin)
                    << "from " << first << " to " << last << " of a text of " << text.size();
            }
        }
    }
}

TEST(ByteSearchTest, FindsEitherByteWhicheverComesFirst) {
    const std::string text = "key = value [x] = [";
    EXPECT_EQ(FindEitherByte(text.data(), text.data() + text.size(), '[', '=') - text.data(), 4);
    EXPECT_EQ(FindEitherByte(text.data() + 5, text.data() + text.size(), '[', '=') - text.data(), 12);
    EXPECT_EQ(FindEitherByte(text.data() + 5, text.data() + text.size(), '=', '[') - text.data(), 12);
    EXPECT_EQ(FindEitherByte(text.data(), text.data() + 4, '[', '=') - text.data(), 4);  // none before the end
}

}  // namespace
}  // namespace setvora
