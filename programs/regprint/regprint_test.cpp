// REGPRINT's start-up and its transaction report: the column texts, the totals, the record
// sources, and worksheet and DIF files as a spreadsheet program opens them.

#include "programs/regprint/regprint.h"

#include <gtest/gtest.h>

#include <functional>

#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/key_script.h"
#include "programs/regprint/regprint_test_fixture.h"
#include "programs/regprint/transaction_columns.h"
#include "reportwriter/report_test_host.h"
#include "tests/support/spreadsheet.h"

namespace homefin {
namespace {

using report::TextStyle;
using testing::storedRecord;

// The report's keyboard poll finds no key: the script is for the questions.
struct QuietPollConsole : testing::BeforeKeyConsole {
    bool keyWaiting() override { return false; }
};

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// Brings the text to exactly the given width: resize adds blanks to a short text and cuts a long
// one. "Grocery Store" has 13 characters, so a width of 31 adds 18 blanks.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Works on its own copy of the record, so a caller's record is left as it was. In the printed
// style the flag shows as the star after the number, as in "    1*  ".
std::string cleared(std::string record) {
    setClearanceFlag(record, kCleared);
    return record;
}

// Fills the amount, in cents, and the index of one split. Split 1 with 4567 and 101 is what column
// 9 prints as "    45.67 0101 ".
std::string withSplit(std::string record, int split, std::int64_t cents, int index) {
    setTransactionMoney(record, splitAmountField(split), cents);
    setSplitIndex(record, split, index);
    return record;
}

// Checking account CK in slot 1, charge account VI in slot 6.
const std::map<int, testing::TestAccount> kAccounts = {{1, {"CK", "Checking", 0}},
                                                       {6, {"VI", "Visa", 0}}};

// Five records whose order matters, since the tests refer to them by number, counted from 1. The
// first is cleared, with a split and a negative balance; the second is a deposit; the third has no
// account, no date, and quotes and a comma in its payee; the fourth is a payment on the charge
// account; the fifth names an account that is not in kAccounts.
std::vector<std::string> sampleRegister() {
    return {
        cleared(withSplit(storedRecord("CK", "1234", "122226", "Grocery Store", 1234567, -12345678),
                          1, 4567, 101)),
        storedRecord("CK", "d", "010186", "Salary", 50000, 123456789),
        storedRecord("  ", "c", "      ", "Cash \"spent\", mostly", 500, 0),
        storedRecord("VI", "p", "031599", "Payment", 2000, 1000),
        storedRecord("ZZ", "1235", "070426", "Removed account", 700, 0),
    };
}

class RegprintTest : public testing::RegprintTestBase<QuietPollConsole> {
  protected:
    RegprintTest() : RegprintTestBase(1, kAccounts) {
        fixture.installPrograms({"REGHUB.PRG", "REGPRINT.PRG"});
    }
    // A screen row without its trailing blanks, so expected texts need no padding. A row with
    // nothing on it comes back as an empty string.
    std::string row(int number) {
        std::string text = fixture.console.row(number);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

TEST(TransactionColumns, TextsOfEachColumn) {
    const std::string record = sampleRegister()[0];
    struct Case {
        int column;
        std::string printed;
        std::string cells;
    };
    // The two styles differ in the star and the thousands commas, yet keep the same width: a
    // dropped comma becomes a leading blank. Column 9 holds split 1 and column 13 split 5, which
    // this record leaves empty, so it shows a zero amount and index.
    const Case cases[] = {
        {1, "    1*  ", "    1   "},
        {2, "   CK  ", "   CK  "},
        {3, "1234  ", "1234  "},
        {4, "12/22/26 ", "12/22/26 "},
        {5, "Grocery Store                  ", "Grocery Store                  "},
        {6, "12,345.67 ", " 12345.67 "},
        {7, " -123,456.78 ", "  -123456.78 "},
        {8, "12,345.67 0000 ", " 12345.67 0000 "},
        {9, "    45.67 0101 ", "    45.67 0101 "},
        {13, "     0.00 0000 ", "     0.00 0000 "},
    };
    const report::Catalogue& catalogue = regprint::transactionCatalogue();
    for (const Case& c : cases) {
        EXPECT_EQ(regprint::transactionColumnText(c.column, 1, record, TextStyle::Printed),
                  c.printed)
            << c.column;
        EXPECT_EQ(regprint::transactionColumnText(c.column, 1, record, TextStyle::Cells), c.cells)
            << c.column;
        // The expected text is measured against the catalogue, so a width changed there without
        // the text, or the reverse, fails here.
        EXPECT_EQ(static_cast<int>(c.printed.size()), report::entryWidth(catalogue, c.column))
            << c.column;
    }
    // A blank date field prints as nine blanks, with no slashes left standing.
    EXPECT_EQ(regprint::transactionColumnText(4, 3, sampleRegister()[2], TextStyle::Printed),
              std::string(9, ' '));
    // A balance of seven digits before the point fills the 13 characters: 12 for the number and
    // one blank after it.
    EXPECT_EQ(regprint::transactionColumnText(7, 2, sampleRegister()[1], TextStyle::Printed),
              "1,234,567.89 ");
}

// The cells hold what the record's fields hold as the suite reads them: a damaged amount is the
// amount the totals count, not a number read back from its shown text ("  12 4." shows as
// "12 .4." and counts 1.24); a damaged index is the index the suite reads.
TEST(TransactionColumns, CellsHoldTheFieldsAsTheTotalsCountThem) {
    using Kind = report::testing::KeptCell::Kind;
    // The kind decides which expectation counts: value for Money and Integer, text for the others.
    // The unused one is left at 0 or empty.
    struct Case {
        const char* why;
        int column;
        std::function<void(std::string&)> damage;
        Kind kind;
        std::int64_t value;
        std::string text;
    };
    // The returned function runs after this one has ended, so it captures by copy. The copied
    // pointer stays valid because the texts passed in are string literals.
    const auto field = [](int number, const char* text) {
        return [=](std::string& record) { setTransactionField(record, number, text); };
    };
    const auto none = [](std::string&) {};
    // 1986 is not a leap year, so 02/29/86 cannot become a date cell and is kept as a label with
    // its shown text.
    const Case cases[] = {
        {"the number", 1, none, Kind::Integer, 7, ""},
        {"an amount", 6, none, Kind::Money, 1234567, ""},
        {"a negative balance", 7, none, Kind::Money, -12345678, ""},
        {"a damaged amount", 6, field(kAmountField, "  12 4."), Kind::Money, 124, ""},
        {"a blank balance", 7, field(kBalanceField, "         "), Kind::Money, 0, ""},
        {"a damaged index", 9, field(splitIndexField(1), "2 03"), Kind::Integer, 203, ""},
        {"a date", 4, none, Kind::Date, 0, "12/22/26 "},
        {"no such day", 4, field(kDateField, "022986"), Kind::Label, 0, "02/29/86 "},
        {"a payee", 5, none, Kind::Label, 0, padded("Grocery Store", 31)},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh record, so no damage carries over into the next case.
        std::string record = sampleRegister()[0];
        c.damage(record);
        const int width = report::entryWidth(regprint::transactionCatalogue(), c.column);
        report::testing::KeptCells kept;
        // A format of this one column, written for transaction number 7. The record stands first
        // in the sample, so the expected 7 can come only from the argument.
        regprint::writeTransactionCells(
            kept, {{report::EntryKind::Column, c.column, static_cast<std::size_t>(width)}}, 7,
            record);
        // An amount/index column makes two cells, the amount and its index.
        const std::size_t at = c.column >= 8 ? 1 : 0;
        // The count must hold before cells[at] is read, or a missing cell would be read past the
        // end.
        ASSERT_EQ(kept.cells.size(), at + 1) << c.why;
        EXPECT_EQ(kept.cells[at].kind, c.kind) << c.why;
        if (c.kind == Kind::Money || c.kind == Kind::Integer)
            EXPECT_EQ(kept.cells[at].value, c.value) << c.why;
        else
            EXPECT_EQ(kept.cells[at].text, c.text) << c.why;
    }
    // The same damaged amount through the function that reads it as a number: 124 cents, equal to
    // the value of the cell above.
    std::string damaged = sampleRegister()[0];
    setTransactionField(damaged, kAmountField, "  12 4.");
    EXPECT_EQ(regprint::transactionAmount(damaged), 124);
}

TEST(TransactionColumns, EachTransactionCountsTowardOneTotal) {
    // The slots array counts from 0, so slots[0] is slot 1, the checking account, and slots[5] is
    // slot 6, the charge account.
    AccountTable accounts;
    accounts.slots[0].id = "CK";
    accounts.slots[5].id = "VI";
    struct Case {
        std::string account;
        std::string reference;
        int line;
    };
    const Case cases[] = {
        {"CK", "1234", 0}, {"CK", "c", 0}, {"CK", "w", 0}, {"CK", "", 0},
        {"CK", "d", 1},    {"CK", "b", 1}, {"VI", "", 2},  {"VI", "1234", 2},
        {"VI", "p", 3},    {"  ", "d", 4}, {"  ", "p", 4}, {"ZZ", "d", 4},
    };
    const regprint::TotalLines lines(accounts);
    for (const Case& c : cases) {
        const std::string record = storedRecord(c.account, c.reference, "010126", "x", 100, 0);
        EXPECT_EQ(lines.line(record), c.line)
            << c.account << " " << c.reference;
    }
}

TEST_F(RegprintTest, AnEmptyRegisterHandsBackToTheMenu) {
    layRegister({});
    at("", [&] { EXPECT_EQ(message(), "NO DATA FOUND - PRESS ANY KEY TO CONTINUE"); });
    EXPECT_EQ(run("x"), NextProgram::handOver("REGHUB.PRG"));
}

TEST_F(RegprintTest, WithoutItsDataDiskEscGoesBackToTheMenu) {
    // No register has been laid on the drive, so the first question is for the data disk.
    at("", [&] {
        EXPECT_EQ(message(),
                  "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
        EXPECT_EQ(row(25).substr(2), "<Esc> MENU");
    });
    EXPECT_EQ(run("{Esc}"), NextProgram::handOver("REGHUB.PRG"));
}

TEST_F(RegprintTest, WriteChecksOpensWithThePayerBox) {
    layRegister(sampleRegister());
    // Item 3 selects Write Checks in place of the report.
    fixture.block.handoverItem = 3;
    at("", [&] {
        EXPECT_EQ(message(), "ENTER THE PAYER'S INFORMATION THAT YOU WANT PRINTED ON THE CHECK");
        // The border starts at column 20. Corner, 17 letters of title, 15 line characters and
        // corner make 34, the full width of the box.
        EXPECT_EQ(row(5).substr(19), "\xDAPAYER INFORMATION" + std::string(15, '\xC4') + "\xBF");
    });
    EXPECT_EQ(run("{Esc}"), NextProgram::handOver("REGHUB.PRG"));
}

TEST_F(RegprintTest, ThreeTransactionsWithFiveTotalsOnOneScreen) {
    std::vector<std::string> records = sampleRegister();
    // The removed account's 7.00 would count as cash and spoil the 5.00 expected there. The charge
    // put in its place gives Total Charges something to show.
    records.pop_back();
    records.push_back(storedRecord("VI", "1", "010226", "Shop", 300, 0));
    layRegister(records);
    // Number, amount and totals; all five totals are used.
    const std::string report = "ANAll{Enter}{Enter}{Down*5}{Enter}{Up*5}{Down*13}{Enter}{F1}S";
    // Selection starts on column 1: five Downs reach column 6, five Ups return to 1, and 13 Downs
    // reach entry 14, the totals.
    at(report, [&] {
        EXPECT_EQ(row(7), "     1*  12,345.67");
        EXPECT_EQ(row(11), "     5        3.00");
        // Each label, then the amount right-aligned in "  ##,###,###.##".
        EXPECT_EQ(row(14), "  Total Checks/Withdrawals =" + blanks(8) + "12,345.67");
        // Each label is 28 characters and each amount with its blanks 17, so the amounts end in
        // the same column: here 11 blanks and the 6 of "500.00".
        EXPECT_EQ(row(15), "            Total Deposits =" + blanks(11) + "500.00");
        EXPECT_EQ(row(16), "             Total Charges =" + blanks(13) + "3.00");
        EXPECT_EQ(row(17), "            Total Payments =" + blanks(12) + "20.00");
        EXPECT_EQ(row(18), "   Total Cash Transactions =" + blanks(13) + "5.00");
        EXPECT_EQ(message(), "PRESS THE ENTER KEY TO CONTINUE");
    });
    // Enter leaves the page, the first N declines to save the format and the second declines
    // another report.
    EXPECT_EQ(run(report + "{Enter}NN"), NextProgram::handOver("REGHUB.PRG"));
}

TEST_F(RegprintTest, TheTerminateKeyLeavesFromAnyQuestionWithoutHandingOver) {
    layRegister(sampleRegister());
    // A saved format for the last script: the title, a count of one entry, and column 1.
    fixture.drives.write('B', "OLD.RPT", "Old\r\n 1 \r\n 1 \r\n");
    const std::string format = "ANT{Enter}{Enter}{F1}";
    const std::string cases[] = {
        "{Terminate}",                          // the record source
        "AN{Terminate}",                        // the title
        "ANT{Enter}{Down}{Terminate}",          // the column selection
        format + "S{Terminate}",                // a screen page
        format + "DL{Terminate}",               // the destination question
        format + "DLTSHEET{Enter}{Terminate}",  // the save question after a worksheet
        format + "S{Enter}Y{Terminate}",        // the format disk prompt
        "AO{Enter}OLD{Enter}P{Terminate}",      // the printer's ready question
    };
    for (const std::string& script : cases) {
        checkpoints.restart();
        EXPECT_EQ(run(script), NextProgram::end()) << script;
        // A script that runs out of keys also gives an End result, so this check shows that the
        // Terminate key ended the run.
        EXPECT_FALSE(fixture.scriptEnded) << script;
    }
    // The worksheet was complete before the save question came up, so leaving there keeps it on
    // the disk.
    EXPECT_TRUE(fixture.drives.exists('B', "SHEET.WKS"));
}

TEST_F(RegprintTest, LastSearchReportsOnlyTheFoundRecordsThatExist) {
    // Record 99 is beyond the five in the register and gets no row; 4 and 2 keep the order of the
    // search, not of the register.
    layRegister(sampleRegister(), {4, 99, 2});
    EXPECT_EQ(run("LNS{Enter}{Enter}{Down*4}{Enter}{F1}S").kind, NextProgram::Kind::End);
    EXPECT_EQ(row(7), "     4   Payment");
    EXPECT_EQ(row(8), "     2   Salary");
    EXPECT_EQ(row(9), "");
}

using testing::cellNumber;
using testing::openInSpreadsheet;

// Columns 1 to 8 and the totals: 9 cells in each record row.
const std::string kEightColumns =
    "ACells{Enter}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}"
    "{Down}{Enter}{Down}{Enter}{Down*6}{Enter}{F1}D";

class SpreadsheetTest : public RegprintTest {
  protected:
    // The skip returns from here at once, so no register is laid and the test body does not run.
    void SetUp() override {
        if (!testing::spreadsheetProgramInstalled()) GTEST_SKIP() << testing::kNoSpreadsheetProgram;
        layRegister(sampleRegister());
    }
};

TEST_F(SpreadsheetTest, AWorksheetOpensWithTheRegistersCells) {
    // The shared script begins with "A"; substr(1) drops it so that "AN" can choose a new format
    // before the title.
    EXPECT_EQ(run("AN" + kEightColumns.substr(1) + "LTCELLS{Enter}NN"),
              NextProgram::handOver("REGHUB.PRG"));
    const auto rows = openInSpreadsheet(fixture.drives.directory('B') / "CELLS.WKS");
    // Title, headings and five records, so record n is in rows[n + 1].
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0][0], "Cells");
    EXPECT_EQ(rows[0][1], " ");
    // Column 8 brings two headings, one for its amount and one for its index, which is why eight
    // columns make nine cells.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Trans # ", "Act ID ", "Ref # ", "  Date   ",
                                                 "Payee/Description              ", "  Amount  ",
                                                 "   Balance   ", "   Index ", "(a)  "}));
    EXPECT_EQ(rows[2][0], "1");
    EXPECT_EQ(rows[2][1], "   CK  ");
    EXPECT_EQ(rows[2][2], "1234  ");
    EXPECT_EQ(rows[2][3], "2026/12/22");
    EXPECT_EQ(rows[2][4], padded("Grocery Store", 31));
    // Amounts come back as floating-point numbers, so they are compared within a small tolerance.
    EXPECT_NEAR(cellNumber(rows[2][5]), 12345.67, 1e-6);
    EXPECT_NEAR(cellNumber(rows[2][6]), -123456.78, 1e-6);
    EXPECT_NEAR(cellNumber(rows[2][7]), 12345.67, 1e-6);
    EXPECT_EQ(rows[2][8], "0");
    EXPECT_EQ(rows[3][3], "1986/01/01");
    EXPECT_NEAR(cellNumber(rows[3][6]), 1234567.89, 1e-6);
    EXPECT_EQ(rows[4][3], "");  // a blank date makes no cell
    EXPECT_EQ(rows[4][4], padded("Cash \"spent\", mostly", 31));
    EXPECT_EQ(rows[5][3], "1999/03/15");
}

TEST_F(SpreadsheetTest, ADifFileOpensWithTheRegistersCells) {
    EXPECT_EQ(run("AN" + kEightColumns.substr(1) + "DTCELLS{Enter}NN"),
              NextProgram::handOver("REGHUB.PRG"));
    const std::string dif = fixture.drives.read('B', "CELLS.DIF");
    // A DIF number is written without commas and followed by V, its mark for a valid value.
    EXPECT_NE(dif.find("\r\n0,1234567.89\r\nV\r\n"), std::string::npos);
    const auto rows = openInSpreadsheet(fixture.drives.directory('B') / "CELLS.DIF");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0][0], "Cells");
    EXPECT_EQ(rows[1][7], "   Index ");
    EXPECT_EQ(rows[2][0], "1");
    EXPECT_EQ(rows[2][1], "   CK  ");
    EXPECT_NEAR(cellNumber(rows[2][5]), 12345.67, 1e-6);
    EXPECT_NEAR(cellNumber(rows[2][6]), -123456.78, 1e-6);
    EXPECT_EQ(rows[4][4], padded("Cash \"spent\", mostly", 31));
    // A record whose account is in no slot is still listed, as the last row.
    EXPECT_EQ(rows[6][0], "5");
    EXPECT_EQ(rows[6][8], "0");
}

TEST_F(SpreadsheetTest, RecordsBeyondAWorksheetBlockFollowInTheNextBlock) {
    std::vector<std::string> records;
    // The payee carries the record's number, so a row found after the block boundary can be told
    // from its neighbours.
    for (int k = 1; k <= 2050; ++k)
        records.push_back(storedRecord("CK", "1", "010226", "Shop " + std::to_string(k), k, 0));
    layRegister(records);
    // Number and payee.
    EXPECT_EQ(run("ANBlocks{Enter}{Enter}{Down*4}{Enter}{F1}DLTBLOCKS{Enter}NN"),
              NextProgram::handOver("REGHUB.PRG"));
    const auto rows = openInSpreadsheet(fixture.drives.directory('B') / "BLOCKS.WKS");
    // The first block is title, headings and 2048 records, rows 0 to 2049. The second repeats
    // title and headings in rows 2050 and 2051, then holds records 2049 and 2050.
    ASSERT_EQ(rows.size(), 2u + 2048u + 2u + 2u);
    EXPECT_EQ(rows[2049][0], "2048");
    EXPECT_EQ(rows[2050][0], "Blocks");
    EXPECT_EQ(rows[2051][0], "Trans # ");
    EXPECT_EQ(rows[2052][0], "2049");
    EXPECT_EQ(rows[2053][1], padded("Shop 2050", 31));
}

}  // namespace
}  // namespace homefin
