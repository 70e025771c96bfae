#pragma once
// The counts and totals of the analysis: per account slot the number of its transactions and
// the totals of its cheques (charges), deposits (payments) and cash withdrawals.

#include <array>
#include <cstdint>
#include <string_view>

#include "formats/reference_codes.h"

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

// Counts a record of account `slot` (0, no account: the record is left out of every total).
void addToAnalysis(AnalysisTotals& totals, int slot, std::string_view record);

}  // namespace homefin::regbal
