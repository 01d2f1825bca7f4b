#pragma once
// The system's upper case of its ANSI code page.

#include "platform/upper_case_table.h"

namespace setvora {

// Built once, from CharUpperBuffA on each byte value by itself: in the
// single-byte ANSI code page every byte is one character, and the code page
// does not change while the program runs.
const UpperCaseTable& SystemUpperCase();

}  // namespace setvora
