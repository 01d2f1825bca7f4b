#include "platform/win32/code_page_case.h"

#include <windows.h>

#include <cstddef>

namespace setvora {
namespace {

// CharUpperBuffA on each byte value by itself gives the upper case of each
// single-byte character. A lead byte by itself is no character (it comes back
// as "?" on some systems): the table takes it as it is.
UpperCaseTable BuildSystemUpperCase() {
    UpperCaseTable::Bytes upper;
    UpperCaseTable::LeadBytes lead;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char byte = static_cast<char>(i);
        lead[i] = IsDBCSLeadByte(static_cast<BYTE>(i)) != FALSE;
        if (!lead[i]) CharUpperBuffA(&byte, 1);
        upper[i] = byte;
    }
    return UpperCaseTable(upper, lead);
}

}  // namespace

const UpperCaseTable& SystemUpperCase() {
    static const UpperCaseTable table = BuildSystemUpperCase();
    return table;
}

}  // namespace setvora
