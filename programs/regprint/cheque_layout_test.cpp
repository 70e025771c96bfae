/*
 * Checks the cheque text against lines written out by hand. sampleCheque supplies a complete
 * cheque, and each test changes only the part it is about: the numbers, the amount or one split.
 * Expected lines are put together from counted blanks, so a shift of one column fails the
 * comparison.
 */
#include "programs/regprint/cheque_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regprint {
namespace {

using testing::recordWithSplits;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Lines not given become 30 blanks rather than empty strings, as in a box the user left unfilled;
// lines past the fifth are dropped.
BoxLines box(std::vector<std::string> lines) {
    BoxLines result;
    for (int line = 0; line < kBoxLines; ++line)
        result[static_cast<std::size_t>(line)] = boxLine(
            line < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line)] : "");
    return result;
}

Cheque sampleCheque() {
    Cheque cheque;
    cheque.recordNumber = 7;
    // 123.45 shared out as 100.00 on 0101, 23.45 without an index; (c) unused.
    cheque.record =
        recordWithSplits({{10000, 101}, {2345, 0}}, "CITY WATER", "070426", "01", "1042");
    cheque.payer = box({"JANE DOE", "1 MAIN ST", "SPRINGFIELD"});
    cheque.payee = box({"CITY WATER", "PO BOX 9"});
    return cheque;
}

TEST(ChequeLayout, TheFortyTwoLinesOfACheque) {
    const std::vector<std::string> lines = chequeLines(sampleCheque());
    std::vector<std::string> expected(kChequeLines, "");
    // The reference 1042 comes out of the record five characters wide, hence the blank after it.
    expected[0] = blanks(69) + "1042 ";
    // Splits start at index 4, so the two used ones fill 4 and 5, while the unused third leaves
    // index 6 empty.
    expected[4] = blanks(27) + "0101" + blanks(20) + "  100.00" + blanks(11) + "  100.00";
    expected[5] = blanks(27) + "0000" + blanks(20) + "   23.45" + blanks(11) + "   23.45";
    expected[17] =
        " 07/04/26" + blanks(5) + "0007" + blanks(34) + "  123.45" + blanks(11) + "  123.45";
    // Text and blanks add up to the box's 30 characters: 8 + 22 here, 9 + 21 on the next line.
    expected[23] = blanks(11) + "JANE DOE" + blanks(22);
    expected[24] = blanks(11) + "1 MAIN ST" + blanks(21);
    expected[25] = blanks(11) + "SPRINGFIELD" + blanks(19) + blanks(27) + "1042 ";
    // The unfilled payer lines still print as 11 + 30 blanks, unlike the truly empty lines between
    // the sections.
    expected[26] = blanks(41);
    expected[27] = blanks(41);
    expected[28] = " ";
    expected[29] = blanks(13) + "  $123 DOLLARS AND 45 CENTS";
    expected[30] = blanks(40) + "07/04/26" + blanks(7) + "0007" + blanks(8) + "  $123.45";
    expected[31] = " ";
    expected[32] = blanks(11) + "CITY WATER" + blanks(20);
    expected[33] = blanks(11) + "PO BOX 9" + blanks(22);
    for (int line = 34; line <= 36; ++line) expected[static_cast<std::size_t>(line)] = blanks(41);
    EXPECT_EQ(lines, expected);
}

TEST(ChequeLayout, AmountsAndNumbers) {
    struct Case {
        std::int64_t cents;
        const char* a8;
        const char* a9;
        const char* words;
    };
    // Zero and 5 cents must keep two digits after the point. 9999999 cents fills all eight
    // characters, so the dollar sign lands in front with no blank before it.
    const Case cases[] = {
        {12345, "  123.45", "  $123.45", "  $123 DOLLARS AND 45 CENTS"},
        {0, "    0.00", "    $0.00", "    $0 DOLLARS AND 00 CENTS"},
        {5, "    0.05", "    $0.05", "    $0 DOLLARS AND 05 CENTS"},
        {9999999, "99999.99", "$99999.99", "$99999 DOLLARS AND 99 CENTS"},
    };
    for (const Case& c : cases) {
        const std::string record = recordWithSplits({{c.cents, 101}});
        EXPECT_EQ(chequeAmount(record), c.a8) << c.cents;
        EXPECT_EQ(chequeDollarAmount(record), c.a9) << c.cents;
        EXPECT_EQ(chequeWords(record), c.words) << c.cents;
    }

    Cheque cheque = sampleCheque();
    cheque.numbers = ChequeNumbers::Left;
    cheque.recordNumber = 12345;
    const std::vector<std::string> lines = chequeLines(cheque);
    // A number that is left out keeps its width: 69 + 5 blanks.
    EXPECT_EQ(lines[0], blanks(74));
    // Offset 41 skips the margin and the payer line (11 + 30); what follows is 27 blanks and the
    // five of the number.
    EXPECT_EQ(lines[25].substr(41), blanks(32));
    // The record number starts at 1 + 8 + 5 = 14. Five digits are shown in full although the
    // sample's 7 is padded to only four.
    EXPECT_EQ(lines[17].substr(14, 5), "12345");
}

TEST(ChequeLayout, SplitLines) {
    struct Case {
        std::int64_t cents;
        int index;
        std::string line;
    };
    // Only zero with index 0 gives an empty line; a negative amount counts as used and shows its
    // sign.
    const std::vector<Case> cases = {
        {0, 0, ""},
        {500, 0, blanks(27) + "0000" + blanks(20) + "    5.00" + blanks(11) + "    5.00"},
        {0, 2001, blanks(27) + "2001" + blanks(20) + "    0.00" + blanks(11) + "    0.00"},
        {-5, 101, blanks(27) + "0101" + blanks(20) + "   -0.05" + blanks(11) + "   -0.05"},
    };
    for (const Case& c : cases) {
        Cheque cheque = sampleCheque();
        // The case goes in as the third split, which lands on line index 4 + 2 = 6.
        cheque.record = recordWithSplits({{100, 101}, {100, 102}, {c.cents, c.index}});
        EXPECT_EQ(chequeLines(cheque)[6], c.line) << c.cents << " " << c.index;
        EXPECT_EQ(chequeLines(cheque)[7], "");  // split (d) is unused
    }
}

TEST(ChequeLayout, BoxLinesAreThirtyCharactersWithoutDoubleQuotes) {
    // The quotes change one for one, so the 14 characters need 16 blanks.
    EXPECT_EQ(boxLine("ACME \"BEST\" CO"), "ACME 'BEST' CO" + blanks(16));
    EXPECT_EQ(boxLine(std::string(40, 'X')), std::string(30, 'X'));
    EXPECT_EQ(boxLine(""), blanks(30));
}

}  // namespace
}  // namespace homefin::regprint
