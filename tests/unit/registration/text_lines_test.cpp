/*
 * Checks that TextLines cuts text, read in chunks from an InputFile, into lines whatever the chunk
 * size, and that it stops and sets Failed when a read fails. TextInput hands out a string in reads
 * no longer than asked and fails from a chosen offset on. AllLines calls Next until it returns
 * false.
 */
#include "registration/text_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace setvora {
namespace {

class TextInput : public InputFile {
public:
    explicit TextInput(std::string text, std::size_t failAt = std::string::npos)
        : text_(std::move(text)), failAt_(failAt) {}
    std::int64_t Read(char* buffer, std::size_t size) override {
        if (position_ >= failAt_) return -1;
        // The third bound stops a read exactly at failAt_, so the next call fails. With failAt 10
        // and reads of 4, the reads return 4, 4, 2 and then -1.
        const std::size_t count = std::min({size, text_.size() - position_, failAt_ - position_});
        std::memcpy(buffer, text_.data() + position_, count);
        position_ += count;
        return static_cast<std::int64_t>(count);
    }

private:
    std::string text_;
    std::size_t failAt_;
    std::size_t position_ = 0;
};

std::vector<std::string> AllLines(TextLines& lines) {
    std::vector<std::string> all;
    std::string line;
    while (lines.Next(line)) all.push_back(line);
    return all;
}

// Every chunk size puts the chunk boundaries elsewhere, also between a
// carriage return and its line feed.
TEST(TextLinesTest, EndsLinesAtCarriageReturnsLineFeedsOrBoth) {
    const std::string text = "one\r\ntwo\rthree\nfour\n\rfive\r\n\r\nsix";
    const std::vector<std::string> expected{"one", "two", "three", "four", "", "five", "", "six"};
    // The sizes run up to one past the text's length, so the largest sizes take the whole text in
    // a single read.
    for (std::size_t chunk = 1; chunk <= text.size() + 1; ++chunk) {
        TextInput input(text);
        TextLines lines(input, chunk);
        EXPECT_EQ(AllLines(lines), expected) << "chunk size " << chunk;
        EXPECT_FALSE(lines.Failed());
    }
}

TEST(TextLinesTest, NoLineAfterAFinalLineEnd) {
    for (const char* text : {"", "a\r\n", "a\r", "a\n"}) {
        TextInput input(text);
        TextLines lines(input, 2);
        EXPECT_EQ(AllLines(lines).size(), std::strlen(text) ? 1u : 0u) << text;
    }
}

TEST(TextLinesTest, AReadErrorEndsTheLinesAndIsReported) {
    // The failure sits at offset 10, inside "second", after the 7 bytes of "first\r\n" have been
    // read whole.
    TextInput input("first\r\nsecond line\r\n", 10);
    TextLines lines(input, 4);
    // The line cut by the error is not given out as if it were whole.
    EXPECT_EQ(AllLines(lines), std::vector<std::string>{"first"});
    EXPECT_TRUE(lines.Failed());
}

}  // namespace
}  // namespace setvora
