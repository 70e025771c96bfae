#pragma once
// The sums of the monthly reconciliation: the outstanding deposits, cheques and withdrawals
// of one checking account over the whole register, and the account's transactions as the
// out-of-balance hint needs them, gathered in the same single pass.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/register/transaction_classes.h"

namespace homefin::regbal {

struct OutstandingTotals {
    std::int64_t deposits = 0;     // D
    std::int64_t cheques = 0;      // C
    std::int64_t withdrawals = 0;  // W
};

// A transaction of the account being reconciled, cleared or not.
struct AccountTransaction {
    int recordNumber = 0;
    std::string reference;  // the 5-character field
    std::string date;       // MMDDYY
    std::int64_t amount = 0;
    ReconciliationBucket bucket = ReconciliationBucket::Cheques;
    bool cleared = false;
};

struct ReconciliationPass {
    std::string accountId;  // the two characters records of the account hold
    OutstandingTotals totals;
    std::vector<AccountTransaction> transactions;
};

// Adds one record of the register: a record of another account, or a balance-forward record
// (it can never be marked, so it would stay outstanding for ever), is left out; a cleared one
// counts in no total but is kept for the hint. True when the record changed a total.
bool addToReconciliation(ReconciliationPass& pass, int recordNumber, std::string_view record);

// B - W - C + D.
std::int64_t calculatedBalance(std::int64_t bankBalance, const OutstandingTotals& totals);

}  // namespace homefin::regbal
