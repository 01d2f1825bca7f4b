#pragma once
// Upper case, and where characters begin, in a code page such as the system's
// ANSI code page. A single-byte code page holds one character a byte. A
// double-byte one (Chinese, Japanese, Korean) also holds characters of two
// bytes: a lead byte and the byte after it, which is 0x40 or above: an ASCII
// letter, or even the byte of "\" (932's 表 is 95 5C). Such a character has no
// case here: it matches only the same two bytes, and no byte of it is
// upper-cased or taken for a character of its own.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_pattern.h"

namespace setvora {

class UpperCaseTable {
public:
    // The upper case of each byte value, indexed by the byte read as unsigned.
    using Bytes = std::array<char, 256>;
    // The bytes that begin a double-byte character; none in a single-byte code page.
    using LeadBytes = std::array<bool, 256>;

    // A lead byte is taken as its own upper case, and so is a byte whose upper
    // case in `upper` would be a lead byte: case never changes where a
    // character ends.
    explicit constexpr UpperCaseTable(const Bytes& upper, const LeadBytes& lead = {}) : upper_(upper), lead_(lead) {
        for (std::size_t i = 0; i < upper_.size(); ++i) {
            if (lead_[i] || lead_[static_cast<unsigned char>(upper_[i])]) upper_[i] = static_cast<char>(i);
            hasLeadBytes_ = hasLeadBytes_ || lead_[i];
        }
    }

    // The upper case of a single-byte character.
    char Upper(char c) const { return upper_[static_cast<unsigned char>(c)]; }
    bool IsLeadByte(char c) const { return lead_[static_cast<unsigned char>(c)]; }

    // The bytes of the character at `at`: two for a lead byte with a byte after it.
    std::size_t CharacterLength(std::string_view text, std::size_t at) const {
        return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
    }
    // Whether the characters at a[i] and b[j] are the same: a single-byte one
    // in any case, a double-byte one byte for byte.
    bool SameCharacter(std::string_view a, std::size_t i, std::string_view b, std::size_t j) const;

    // The text with its single-byte characters upper-cased.
    std::string Upper(std::string text) const;
    // Whether `text` holds `upperNeedle` (upper-cased through this table) in
    // any case from `at`, where a character of `text` must begin, not the
    // second byte of one.
    bool HoldsAt(std::string_view text, std::size_t at, std::string_view upperNeedle) const {
        if (at > text.size() || text.size() - at < upperNeedle.size()) return false;
        if (hasLeadBytes_) return HoldsCharactersAt(text, at, upperNeedle);
        // One character a byte: the add-on list's scan compares here, several
        // times a line, so this stays small enough to be inlined there.
        for (std::size_t i = 0; i < upperNeedle.size(); ++i) {
            if (Upper(text[at + i]) != upperNeedle[i]) return false;
        }
        return true;
    }
    // The first place where `text` holds `upperNeedle` in any case, or npos.
    std::size_t Find(std::string_view text, std::string_view upperNeedle) const;
    // The place of the last character of `text` that is one of the single-byte
    // characters `bytes`, or npos; the second byte of a character never counts.
    std::size_t FindLastOf(std::string_view text, std::string_view bytes) const;

private:
    bool HoldsCharactersAt(std::string_view text, std::size_t at, std::string_view upperNeedle) const;
    // Whether the characters from `at` on are those of `upperNeedle`; `at`
    // begins a character and leaves room for the whole needle.
    bool SameCharactersAt(std::string_view text, std::size_t at, std::string_view upperNeedle) const;

    Bytes upper_;
    LeadBytes lead_;
    bool hasLeadBytes_ = false;
};

// a-z to A-Z and every other byte as it is: for the fixed ASCII words the
// program looks for, which no code page's letters must bend.
inline constexpr UpperCaseTable AsciiUpperCase{[] {
    UpperCaseTable::Bytes upper{};
    for (std::size_t i = 0; i < upper.size(); ++i) upper[i] = UpperCaseLetter(static_cast<char>(i));
    return upper;
}()};

}  // namespace setvora
