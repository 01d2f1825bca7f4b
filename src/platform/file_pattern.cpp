/*
 * Matches file names against wildcards one character at a time through an UpperCaseTable, so a
 * double-byte character is never split. The file also holds small name and path helpers that split
 * only at characters of their own.
 */
#include "platform/file_pattern.h"

#include <cstddef>
#include <utility>

#include "platform/upper_case_table.h"

namespace setvora {
namespace {

// Glob match over characters, with backtracking to the last "*": linear in practice.
bool Glob(const std::string& name, const std::string& pattern, const UpperCaseTable& upper) {
    // n and p walk the name and the pattern. starP is the last '*' seen in the pattern, and starN
    // is where that star's run in the name currently ends.
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || upper.SameCharacter(pattern, p, name, n))) {
            // '?' takes one whole character of the name: both bytes if it is double-byte.
            p += pattern[p] == '?' ? 1 : upper.CharacterLength(pattern, p);
            n += upper.CharacterLength(name, n);
        } else if (p < pattern.size() && pattern[p] == '*') {
            // A star first matches the empty run; its place is recorded for backtracking.
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // On a mismatch, the last star swallows one more character. Example: "a*c" against
            // "abbc" retries "c" at "b", then "b", then matches at "c".
            p = starP + 1;
            starN += upper.CharacterLength(name, starN);
            n = starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Any trailing stars have been skipped above and match the empty run.
    return p == pattern.size();
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern, const UpperCaseTable& upper) {
    if (Glob(name, pattern, upper)) return true;
    // Example: "STEM.*" against "Stem" fails the first Glob because the name has no dot, then
    // matches as "STEM".
    const bool endsInDotStar = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
    return endsInDotStar && Glob(name, pattern.substr(0, pattern.size() - 2), upper);
}

std::string UpperCase(std::string text) { return AsciiUpperCase.Upper(std::move(text)); }

std::string TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-space text gives the empty text.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string LastPathPart(const std::string& path, const UpperCaseTable& codePage) {
    const std::size_t slash = codePage.FindLastOf(path, "\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsInBackslash(const std::string& path, const UpperCaseTable& codePage) {
    // Checking back() alone is not enough, since the last byte may be the second byte of a
    // double-byte character.
    return !path.empty() && path.back() == '\\' && codePage.FindLastOf(path, "\\") == path.size() - 1;
}

}  // namespace setvora
