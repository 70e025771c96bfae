/*
 * Checks the report lines character by character, from a single line of figures up to whole report
 * bodies. The first test spells out the text that figuresLine must give; the comparison test then
 * uses figuresLine to build most of its expected lines, so a fault in the format shows in the
 * first test and one in grouping or totals in the second. Budgets are built in memory from
 * newBudgetYear, with no files read.
 */
#include "programs/budget/budget_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace homefin::budget {
namespace {

// One byte for each bar cell, so size() of a line equals its width on the screen; the checks
// against 76 rest on that.
const std::string kFull(1, '\xDB');
const std::string kHalf(1, '\xDD');

// 23 repeats the label width of the report code and must change with it.
std::string padded(std::string text) {
    text.resize(23, ' ');
    return text;
}

std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// One line per case: the difference is good news above zero on both sides, the bar fills in
// half cells and is marked where it passes the budget, and money with no budget says so.
TEST(BudgetLines, TheFiguresOfALine) {
    struct Case {
        const char* name;
        LineFigures figures;
        std::string expected;
    };
    const std::string label = padded("  0301 Groceries");
    // The half cell comes from shares that fall between cells: 25% of ten cells is two and a half,
    // 75% seven and a half. Above 100% the bar stays at ten cells, and a share below zero leaves
    // ten blanks.
    const Case cases[] = {
        {"expense within budget", {40000, 10000, false},
         "      400.00      100.00      300.00  25% " + repeat(kFull, 2) + kHalf + "       "},
        {"expense over budget", {10000, 15000, false},
         "      100.00      150.00      -50.00 150% " + repeat(kFull, 10) + ">"},
        {"expense exactly on budget", {10000, 10000, false},
         "      100.00      100.00         .00 100% " + repeat(kFull, 10)},
        {"income short of budget", {200000, 150000, true},
         "    2,000.00    1,500.00     -500.00  75% " + repeat(kFull, 7) + kHalf + "  "},
        {"income beyond budget", {100000, 120000, true},
         "    1,000.00    1,200.00      200.00 120% " + repeat(kFull, 10) + ">"},
        {"refunds beyond spending", {10000, -2000, false},
         "      100.00      -20.00      120.00 -20%           "},
        {"no budget", {0, 4599, false}, "         .00       45.99      -45.99  NO BUDGET"},
        {"no category", {0, 2500, true, false}, "                   25.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figuresLine("  0301 Groceries", c.figures), label + c.expected) << c.name;
}

CategoryNames someNames() {
    CategoryNames names;
    names.titles[2] = "FOOD";
    names.names[2][0] = "Groceries";
    // Named but given no amounts below, so that its absence from the expected lines shows that an
    // empty category is left out.
    names.names[2][1] = "Restaurants";
    names.titles[12] = "INCOME";
    names.names[12][0] = "Salary/Wages";
    return names;
}

// The sides, their groups and totals, the money of no category, and the net; a category with
// neither budget nor actual amount stays out, and one the category list does not name shows
// its code.
TEST(BudgetLines, TheComparisonOfAMonthAndOfTheYearToDate) {
    // The test sets no kind on any line, so it relies on newBudgetYear making 1301 income and 0301
    // and 0505 expenses.
    BudgetYear budget = newBudgetYear(2026);
    auto& groceries = budget.lines[categorySequence(301) - 1];
    // Three values set January to March; the rest of the array becomes zero.
    groceries.budget = {40000, 40000, 40000};
    groceries.actual = {35000, 45000, 10000};
    auto& salary = budget.lines[categorySequence(1301) - 1];
    salary.budget = {300000, 300000, 300000};
    salary.actual = {300000, 300000, 310000};
    budget.lines[categorySequence(505) - 1].actual[2] = 1234;  // unnamed, no budget
    budget.notCategorisedIncome[2] = 5000;
    // February money: it must be missing from the March report and counted in the one to March.
    budget.notCategorisedExpenses[1] = 777;

    const std::vector<std::string> march =
        comparisonBody(budget, someNames(), MonthRange{2, 2});
    const std::vector<std::string> expected = {
        "INCOME",
        " INCOME",
        figuresLine("  1301 Salary/Wages", {300000, 310000, true}),
        figuresLine(" Total INCOME", {300000, 310000, true}),
        figuresLine(" Not categorised", {0, 5000, true, false}),
        "",
        "EXPENSES",
        " FOOD",
        figuresLine("  0301 Groceries", {40000, 10000, false}),
        figuresLine(" Total FOOD", {40000, 10000, false}),
        " GROUP 05",
        figuresLine("  0505", {0, 1234, false}),
        figuresLine(" Total GROUP 05", {0, 1234, false}),
        "",
        figuresLine("TOTAL INCOME", {300000, 315000, true}),
        figuresLine("TOTAL EXPENSES", {40000, 11234, false}),
        "",
        padded("NET") + "    2,600.00    3,037.66      437.66",
    };
    EXPECT_EQ(march, expected);

    const std::vector<std::string> toMarch =
        comparisonBody(budget, someNames(), MonthRange{0, 2});
    EXPECT_EQ(toMarch[8], figuresLine("  0301 Groceries", {120000, 90000, false}));
    // Third from the end, before the blank line and the net.
    EXPECT_EQ(toMarch[toMarch.size() - 3],
              figuresLine("TOTAL EXPENSES", {120000, 90000 + 1234 + 777, false}));
    EXPECT_EQ(comparisonHeader(2026, {0, 2})[1].find("JANUARY TO MARCH 2026") != std::string::npos,
              true);
    for (const std::string& line : toMarch) EXPECT_LE(line.size(), 76u) << line;
}

TEST(BudgetLines, TheYearByMonth) {
    BudgetYear budget = newBudgetYear(2026);
    budget.lines[categorySequence(301) - 1].budget.fill(40000);
    budget.lines[categorySequence(301) - 1].actual[0] = 35000;
    budget.lines[categorySequence(1301) - 1].budget.fill(300000);
    budget.lines[categorySequence(1301) - 1].actual[0] = 310000;
    budget.notCategorisedExpenses[0] = 1000;
    const std::vector<std::string> lines = yearBody(budget);
    // Twelve months, a rule and the YEAR line.
    ASSERT_EQ(lines.size(), 14u);
    // January's actual expenses are 350.00 of groceries and 10.00 of no category, 360.00 together,
    // so the net is 3,100.00 - 360.00 = 2,740.00.
    EXPECT_EQ(lines[0], "JAN      3,000.00   3,100.00     400.00     360.00   2,600.00   2,740.00");
    EXPECT_EQ(lines[1], "FEB      3,000.00        .00     400.00        .00   2,600.00        .00");
    // The budgets are twelve times the month's, 36,000.00 and 4,800.00, while the actual columns
    // repeat January, the one month with actual amounts.
    EXPECT_EQ(lines[13], "YEAR    36,000.00   3,100.00   4,800.00     360.00  31,200.00   2,740.00");
    for (const std::string& line : yearHeader(2026)) EXPECT_LE(line.size(), 76u) << line;
}

}  // namespace
}  // namespace homefin::budget
