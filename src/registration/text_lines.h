#pragma once
// Splits an opened file into lines while reading it chunk by chunk, so a large
// file is read once and never held whole.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace setvora {

class TextLines {
public:
    explicit TextLines(InputFile& file, std::size_t chunkSize = 64 * 1024);

    // The next line without its line end: a carriage return, a carriage return
    // and line feed, or a line feed alone. False at the end of the file and on
    // a read error (then Failed() is true).
    bool Next(std::string& line);
    bool Failed() const { return failed_; }

private:
    bool Refill();
    // The place of the current line's end in the chunk, or filled_.
    std::size_t LineEnd() const;

    InputFile& file_;
    std::vector<char> chunk_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool afterCarriageReturn_ = false;  // a line feed right after it ends no further line
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace setvora
