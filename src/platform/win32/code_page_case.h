#pragma once
// The system's upper case of its ANSI code page.

#include "platform/upper_case_table.h"

namespace setvora {

// Built once, with the code page's lead bytes: the code page does not change
// while the program runs.
const UpperCaseTable& SystemUpperCase();

}  // namespace setvora
