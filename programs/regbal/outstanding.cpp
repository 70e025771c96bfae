#include "programs/regbal/outstanding.h"

#include "formats/transaction_record.h"

namespace homefin::regbal {

bool addToReconciliation(ReconciliationPass& pass, int recordNumber, std::string_view record) {
    if (record.size() < 3 || record.substr(1, 2) != pass.accountId) return false;
    if (isBalanceForward(record)) return false;
    std::string reference = transactionField(record, kReferenceField);
    const ReconciliationBucket bucket =
        classifyTransaction(AccountKind::Checking, referenceCode(reference)).reconciliation;
    AccountTransaction transaction{recordNumber,
                                   std::move(reference),
                                   transactionField(record, kDateField),
                                   transactionMoney(record, kAmountField),
                                   bucket,
                                   isCleared(record)};
    const bool counts = !transaction.cleared;
    if (counts) {
        switch (transaction.bucket) {
            case ReconciliationBucket::Deposits:
                pass.totals.deposits += transaction.amount;
                break;
            case ReconciliationBucket::Cheques:
                pass.totals.cheques += transaction.amount;
                break;
            case ReconciliationBucket::Withdrawals:
                pass.totals.withdrawals += transaction.amount;
                break;
        }
    }
    pass.transactions.push_back(std::move(transaction));
    return counts;
}

std::int64_t calculatedBalance(std::int64_t bankBalance, const OutstandingTotals& totals) {
    return bankBalance - totals.withdrawals - totals.cheques + totals.deposits;
}

}  // namespace homefin::regbal
