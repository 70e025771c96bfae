/*
 * Computes how transactions move an account's balance: for a single entry, for taking an old one
 * back, and for a walk through the register in which the result of one carryBalanceForward call is
 * the running balance for the next.
 */
#include "formats/balance_chain.h"

#include <algorithm>

#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin {

std::int64_t signedAmountOf(std::string_view record, AccountKind kind) {
    return signedAmount(kind, referenceCode(transactionField(record, kReferenceField)),
                        transactionMoney(record, kAmountField));
}

bool balanceFits(std::int64_t cents) {
    return moneyFits(cents, kBalanceWidth);
}

std::optional<std::int64_t> balanceAfter(std::int64_t balanceBefore, AccountKind kind, char code,
                                         std::int64_t amount) {
    std::int64_t balance = balanceBefore + signedAmount(kind, code, amount);
    if (!balanceFits(balance)) return std::nullopt;
    return balance;
}

std::int64_t balanceWithout(std::int64_t balance, AccountKind kind, std::string_view oldRecord) {
    // An old amount of -20.00 taken off 100.00 gives 120.00.
    return balance - signedAmountOf(oldRecord, kind);
}

std::int64_t carryBalanceForward(std::string& record, int slot, std::int64_t runningBalance) {
    if (isBalanceForward(record))
        runningBalance = transactionMoney(record, kBalanceField);
    else
        runningBalance += signedAmountOf(record, accountKindOfSlot(slot));
    // Comes after the branch above, so a "T" record without an account ends at 0 too.
    if (slot < 1 || slot > kAccountSlotCount) runningBalance = 0;
    // Must precede the write: 9999999.99 plus 1.00 is stored and returned as 9999999.99.
    runningBalance =
        std::clamp(runningBalance, moneyFieldMin(kBalanceWidth), moneyFieldMax(kBalanceWidth));
    setTransactionMoney(record, kBalanceField, runningBalance);
    return runningBalance;
}

}  // namespace homefin
