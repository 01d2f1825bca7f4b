#pragma once
// Upper case byte by byte, for texts in a single-byte code page such as the
// system's ANSI code page, where each byte is one character.

#include <array>
#include <cstddef>
#include <string>

#include "platform/file_pattern.h"

namespace setvora {

class UpperCaseTable {
public:
    // The upper case of each byte value, indexed by the byte read as unsigned.
    using Bytes = std::array<char, 256>;

    explicit constexpr UpperCaseTable(const Bytes& upper) : upper_(upper) {}

    char Upper(char c) const { return upper_[static_cast<unsigned char>(c)]; }
    std::string Upper(std::string text) const {
        for (char& c : text) c = Upper(c);
        return text;
    }

private:
    Bytes upper_;
};

// a-z to A-Z and every other byte as it is: for the fixed ASCII words the
// program looks for, which no code page's letters must bend.
inline constexpr UpperCaseTable AsciiUpperCase{[] {
    UpperCaseTable::Bytes upper{};
    for (std::size_t i = 0; i < upper.size(); ++i) upper[i] = UpperCaseLetter(static_cast<char>(i));
    return upper;
}()};

}  // namespace setvora
