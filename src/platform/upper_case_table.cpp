#include "platform/upper_case_table.h"

namespace setvora {

bool UpperCaseTable::SameCharacter(std::string_view a, std::size_t i, std::string_view b, std::size_t j) const {
    const std::size_t length = CharacterLength(a, i);
    if (length != CharacterLength(b, j)) return false;
    return length == 2 ? a.substr(i, 2) == b.substr(j, 2) : Upper(a[i]) == Upper(b[j]);
}

std::string UpperCaseTable::Upper(std::string text) const {
    // A lead byte is its own upper case; the byte after it is skipped.
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) text[i] = Upper(text[i]);
    return text;
}

bool UpperCaseTable::HoldsCharactersAt(std::string_view text, std::size_t at, std::string_view upperNeedle) const {
    // Characters begin only where a walk from the start of the text comes.
    std::size_t place = 0;
    while (place < at) place += CharacterLength(text, place);
    return place == at && SameCharactersAt(text, at, upperNeedle);
}

bool UpperCaseTable::SameCharactersAt(std::string_view text, std::size_t at, std::string_view upperNeedle) const {
    for (std::size_t i = 0; i < upperNeedle.size(); i += CharacterLength(upperNeedle, i)) {
        if (!SameCharacter(text, at + i, upperNeedle, i)) return false;
    }
    return true;
}

std::size_t UpperCaseTable::Find(std::string_view text, std::string_view upperNeedle) const {
    // The walk itself keeps to the places where characters begin.
    for (std::size_t at = 0; at + upperNeedle.size() <= text.size(); at += CharacterLength(text, at)) {
        if (SameCharactersAt(text, at, upperNeedle)) return at;
    }
    return std::string_view::npos;
}

std::size_t UpperCaseTable::FindLastOf(std::string_view text, std::string_view bytes) const {
    if (!hasLeadBytes_) return text.find_last_of(bytes);
    std::size_t last = std::string_view::npos;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) {
        if (bytes.find(text[at]) != std::string_view::npos) last = at;
    }
    return last;
}

}  // namespace setvora
