#include "programs/regbal/analysis_totals.h"

#include "common/register/transaction_classes.h"
#include "formats/transaction_record.h"

namespace homefin::regbal {

void addToAnalysis(AnalysisTotals& totals, int slot, std::string_view record) {
    if (slot < 1 || slot > kAccountSlotCount) return;
    AccountTotals& account = totals.slots[static_cast<std::size_t>(slot - 1)];
    const std::int64_t amount = transactionMoney(record, kAmountField);
    ++account.count;
    switch (classifyRecord(record, slot).analysis) {
        case AnalysisBucket::ChequesOrCharges:
            account.chequesOrCharges += amount;
            break;
        case AnalysisBucket::DepositsOrPayments:
            account.depositsOrPayments += amount;
            break;
        case AnalysisBucket::CashWithdrawals:
            account.cashWithdrawals += amount;
            break;
        case AnalysisBucket::None:
            break;
    }
}

}  // namespace homefin::regbal
