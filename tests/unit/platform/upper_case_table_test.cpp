/*
 * Tests UpperCaseTable, which upper-cases by a byte table and a set of lead bytes. Single bytes
 * follow the table, a lead byte and the byte after it pass unchanged, and a mapping onto a lead
 * byte is refused so upper-casing never moves where characters begin.
 */
#include "platform/upper_case_table.h"

#include <gtest/gtest.h>

#include "fake_system_environment.h"

namespace setvora {
namespace {

TEST(UpperCaseTable, UpperCasesSingleByteCharactersAndLeavesTwoByteOnesAsTheyAre) {
    const UpperCaseTable gbk = testing::CodePage936UpperCase();
    EXPECT_EQ(gbk.Upper("\xb0\xa1 brevaldt \x81\x61x"), "\xb0\xa1 BREVALDT \x81\x61X");
    EXPECT_EQ(gbk.Upper("ab\x81"), "AB\x81");  // a lead byte at the end stays as it is
    EXPECT_EQ(gbk.Upper('\x81'), '\x81') << "not the system's \"?\" for a lead byte by itself";
    EXPECT_EQ(testing::CodePage1252UpperCase().Upper("flugh\xe4"
                                                     "fen"),
              "FLUGH\xc4"
              "FEN");
}

TEST(UpperCaseTable, CaseNeverTurnsAByteIntoALeadByte) {
    UpperCaseTable::Bytes upper{};
    for (int c = 0; c < 256; ++c) upper[c] = static_cast<char>(c);
    // Maps 'a' onto a byte marked as a lead byte; applying it would make the next byte read as
    // half of a two-byte character.
    upper['a'] = '\xc1';
    UpperCaseTable::LeadBytes lead{};
    lead[0xc1] = true;
    const UpperCaseTable table(upper, lead);
    EXPECT_EQ(table.Upper('a'), 'a');
    EXPECT_EQ(table.Upper("a\xc1"
                          "a"),
              "a\xc1"
              "a");
}

}  // namespace
}  // namespace setvora
