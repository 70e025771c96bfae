#pragma once
// The balance sheet as of a day: the checking accounts' balances and the asset records' current
// values as assets, the charge accounts' balances and the liability records' current values as
// liabilities, each side with its total, and the net worth; and the accounts whose stored
// balance disagrees with the end of their balance chain.

#include <cstdint>
#include <string>
#include <vector>

#include "common/register/account_table.h"
#include "common/register/balance_chain.h"

namespace homefin::statements {

struct SheetEntry {
    std::string label;  // "CH FIRST CHECKING" or "0001 HOUSE"
    std::int64_t cents = 0;
};

struct BalanceSheet {
    std::vector<SheetEntry> assets;
    std::vector<SheetEntry> liabilities;
    std::int64_t totalAssets = 0;
    std::int64_t totalLiabilities = 0;
    std::vector<std::string> outOfBalance;  // the IDs of the accounts to carry forward

    std::int64_t netWorth() const { return totalAssets - totalLiabilities; }
};

// The sheet from the account table and the records of ASSTLIAB.DAT (deleted ones and those
// whose index is neither an asset's 2000-2999 nor a liability's 3000-3999 are left out).
BalanceSheet buildBalanceSheet(const AccountTable& accounts,
                               const std::vector<std::string>& assetRecords);

// The IDs of the accounts that have transactions and whose balance in GENERAL.INF is not the
// one the balance chain ends with.
std::vector<std::string> accountsOutOfBalance(const AccountTable& accounts,
                                              const BalanceForwardResult& chain);

// The sheet as lines of at most 76 characters, for the screen and the printer alike;
// `shownDate` is MM/DD/YY.
std::vector<std::string> sheetLines(const BalanceSheet& sheet, const std::string& shownDate);

// What the message line says about the accounts out of balance ("" when there are none).
std::string outOfBalanceWarning(const BalanceSheet& sheet);

}  // namespace homefin::statements
