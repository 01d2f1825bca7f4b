#include "platform/win32/code_page_case.h"

#include <windows.h>

#include <cstddef>

namespace setvora {
namespace {

UpperCaseTable BuildSystemUpperCase() {
    UpperCaseTable::Bytes upper;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char byte = static_cast<char>(i);
        CharUpperBuffA(&byte, 1);
        upper[i] = byte;
    }
    return UpperCaseTable(upper);
}

}  // namespace

const UpperCaseTable& SystemUpperCase() {
    static const UpperCaseTable table = BuildSystemUpperCase();
    return table;
}

}  // namespace setvora
