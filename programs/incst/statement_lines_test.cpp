/*
 * Checks the text of the statement and its chart character by character, without a screen or a
 * printer. The bar functions are tried first on bare numbers. The statement tests then fill an
 * IncomeStatement through addRecord, as opposed to setting its totals by hand, so the period, the
 * account lookup and the adding up are exercised along with the layout. expectLines compares whole
 * bodies, so a shifted column or an extra line fails the test.
 */
#include "programs/incst/statement_lines.h"

#include <gtest/gtest.h>

#include "tests/support/account_table_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin::incst {
namespace {

using namespace statements;
using testing::checkingAndChargeAccounts;
using testing::recordWithSplits;

// Each line as expected but for trailing blanks, and no longer than the page's 76 characters.
void expectLines(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    // Must stop here on a mismatch, since the loop indexes both vectors by the same number. ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        EXPECT_EQ(line, expected[i]) << i;
        // The width is measured on the line as delivered, before the blanks are taken off.
        EXPECT_LE(lines[i].size(), 76u) << i;
    }
}

TEST(IncomeStatement, ShareBarsAndPercentages) {
    struct Case {
        std::int64_t part, total;
        std::string bar, percent;
    };
    const std::string full(10, kFullBlock);
    // A bar has ten cells with half-cell steps, so 25 of 100 is two full blocks and a left half.
    // Shares above 100 or below 0 are held to the bar's ends while the percentage still tells the
    // real figure. A total of zero gives blanks of the same widths, which keeps the columns.
    const Case cases[] = {
        {100, 100, full, "100%"},
        {50, 100, std::string(5, kFullBlock) + "     ", " 50%"},
        {25, 100, std::string(2, kFullBlock) + kLeftHalfBlock + "       ", " 25%"},
        {1, 1000, std::string(10, ' '), "  0%"},
        {150, 100, full, "150%"},  // the other groups add less than nothing
        {-20, 100, std::string(10, ' '), "-20%"},
        {5, 0, std::string(10, ' '), "    "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shareBar(c.part, c.total), c.bar) << c.part << "/" << c.total;
        EXPECT_EQ(sharePercent(c.part, c.total), c.percent) << c.part << "/" << c.total;
    }
}

TEST(IncomeStatement, MonthBarsShowBothSides) {
    const char both = kFullBlock, up = kUpperHalfBlock, down = kLowerHalfBlock;
    // Income fills all four cells and expenses two, so the first two are shared and the rest are
    // upper halves.
    EXPECT_EQ(monthBar(100, 50, 100, 4), (std::string{both, both, up, up}));
    // 25 of 100 is one cell of four, shared with the expenses, which go on alone for three more.
    EXPECT_EQ(monthBar(25, 100, 100, 4), (std::string{both, down, down, down}));
    EXPECT_EQ(monthBar(0, 0, 100, 4), "");
    // A negative side draws no cells and does not shorten the other one.
    EXPECT_EQ(monthBar(-5, 100, 100, 4), std::string(4, down));
    // A scale of zero gives an empty bar even though both values are positive.
    EXPECT_EQ(monthBar(10, 10, 0, 4), "");
}

TEST(IncomeStatement, TheStatementLines) {
    const AccountTable accounts = checkingAndChargeAccounts();
    IncomeStatement statement;
    // The whole year, so that the chart below must also list the ten months without a transaction.
    statement.period = *statementPeriod("01/01/26", "12/31/26");
    const SlotLookup slots(accounts);
    addRecord(statement, slots, 1,
              fitTransaction(recordWithSplits({{300000, 1301}, {100000, 1304}}, "EMPLOYER",
                                              "010526", "CH", "d")));
    addRecord(statement, slots, 2,
              fitTransaction(recordWithSplits({{120000, 101}}, "LANDLORD", "020126", "CH", "101")));
    // Only the categories used get names. The arrays count from 0 and the codes from 1, so
    // titles[12] belongs to group 13 and names[12][3] to code 1304.
    CategoryNames names;
    names.titles[0] = "HOUSING";
    names.names[0][0] = "Rent/Mortgage";
    names.titles[12] = "INCOME";
    names.names[12][0] = "Salary/Wages";
    names.names[12][3] = "Interest Earned";

    const std::vector<std::string> lines = statementBody(statement, names);
    const std::vector<std::string> expected = {
        "INCOME",
        "  INCOME",
        "    1301  Salary/Wages               3,000.00",
        "    1304  Interest Earned            1,000.00",
        "    Total INCOME                                    4,000.00 " +
            std::string(10, kFullBlock) + " 100%",
        "",
        "EXPENSES",
        "  HOUSING",
        "    0101  Rent/Mortgage              1,200.00",
        "    Total HOUSING                                   1,200.00 " +
            std::string(10, kFullBlock) + " 100%",
        "",
        "TOTAL INCOME                                        4,000.00",
        "TOTAL EXPENSES                                      1,200.00",
        "                                               -------------",
        "NET INCOME                                          2,800.00",
    };
    expectLines(lines, expected);

    const std::vector<std::string> chart = chartBody(statement);
    // Two column lines and twelve months. The title and period lines belong to chartHeader and are
    // not counted here.
    ASSERT_EQ(chart.size(), 14u);
    // 34 characters are the month's 6 and two amounts of 14. A zero amount is written as .00.
    EXPECT_EQ(chart[2].substr(0, 34), "JAN 26      4,000.00           .00");
    // The bar starts at 37, after three blanks. January's 4,000.00 is the largest amount of the
    // chart, so it fills all 36 cells.
    EXPECT_EQ(chart[2].substr(37), std::string(36, kUpperHalfBlock));
    EXPECT_EQ(chart[3].substr(0, 34), "FEB 26           .00      1,200.00");
    EXPECT_EQ(chart[13].substr(0, 6), "DEC 26");
    for (const std::string& line : chart) EXPECT_LE(line.size(), 76u) << line;
}

// A salary deposited with index 0000 is income, on a line of its own at the end of the side,
// so that the net is what the register holds (it was NONE and a net loss).
TEST(IncomeStatement, MoneyOfNoCategoryEndsItsSide) {
    const AccountTable accounts = checkingAndChargeAccounts();
    IncomeStatement statement;
    statement.period = *statementPeriod("01/01/26", "01/31/26");
    const SlotLookup slots(accounts);
    // Index 0 stands for no category, so the income side has neither a group title nor NONE, just
    // the closing line with the whole 2,500.00.
    addRecord(statement, slots, 1,
              fitTransaction(recordWithSplits({{250000, 0}}, "EMPLOYER", "010526", "CH", "d")));
    // One cheque divided between a category and none: 600.00 of 800.00 is 75%, seven and a half
    // cells, and 200.00 is 25%, two and a half. The shares add up to 100% only because the
    // uncategorised part is in the side's total.
    addRecord(statement, slots, 2,
              fitTransaction(recordWithSplits({{60000, 101}, {20000, 0}}, "LANDLORD", "010626",
                                              "CH", "101")));
    CategoryNames names;
    names.titles[0] = "HOUSING";
    names.names[0][0] = "Rent/Mortgage";

    const std::vector<std::string> lines = statementBody(statement, names);
    const std::vector<std::string> expected = {
        "INCOME",
        "  Not categorised                                   2,500.00 " +
            std::string(10, kFullBlock) + " 100%",
        "",
        "EXPENSES",
        "  HOUSING",
        "    0101  Rent/Mortgage                600.00",
        "    Total HOUSING                                     600.00 " +
            std::string(7, kFullBlock) + kLeftHalfBlock + "    75%",
        "  Not categorised                                     200.00 " +
            std::string(2, kFullBlock) + kLeftHalfBlock + "         25%",
        "",
        "TOTAL INCOME                                        2,500.00",
        "TOTAL EXPENSES                                        800.00",
        "                                               -------------",
        "NET INCOME                                          1,700.00",
    };
    expectLines(lines, expected);
}

}  // namespace
}  // namespace homefin::incst
