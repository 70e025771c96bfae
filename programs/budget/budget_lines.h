#pragma once
// BU.PRG's reports as lines of at most 76 characters, for the screen and the printer alike.
// "Budget vs actual" over a run of months: income, then expenses, each by group as TRCAT.DAT
// groups the categories (a category shows when it has a budget or an actual amount in the
// months), each category with its budget, its actual amount, the difference (for an expense
// the budget less the actual amount, for income the actual amount less the budget: above zero
// is good news on both sides) and the share of the budget used, as a percentage and a bar of ten
// cells that is marked where it passes the budget; every group with its totals, the money of no
// category on a "Not categorised" line of its side (no budget), the side's total, and the net.
// "The year by month": a line a month of the budgeted and actual income, expenses and net.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/budget_file.h"
#include "formats/code_lists.h"

namespace homefin::budget {

// The months a report covers, 0 (January) to 11.
struct MonthRange {
    int first = 0;
    int last = 0;
};

// The mark after a bar that passes its budget.
constexpr char kOverBudgetMark = '>';

// The figures of one line.
struct LineFigures {
    std::int64_t budget = 0;
    std::int64_t actual = 0;
    bool income = false;
    bool budgeted = true;  // false for the money of no category: no budget to compare
};

std::string figuresLine(const std::string& label, const LineFigures& figures);

// The lines that head every page: the title, the months, the column heading, a rule.
std::vector<std::string> comparisonHeader(int year, MonthRange months);
// The body; its last kTotalsLines lines (the two sides' totals and the net) are kept on one
// page.
constexpr int kTotalsLines = 4;
std::vector<std::string> comparisonBody(const BudgetYear& budget, const CategoryNames& names,
                                        MonthRange months);

std::vector<std::string> yearHeader(int year);
std::vector<std::string> yearBody(const BudgetYear& budget);

// "0301 Groceries", or the code alone when the category list names none.
std::string categoryLabel(const CategoryNames& names, int sequence);

// "JANUARY" ... "DECEMBER".
std::string monthName(int month);

}  // namespace homefin::budget
