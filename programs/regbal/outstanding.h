#pragma once
// The sums of the monthly reconciliation: the outstanding deposits, cheques and withdrawals
// of one checking account over the whole register, and the account's transactions as the
// out-of-balance hint needs them, gathered in the same single pass.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/register/transaction_classes.h"
#include "programs/regbal/regbal_session.h"

namespace homefin::regbal {

struct OutstandingTotals {
    std::int64_t deposits = 0;     // D
    std::int64_t cheques = 0;      // C
    std::int64_t withdrawals = 0;  // W
};

// A transaction of the account being reconciled, cleared or not. Plain bytes, so that a pass
// over a register of one account keeps up with reading it.
struct AccountTransaction {
    int recordNumber = 0;
    std::array<char, 5> reference{};  // the reference field
    std::array<char, 6> date{};       // MMDDYY
    std::int64_t amount = 0;
    ReconciliationBucket bucket = ReconciliationBucket::Cheques;
    bool cleared = false;

    std::string referenceText() const { return {reference.data(), reference.size()}; }
    std::string dateText() const { return {date.data(), date.size()}; }
};

// Adds up the records of one account, one after the other; the outstanding total a reference
// code goes to comes from the classification table, looked up once for every code.
class ReconciliationPass {
  public:
    explicit ReconciliationPass(const std::string& accountId);

    // Adds one record of the register: a record of another account, or a balance-forward
    // record (it can never be marked, so it would stay outstanding for ever), is left out; a
    // cleared one counts in no total but is kept for the hint. True when it changed a total.
    bool add(int recordNumber, std::string_view record);

    OutstandingTotals totals;
    std::vector<AccountTransaction> transactions;

  private:
    std::string accountId_;  // the two characters records of the account hold
    std::array<ReconciliationBucket, 256> bucketOf_{};
};

// The pass of the reconciliation over the whole register for the account `accountId`.
ReconciliationPass gatherOutstanding(Session& session, const std::string& accountId);

// B - W - C + D.
std::int64_t calculatedBalance(std::int64_t bankBalance, const OutstandingTotals& totals);

}  // namespace homefin::regbal
