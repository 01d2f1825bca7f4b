#pragma once
// A search for either of two bytes that reads eight bytes at a step: the add-on
// list is long, and the bytes its reader looks for (line ends, "[" and "=")
// are few.

namespace setvora {

// The first place in [begin, end) holding `a` or `b`, or `end`.
const char* FindEitherByte(const char* begin, const char* end, char a, char b);

}  // namespace setvora
