/*
 * Computes account balances in cents from register records. The sign of an amount comes from the
 * account kind and the reference code, and the other functions here build on that one rule. A
 * single new entry that would overflow the balance field is refused, while the walk over the
 * register limits the balance to the field's range and goes on. The walk keeps one running balance
 * per slot, so records of different accounts may be mixed, but their order within an account
 * matters.
 */
#include "common/register/balance_chain.h"

#include <algorithm>

#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin {

std::int64_t signedAmountOf(std::string_view record, AccountKind kind) {
    // The reference's first character, read where it stands: every pass over the register
    // takes this step for each record.
    const std::size_t reference = kTransactionFields[kReferenceField].offset;
    const FieldSpan amount = kTransactionFields[kAmountField];
    static_assert(kTransactionFields[kAmountField].length == kAmountWidth);
    // The fast read needs the whole amount field to be present and its width fixed at compile
    // time, hence the assertion above. A shorter record goes through transactionMoney instead.
    return signedAmount(
        kind, referenceCode(record.size() > reference ? record.substr(reference, 1) : ""),
        holdsField(record, amount) ? readMoneyField<kAmountWidth>(record.data() + amount.offset)
                                   : transactionMoney(record, kAmountField));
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
    // Subtracting the signed amount reverses either direction: taking a 2000 deposit off 5000
    // gives 3000, taking a 2000 check off gives 7000.
    return balance - signedAmountOf(oldRecord, kind);
}

std::int64_t runningBalanceAfter(std::string_view record, int slot, std::int64_t runningBalance) {
    const bool ofAnAccount = slot >= 1 && slot <= kAccountSlotCount;
    // This test comes before the one for a missing account, but both give 0 without an account, so
    // slot 0 never gathers a balance.
    if (isBalanceForward(record)) return ofAnAccount ? transactionMoney(record, kBalanceField) : 0;
    if (!ofAnAccount) return 0;
    static const std::int64_t lowest = moneyFieldMin(kBalanceWidth);
    static const std::int64_t highest = moneyFieldMax(kBalanceWidth);
    // For example, 999999000 + 9999999 = 1009998999 is cut to 999999999, and the next record
    // continues from there.
    return std::clamp(runningBalance + signedAmountOf(record, accountKindOfSlot(slot)), lowest,
                      highest);
}

std::int64_t carryBalanceForward(std::string& record, int slot, std::int64_t runningBalance) {
    runningBalance = runningBalanceAfter(record, slot, runningBalance);
    if (!isBalanceForward(record)) setTransactionMoney(record, kBalanceField, runningBalance);
    return runningBalance;
}

BalanceForwardResult carryRegisterForward(std::string& registerBytes, int count,
                                          const AccountTable& accounts,
                                          const std::function<void(int)>& afterRecord) {
    BalanceForwardResult result;
    const std::size_t needed = static_cast<std::size_t>(std::max(count, 0)) * kTransactionLength;
    // The buffer only grows, and does so before any view into it is taken, because resizing may
    // move it.
    if (registerBytes.size() < needed) registerBytes.resize(needed, ' ');
    const FieldSpan balanceField = kTransactionFields[kBalanceField];
    // Each record is worked on where it lies in the buffer; only a balance field that differs
    // from what the record holds is written.
    for (int number = 1; number <= count; ++number) {
        const std::size_t offset = static_cast<std::size_t>(number - 1) * kTransactionLength;
        const std::string_view record(registerBytes.data() + offset, kTransactionLength);
        const int slot = accounts.find(record.substr(1, 2));
        // An unknown ID gives slot 0, a valid index whose balance stays 0.
        result.balances[slot] = runningBalanceAfter(record, slot, result.balances[slot]);
        result.touched[slot] = slot != 0;
        if (!isBalanceForward(record)) {
            const std::string field = formatMoneyField(result.balances[slot], balanceField.length);
            // Comparing the text, not the number, also rewrites a field that holds the right value
            // in another format.
            if (record.substr(balanceField.offset, balanceField.length) != field) {
                registerBytes.replace(offset + balanceField.offset, balanceField.length, field);
                result.changed = true;
            }
        }
        if (afterRecord) afterRecord(number);
    }
    return result;
}

}  // namespace homefin
