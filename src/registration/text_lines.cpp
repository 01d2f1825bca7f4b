/*
 * Reads lines by refilling one fixed chunk from the file and scanning it for the next CR or LF. A
 * line cut across two chunks is joined in the caller's string. A CR and LF pair cut across two
 * chunks is joined through afterCarriageReturn_.
 */
#include "registration/text_lines.h"

#include "registration/byte_search.h"

namespace setvora {

TextLines::TextLines(InputFile& file, std::size_t chunkSize) : file_(file), chunk_(chunkSize) {}

bool TextLines::Refill() {
    // Once the end or an error has been seen, the file is not read again.
    if (atEnd_) return false;
    const std::int64_t count = file_.Read(chunk_.data(), chunk_.size());
    if (count <= 0) {
        atEnd_ = true;
        failed_ = count < 0;
        return false;
    }
    position_ = 0;
    filled_ = static_cast<std::size_t>(count);
    return true;
}

std::size_t TextLines::LineEnd() const {
    const char* const text = chunk_.data();
    return static_cast<std::size_t>(FindEitherByte(text + position_, text + filled_, '\r', '\n') - text);
}

bool TextLines::Next(std::string& line) {
    line.clear();
    bool hasText = false;  // a last line without a line end still counts
    while (position_ < filled_ || Refill()) {
        // Drops the LF of a CR and LF pair whose CR ended the previous line, even when that LF
        // opens a new chunk.
        if (afterCarriageReturn_ && chunk_[position_] == '\n') ++position_;
        afterCarriageReturn_ = false;
        const std::size_t lineEnd = LineEnd();
        line.append(chunk_.data() + position_, lineEnd - position_);
        hasText = hasText || lineEnd != position_;
        position_ = lineEnd;
        // lineEnd equal to filled_ means the chunk ran out mid-line, so the loop refills and keeps
        // appending.
        if (lineEnd != filled_) {
            afterCarriageReturn_ = chunk_[lineEnd] == '\r';
            ++position_;
            return true;
        }
    }
    // Example: a file holding "ab" with no line end gives true with "ab", then false.
    return hasText && !failed_;
}

}  // namespace setvora
