#pragma once
// Wildcard matching of file names, as the file listing does it on long names.

#include <string>

namespace setvora {

class UpperCaseTable;

// "*" matches any run of characters, "?" exactly one, letters in any case as
// `upper` gives them; a pattern ending in ".*" also matches the name without
// an extension ("STEM.*" finds "Stem"), as the platform's listing does.
bool MatchesPattern(const std::string& name, const std::string& pattern, const UpperCaseTable& upper);

// What std::toupper does in the "C" locale, which the program never leaves,
// without a call into the C runtime for every character.
constexpr char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Upper-cases the ASCII letters of a text.
std::string UpperCase(std::string text);

// The text without the spaces (code 32 only) at its two ends.
std::string TrimSpaces(const std::string& text);

// The paths below are texts in the code page of `codePage`, whose double-byte
// characters may end in the byte of a backslash: only a character of its own
// separates the parts of a path, as in Windows' own path handling.

// The part of a path after its last backslash or slash.
std::string LastPathPart(const std::string& path, const UpperCaseTable& codePage);

// Whether a path's last character is a backslash.
bool EndsInBackslash(const std::string& path, const UpperCaseTable& codePage);

}  // namespace setvora
