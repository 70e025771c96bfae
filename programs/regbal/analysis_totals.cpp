#include "programs/regbal/analysis_totals.h"

#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin::regbal {

AnalysisCounter::AnalysisCounter(const AccountTable& accounts) : slotOfId_(accounts) {
    // A record's total depends on its account's kind and its reference code only: one row of
    // the table per kind, given to each slot of that kind.
    std::array<AnalysisBucket, 256> checking{}, charge{};
    for (int code = 0; code < 256; ++code) {
        const char character = static_cast<char>(code);
        const char reference = referenceCode(std::string_view(&character, 1));
        checking[code] = classifyTransaction(AccountKind::Checking, reference).analysis;
        charge[code] = classifyTransaction(AccountKind::Charge, reference).analysis;
    }
    for (int slot = 1; slot <= kAccountSlotCount; ++slot)
        bucketOf_[slot] = accountKindOfSlot(slot) == AccountKind::Checking ? checking : charge;
}

void AnalysisCounter::add(std::string_view record) {
    if (record.size() < kTransactionLength) return add(fitTransaction(record));
    const int slot = slotOfId_.slot(record[1], record[2]);
    if (slot == 0) return;
    AccountTotals& account = totals_.slots[static_cast<std::size_t>(slot - 1)];
    const FieldSpan amountField = kTransactionFields[kAmountField];
    const std::int64_t amount = readMoney(record.substr(amountField.offset, amountField.length));
    const FieldSpan referenceField = kTransactionFields[kReferenceField];
    ++account.count;
    // The totals in the order of the buckets; a record of no bucket adds to none.
    static constexpr std::int64_t AccountTotals::*kTotalOf[] = {
        &AccountTotals::chequesOrCharges, &AccountTotals::depositsOrPayments,
        &AccountTotals::cashWithdrawals};
    static_assert(static_cast<int>(AnalysisBucket::CashWithdrawals) == 2 &&
                  static_cast<int>(AnalysisBucket::None) == 3);
    const AnalysisBucket bucket =
        bucketOf_[slot][static_cast<unsigned char>(record[referenceField.offset])];
    if (bucket != AnalysisBucket::None) account.*kTotalOf[static_cast<int>(bucket)] += amount;
}

}  // namespace homefin::regbal
