#pragma once
// The income statement of a period: the split amounts of the transactions dated in it, by
// category, income apart from expenses. A transaction is income when it adds to what the
// household owns: money into a checking account (a deposit, a bank credit) or off what a charge
// account owes (a payment received); everything else is an expense. Splits coded with a
// category (0101 to 1410) count for their category; splits coded 0000 (or with a code that
// names no category and no asset/liability item) count as not categorised, and so does the
// part of a record's amount that its category splits do not cover, so that the totals agree
// with the register. Asset/liability splits (codes above 1410) stand apart from the amount and
// are left out; so are balance-forward records and records whose date is blank or lies outside
// the period. Beside the categories the statement keeps the income and expenses of each month
// of the period, for the chart of the months.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/register/account_table.h"
#include "formats/index_codes.h"

namespace homefin::statements {

// The months the chart shows at most.
constexpr int kChartMonths = 12;

struct StatementPeriod {
    std::string fromShown;  // MM/DD/YY
    std::string toShown;    // MM/DD/YY
    int from = 0;           // the days as YYYYMMDD, the two-digit years windowed
    int to = 0;
    int firstMonth = 0;     // calendar year * 12 + month - 1 of the first day
    int monthCount = 0;     // the months the period touches

    // The month 0, 1, ... of the period a record date MMDDYY lies in; -1 outside the period,
    // and for a date that is not six digits or names no month (blank, or damaged).
    int monthOf(std::string_view recordDate) const;
};

// The period from two typed dates MM/DD/YY: nothing when one is no calendar date or the second
// lies before the first.
std::optional<StatementPeriod> statementPeriod(std::string_view fromShown,
                                               std::string_view toShown);

struct Amounts {
    std::int64_t income = 0;
    std::int64_t expenses = 0;
};

struct IncomeStatement {
    StatementPeriod period;
    std::array<Amounts, kCategoryCount> categories{};  // by category sequence - 1
    // Which sides of a category a split was counted on: 1 income, 2 expenses.
    std::array<std::uint8_t, kCategoryCount> counted{};
    // The money of no category, and the sides on which any was counted (as `counted`).
    Amounts notCategorised;
    std::uint8_t notCategorisedCounted = 0;
    std::array<Amounts, kChartMonths> months{};
    int transactions = 0;     // the records with at least one split or amount counted
    int lastRecordNumber = 0; // a record named twice in a row is counted once

    std::int64_t totalIncome() const;
    std::int64_t totalExpenses() const;
    std::int64_t net() const { return totalIncome() - totalExpenses(); }
    bool empty() const { return transactions == 0; }
};

// The account slot of a record's two-character ID, looked up in a table made once.
class SlotLookup {
  public:
    explicit SlotLookup(const AccountTable& accounts);
    int slotOf(std::string_view record) const;

  private:
    std::array<std::uint8_t, 65536> slots_{};
};

// True when the transaction adds to what the household owns (see above).
bool isIncome(int slot, char referenceCode);

// The money of each category in each month of the period (the first twelve), for the budget's
// actual amounts: the same rule and the same sums as the statement's, a month apart.
struct CategoryMonths {
    std::array<std::array<Amounts, kChartMonths>, kCategoryCount> categories{};
    std::array<Amounts, kChartMonths> notCategorised{};
};

// Counts record `recordNumber` into the statement (and, given, into the months of its
// categories).
void addRecord(IncomeStatement& statement, const SlotLookup& slots, int recordNumber,
               std::string_view record);
void addRecord(IncomeStatement& statement, CategoryMonths& months, const SlotLookup& slots,
               int recordNumber, std::string_view record);

}  // namespace homefin::statements
