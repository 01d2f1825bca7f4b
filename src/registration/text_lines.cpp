#include "registration/text_lines.h"

#include <algorithm>

namespace setvora {

TextLines::TextLines(InputFile& file, std::size_t chunkSize) : file_(file), chunk_(chunkSize) {}

bool TextLines::Refill() {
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

bool TextLines::Next(std::string& line) {
    line.clear();
    bool hasText = false;  // a last line without a line end still counts
    while (position_ < filled_ || Refill()) {
        if (afterCarriageReturn_ && chunk_[position_] == '\n') ++position_;
        afterCarriageReturn_ = false;
        const auto begin = chunk_.begin() + static_cast<std::ptrdiff_t>(position_);
        const auto end = chunk_.begin() + static_cast<std::ptrdiff_t>(filled_);
        const auto lineEnd = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(begin, lineEnd);
        position_ = static_cast<std::size_t>(lineEnd - chunk_.begin());
        hasText = hasText || begin != lineEnd;
        if (lineEnd != end) {
            afterCarriageReturn_ = *lineEnd == '\r';
            ++position_;
            return true;
        }
    }
    return hasText && !failed_;
}

}  // namespace setvora
