/*
 * Builds, recognises and uses stored transaction templates. A slot's raw text is first made a full
 * record, the slots are counted up to the first empty one, and a copy of a template becomes the
 * new transaction with its own date, balance and marks.
 */
#include "formats/auto_transactions.h"

#include "formats/fixed_fields.h"
#include "formats/transaction_record.h"

namespace homefin {

std::string emptyTemplate() {
    std::string record = blankTransaction("      ");
    setTransactionField(record, kBalanceField, "");
    return record;
}

std::string templateFromSlot(std::string_view raw) {
    // Must come before the fitting: padding alone would leave out the "U" and the zero amounts.
    if (isBlank(raw)) return emptyTemplate();
    return fitTransaction(raw);
}

bool templateSlotEmpty(std::string_view record) {
    return isBlank(fieldText(record, FieldSpan{1, 40}));
}

int offeredTemplateCount(std::span<const std::string> slots) {
    int count = 0;
    // The size test guards slots[count]; a template behind a gap is not counted.
    while (count < kAutoTemplateSlots && static_cast<std::size_t>(count) < slots.size() &&
           !templateSlotEmpty(slots[count]))
        ++count;
    return count;
}

std::string transactionFromTemplate(std::string_view templateRecord,
                                    std::string_view todayRecordDate) {
    std::string record = fitTransaction(templateRecord);
    setTransactionField(record, kDateField, todayRecordDate);
    setTransactionMoney(record, kBalanceField, 0);
    setClearanceFlag(record, kOutstanding);
    setChequeMark(record, ' ');
    setRecordMark(record, ' ');
    return record;
}

}  // namespace homefin
