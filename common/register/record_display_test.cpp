/*
 * Fills the screen with "#" in attribute 45, draws on it and compares whole rows, so that a cell
 * written by mistake shows up as a missing "#" and a forgotten one as a "#" too many. The value
 * writers must leave every attribute at 45. The label writer must set its own colour on its cells
 * and leave the value cells alone. The list line needs no screen and is compared as a string.
 */
#include "common/register/record_display.h"

#include <gtest/gtest.h>

#include "formats/transaction_record.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Padded to 30 characters, the width of the payee on the line and in the form, so the expected
// rows can use it as it stands.
const std::string kPayee = "GROCERY STORE                 ";

// Cleared, account 01, cheque 1001, 12.34 in split (a) under 0203, balance minus 5 cents.
std::string sampleRecord() {
    // Splits not set below keep what blankTransaction() gives them, which shows as 0.00 and 0000.
    std::string record = blankTransaction("070426");
    setClearanceFlag(record, 'R');
    setTransactionField(record, kAccountIdField, "01");
    setTransactionField(record, kReferenceField, "1001");
    setTransactionField(record, kPayeeField, kPayee);
    // Money is held as cents, right-aligned: 1234 is shown as 12.34, and -005 in the balance as
    // -0.05.
    setTransactionField(record, kAmountField, "   1234");
    setTransactionField(record, kBalanceField, "     -005");
    setTransactionField(record, splitAmountField(0), "   1234");
    setTransactionField(record, splitIndexField(0), "0203");
    return record;
}

std::string hashes(int count) {
    return std::string(count, '#');
}
std::string blanks(int count) {
    return std::string(count, ' ');
}

// A screen of "#" in attribute 45, so that every written cell shows and no attribute may move.
void fillScreen(ProgramFixture& f) {
    for (Cell& cell : f.console.screen().cells) cell = Cell{'#', 45};
}

void expectAttributesKept(const ProgramFixture& f) {
    // The assertion stops at the first wrong cell, so one fault does not report the whole screen.
    // It leaves this helper, not the test that called it.
    for (const Cell& cell : f.console.screen().cells) ASSERT_EQ(cell.attribute, 45);
}

TEST(FormatListLine, PutsTheFieldsAtTheirOffsets) {
    // The account is at offset 1, the mark at 3, the reference at 7, the date at 15, the payee at
    // 25, the amount at 57 and the balance at 67.
    EXPECT_EQ(formatListLine(sampleRecord()),
              " 01*   1001    07/04/26  " + kPayee + "     12.34       -0.05 ");

    std::string open = sampleRecord();
    // With 'U' the record is not cleared, so the mark's place stays blank.
    setClearanceFlag(open, 'U');
    setTransactionField(open, kDateField, blanks(6));
    std::string line = formatListLine(open);
    EXPECT_EQ(line[3], ' ');
    // A blank date is shown as eight blanks, without slashes.
    EXPECT_EQ(line.substr(15, 8), blanks(8));

    EXPECT_EQ(formatListLine("").size(), 78u);  // a damaged, short record still gives a line
}

TEST(ShowTransaction, WritesOnlyTheValueCells) {
    ProgramFixture f;
    fillScreen(f);
    showTransaction(f.context, 42, sampleRecord());
    // The 40 cells from column 41 to 80 for a row of two unused splits; rows 21 and 22 both end
    // with it.
    const std::string splitsRow =
        "    0.00" + hashes(4) + "0000" + hashes(5) + "    0.00" + hashes(4) + "0000" + hashes(3);
    const std::vector<std::pair<int, std::string>> rows{
        {15, hashes(17) + "0042*" + hashes(13) + "01  " + hashes(13) + "1001 " + hashes(12) +
                 "07/04/26" + hashes(3)},
        {17, hashes(21) + kPayee + hashes(29)},
        {20, hashes(24) + "   12.34" + hashes(8) + "   12.34" + hashes(4) + "0203" + hashes(5) +
                 "    0.00" + hashes(4) + "0000" + hashes(3)},
        {21, hashes(40) + splitsRow},
        {22, hashes(22) + "     -0.05" + hashes(8) + splitsRow},
    };
    // Rows without an entry in the list must still be 80 "#", which catches writing outside the
    // form.
    for (int row = 1; row <= 25; ++row) {
        std::string expected = hashes(80);
        for (const auto& [r, text] : rows)
            if (r == row) expected = text;
        EXPECT_EQ(f.console.row(row), expected) << "row " << row;
    }
    expectAttributesKept(f);
}

TEST(ShowTransaction, BlankDateAndOutstandingRecord) {
    ProgramFixture f;
    fillScreen(f);
    std::string record = sampleRecord();
    setClearanceFlag(record, 'U');
    setTransactionField(record, kDateField, blanks(6));
    showTransaction(f.context, 7, record);
    // The fifth cell held "#", so the blank there was really written and not just left.
    EXPECT_EQ(f.console.text(15, 18, 5), "0007 ");
    EXPECT_EQ(f.console.text(15, 70, 8), blanks(8));
}

TEST(DrawTransactionForm, FullFormLabelsAndGaps) {
    ProgramFixture f;
    fillScreen(f);
    drawTransactionForm(f.context, FormVariant::Full);
    // Everything from column 22 on. Row 21 has no label and is blank up to column 39, so it takes
    // this text from its 19th character, which is column 40.
    const std::string amountRowTail = hashes(12) + blanks(6) + hashes(10) + blanks(2) + hashes(6) +
                                      blanks(3) + hashes(10) + blanks(2) + hashes(6) + blanks(2);
    const std::vector<std::string> expected{
        hashes(80),
        blanks(80),
        "  Transaction # " + hashes(6) + "    Acct ID " + hashes(6) + "     Ref # " + hashes(7) +
            "     Date " + hashes(10) + blanks(2),
        blanks(80),
        "  Payee/Description " + hashes(58) + blanks(2),
        blanks(80),
        blanks(41) + "Amount     Index  " + "   Amount     Index  ",
        "  Transaction Amount " + amountRowTail,
        blanks(39) + amountRowTail.substr(18),
        "     Account Balance " + amountRowTail,
        blanks(80),
        hashes(80),
    };
    // The first and last entries are rows 13 and 24, just outside the form, and must stay
    // untouched.
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(f.console.row(13 + i), expected[i]) << "row " << 13 + i;
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(f.console.attribute(14, column), 31);
    // The label "  Transaction # " is 16 characters long, so column 17 is the first cell that
    // keeps its colour.
    EXPECT_EQ(f.console.attribute(15, 16), 31);
    EXPECT_EQ(f.console.attribute(15, 17), 45);  // the value cells keep their colours
    EXPECT_EQ(f.console.attribute(20, 25), 45);
}

TEST(DrawTransactionForm, ShortFormEndsAfterTheAmountRow) {
    ProgramFixture f;
    fillScreen(f);
    // From row 3 the short form covers rows 3 to 10; rows 2 and 11 are checked as its untouched
    // neighbours.
    drawTransactionForm(f.context, FormVariant::Short, 3);
    EXPECT_EQ(f.console.row(8), blanks(59) + "   Amount     Index  ");
    // The 27 blanks are columns 34 to 60: the place of the left split and the gaps on both sides
    // of it.
    EXPECT_EQ(f.console.row(9), "  Transaction Amount " + hashes(12) + blanks(27) + hashes(10) +
                                    blanks(2) + hashes(6) + blanks(2));
    EXPECT_EQ(f.console.row(10), blanks(80));
    EXPECT_EQ(f.console.row(11), hashes(80));
    EXPECT_EQ(f.console.row(2), hashes(80));
    EXPECT_EQ(f.console.row(3), blanks(80));
}

TEST(DrawTransactionForm, MonochromeLabelsAreBlackOnWhite) {
    // Either setting alone must be enough for the monochrome colours, so each runs with a new
    // fixture in which the other is not set.
    for (bool byBlock : {true, false}) {
        ProgramFixture f;
        if (byBlock)
            f.block.monochrome = 1;
        else
            f.context.state.displayType = 3;
        drawTransactionForm(f.context, FormVariant::Full);
        EXPECT_EQ(f.console.attribute(15, 1), 112);
        // The bottom right corner of the full form: row 14 + 9.
        EXPECT_EQ(f.console.attribute(23, 80), 112);
        // This screen was not filled with "#", so the untouched cell has the attribute it started
        // with.
        EXPECT_EQ(f.console.attribute(15, 18), 7);  // a value cell, left alone
    }
}

TEST(ShowAssetRecord, WritesOnlyTheValueCells) {
    ProgramFixture f;
    fillScreen(f);
    const std::string description = "FAMILY CAR" + blanks(40);
    // Number 4, description 50, value 8, date 6, then 4, 6, 8, 3 and 1 characters: 90 in all.
    std::string record = "0007" + description + "  123456" + "010290" + "2001" + "070426" +
                         "  150000" + blanks(3) + " ";
    showAssetRecord(f.context, record);
    for (int row = 1; row <= 25; ++row) {
        std::string expected = hashes(80);
        // The values are on rows 17, 19 and 21; the rows between them must come through unchanged.
        if (row == 17) expected = hashes(9) + "0007" + hashes(13) + description + hashes(4);
        if (row == 19)
            expected = hashes(26) + "  1234.56" + hashes(14) + "01/02/90" + hashes(15) + "2001" +
                       hashes(4);
        if (row == 21) expected = hashes(38) + "07/04/26" + hashes(21) + "  1500.00" + hashes(4);
        EXPECT_EQ(f.console.row(row), expected) << "row " << row;
    }
    expectAttributesKept(f);
}

}  // namespace
}  // namespace homefin
