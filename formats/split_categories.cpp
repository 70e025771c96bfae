/*
 * Decides which records the category reports leave out, and gives the slower path behind the
 * inline splitCategory, which hands a split over when its four code bytes are missing or not all
 * digits.
 */
#include "formats/split_categories.h"

#include "formats/index_codes.h"
#include "formats/transaction_record.h"

namespace homefin {

bool balanceForwardRecord(std::string_view record) {
    const auto& payee = kTransactionFields[kPayeeField];
    // The size test keeps substr within the record: the payee starts at offset 14 and the text has
    // 27 characters, so fewer than 41 cannot match.
    return isBalanceForward(record) ||
           (record.size() >= payee.offset + kTransferredPayee.size() &&
            record.substr(payee.offset, kTransferredPayee.size()) == kTransferredPayee);
}

int splitCategoryText(std::string_view record, int split) {
    const FieldSpan& index = kTransactionFields[splitIndexField(split)];
    if (record.size() < index.offset + index.length)
        return categorySequence(splitIndex(record, split));
    const std::string_view code = record.substr(index.offset, index.length);
    int value = 0;
    for (char digit : code) {
        // Anything but four digits (blanks, a sign) is read as the index reader reads it.
        if (digit < '0' || digit > '9') return categorySequence(readIndexCode(code));
        value = value * 10 + (digit - '0');
    }
    return categorySequence(value);
}

}  // namespace homefin
