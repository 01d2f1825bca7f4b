#include "registration/byte_search.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace setvora {
namespace {

// The first byte of a word read from memory is its lowest.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t EveryByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

// The high bit set in each byte of `word` equal to `byte`. A borrow may also
// mark a byte above a true match, never one below: the lowest mark is exact.
std::uint64_t Matches(std::uint64_t word, char byte) {
    const std::uint64_t zeroWhereEqual = word ^ (EveryByte * static_cast<unsigned char>(byte));
    return (zeroWhereEqual - EveryByte) & ~zeroWhereEqual & HighBits;
}

}  // namespace

const char* FindEitherByte(const char* begin, const char* end, char a, char b) {
    const char* at = begin;
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if (const std::uint64_t marks = Matches(word, a) | Matches(word, b)) return at + std::countr_zero(marks) / 8;
    }
    while (at != end && *at != a && *at != b) ++at;
    return at;
}

}  // namespace setvora
