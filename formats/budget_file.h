#pragma once
// BUDGETyy.DAT, the budget of one year on the data drive (yy the year's last two digits, read
// as the other two-digit years are: 00-49 are 2000-2049). Fixed-length records of 325 bytes,
// one per category code of the category list in code order (0101 ... 0110, 0201 ... 1410),
// then two for the money of no category (code 0000, income then expenses):
//
//   code       4  "0101"
//   kind       1  "I" income, "E" expense
//   budget   12 x 13  the monthly budget, January first, cents right-aligned ("      10000")
//   actual   12 x 13  the monthly actual amounts, as the update last computed them
//   updated    6  MMDDYY of that update, blanks before the first
//   CR LF      2
//
// The file is written whole; a file of another size, or with a field that does not read, is
// refused whole with the record and field named.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/index_codes.h"

namespace homefin {

constexpr int kBudgetMonths = 12;
constexpr std::size_t kBudgetMoneyWidth = 13;
constexpr std::size_t kBudgetRecordLength = 4 + 1 + 2 * kBudgetMonths * kBudgetMoneyWidth + 6 + 2;
constexpr int kBudgetRecordCount = kCategoryCount + 2;
constexpr std::size_t kBudgetFileLength = kBudgetRecordLength * kBudgetRecordCount;
// The group of the category list a new budget counts as income.
constexpr int kIncomeGroup = 13;

struct BudgetLine {
    bool income = false;
    std::array<std::int64_t, kBudgetMonths> budget{};
    std::array<std::int64_t, kBudgetMonths> actual{};
};

struct BudgetYear {
    int year = 0;                                     // four digits
    std::array<BudgetLine, kCategoryCount> lines{};   // by category sequence - 1
    // The actual money of no category (splits coded 0000, amounts no split covers), per side.
    std::array<std::int64_t, kBudgetMonths> notCategorisedIncome{};
    std::array<std::int64_t, kBudgetMonths> notCategorisedExpenses{};
    std::string updated;  // MMDDYY of the last update of the actual amounts, or blanks
};

// "BUDGET26.DAT" for 2026 (and for 1926).
std::string budgetFileName(int year);
// True for a name of that pattern, in any case.
bool isBudgetFileName(std::string_view name);

// A new year: no budget, no actual amounts, group 13 income and every other group expenses.
BudgetYear newBudgetYear(int year);

// The largest amount a field holds; a value beyond it cannot be written.
std::int64_t budgetAmountMax();
bool budgetAmountsFit(const BudgetYear& budget);

// The file text (every amount must fit: budgetAmountsFit).
std::string budgetFileText(const BudgetYear& budget);

struct BudgetRead {
    std::optional<BudgetYear> budget;
    std::string problem;  // what does not read, and where, when there is no budget
};
BudgetRead readBudgetFile(std::string_view text, int year);

}  // namespace homefin
