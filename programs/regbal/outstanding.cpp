/*
 * Sums what is outstanding for one account and keeps the account's transactions, cleared ones
 * included. gatherOutstanding builds a ReconciliationPass, whose constructor prepares the
 * classification table, then feeds it each register record through add. calculatedBalance
 * afterwards combines the totals with the bank balance.
 */
#include "programs/regbal/outstanding.h"

#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin::regbal {

ReconciliationPass::ReconciliationPass(const std::string& accountId) : accountId_(accountId) {
    for (int code = 0; code < 256; ++code) {
        const char character = static_cast<char>(code);
        bucketOf_[code] = classifyTransaction(AccountKind::Checking,
                                              referenceCode(std::string_view(&character, 1)))
                              .reconciliation;
    }
}

bool ReconciliationPass::add(int recordNumber, std::string_view record) {
    // A short record is fitted to full length and sent through again, so the fixed offsets below
    // stay inside it. The fitted text needs to live only for this call, because the fields are
    // copied.
    if (record.size() < kTransactionLength) return add(recordNumber, fitTransaction(record));
    // The comparison covers exactly two characters, so an id of any other length would match no
    // record.
    if (record.substr(1, 2) != accountId_ || isBalanceForward(record)) return false;
    const FieldSpan reference = kTransactionFields[kReferenceField];
    const FieldSpan date = kTransactionFields[kDateField];
    const FieldSpan amount = kTransactionFields[kAmountField];
    AccountTransaction& transaction = transactions.emplace_back();
    transaction.recordNumber = recordNumber;
    // copy does not check the target: the reference field must fit 5 bytes and the date field 6.
    record.copy(transaction.reference.data(), reference.length, reference.offset);
    record.copy(transaction.date.data(), date.length, date.offset);
    transaction.amount = readMoney(record.substr(amount.offset, amount.length));
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    transaction.bucket = bucketOf_[static_cast<unsigned char>(record[reference.offset])];
    transaction.cleared = isCleared(record);
    if (transaction.cleared) return false;
    switch (transaction.bucket) {
        case ReconciliationBucket::Deposits:
            totals.deposits += transaction.amount;
            break;
        case ReconciliationBucket::Cheques:
            totals.cheques += transaction.amount;
            break;
        case ReconciliationBucket::Withdrawals:
            totals.withdrawals += transaction.amount;
            break;
    }
    return true;
}

ReconciliationPass gatherOutstanding(Session& session, const std::string& accountId) {
    ReconciliationPass pass(accountId);
    // Each record adds at most one entry, so the vector does not have to grow during the pass.
    pass.transactions.reserve(static_cast<std::size_t>(session.recordCount));
    RecordSource wholeRegister;
    wholeRegister.recordCount = session.recordCount;
    forEachRecord(session, wholeRegister,
                  [&](int number, std::string_view record) { pass.add(number, record); });
    return pass;
}

std::int64_t calculatedBalance(std::int64_t bankBalance, const OutstandingTotals& totals) {
    // A bank balance of 1000.00 with 20.00 withdrawals, 75.50 cheques and 200.00 deposits
    // outstanding gives 1104.50.
    return bankBalance - totals.withdrawals - totals.cheques + totals.deposits;
}

}  // namespace homefin::regbal
