#pragma once
// The income statement as lines of at most 76 characters, for the screen and the printer
// alike: the statement (income, then expenses, each by group as TRCAT.DAT groups the
// categories, every group with its total and a bar of its share of the side's total, and a
// "Not categorised" line for the money of no category; then total income, total expenses and
// the net) and the chart of the months (a line a month: its
// income and expenses and one bar of both, income in the upper half of the cells and expenses
// in the lower). Bars are drawn in the block characters of the screen's character set.

#include <string>
#include <vector>

#include "common/register/record_source.h"
#include "common/statements/income_statement.h"
#include "common/statements/share_bar.h"
#include "formats/code_lists.h"

namespace homefin::incst {

// The statement's own types and figures, as this program's lines use them.
using namespace statements;

constexpr int kMonthBarCells = 36;

inline constexpr char kUpperHalfBlock = '\xDF';
inline constexpr char kLowerHalfBlock = '\xDC';

// The lines that head every page of the statement: title, the period (and the last search
// when the statement was drawn from it), a blank line.
std::vector<std::string> statementHeader(const StatementPeriod& period, RecordScope scope);
std::vector<std::string> chartHeader(const StatementPeriod& period, RecordScope scope);

// The body ends with the totals and the net, kTotalsLines lines that are kept on one page.
constexpr int kTotalsLines = 4;
std::vector<std::string> statementBody(const IncomeStatement& statement,
                                       const CategoryNames& names);
std::vector<std::string> chartBody(const IncomeStatement& statement);


// One bar of two values scaled to `largest` over `cells` cells: a cell is a full block where
// both reach, an upper half where only the income does, a lower half where only the expenses.
std::string monthBar(std::int64_t income, std::int64_t expenses, std::int64_t largest,
                     int cells = kMonthBarCells);

}  // namespace homefin::incst
