#pragma once
// The counts and totals of the analysis: per account slot the number of its transactions and
// the totals of its cheques (charges), deposits (payments) and cash withdrawals.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/register/account_table.h"
#include "common/register/transaction_classes.h"

namespace homefin::regbal {

struct AccountTotals {
    int count = 0;
    std::int64_t chequesOrCharges = 0;    // total A
    std::int64_t depositsOrPayments = 0;  // total B
    std::int64_t cashWithdrawals = 0;     // total C, checking accounts only
};

struct AnalysisTotals {
    std::array<AccountTotals, kAccountSlotCount> slots{};

    const AccountTotals& slot(int number) const {
        return slots[static_cast<std::size_t>(number - 1)];
    }
};

// Adds records up, one after the other. The account of a record and the total it goes to come
// from the account table and the classification table, looked up once for every ID and
// reference code when the counter is made, so that adding a record is two table reads.
class AnalysisCounter {
  public:
    explicit AnalysisCounter(const AccountTable& accounts);

    // Counts a record of 128 characters; a record of no account is left out of every total.
    void add(std::string_view record);
    const AnalysisTotals& totals() const { return totals_; }

  private:
    AccountSlotIndex slotOfId_;
    std::array<std::array<AnalysisBucket, 256>, kAccountSlotCount + 1> bucketOf_{};
    AnalysisTotals totals_;
};

}  // namespace homefin::regbal
