#pragma once
// The register as the import reads it: TRANSACT.DAT's records 1 to N one after the other, each
// of the full record length, read in place.

#include <algorithm>
#include <string>
#include <string_view>

#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin {

inline int registerSize(std::string_view records) {
    return static_cast<int>(records.size() / kTransactionLength);
}

// Record n, 1 to registerSize(records).
inline std::string_view registerRecord(std::string_view records, int n) {
    return records.substr(static_cast<std::size_t>(n - 1) * kTransactionLength, kTransactionLength);
}

// Field 0-18 of a whole record, as it stands (blanks included).
inline std::string_view recordField(std::string_view record, int field) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    return record.substr(span.offset, span.length);
}

// Writes a field of a whole record in place, cut or blank-padded to its length.
inline void putRecordField(std::string& record, int field, std::string_view text) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    const std::size_t kept = std::min(text.size(), span.length);
    text.copy(record.data() + span.offset, kept);
    std::fill_n(record.data() + span.offset + kept, span.length - kept, ' ');
}

// A money field of a whole record, in the record form.
inline void putRecordMoney(std::string& record, int field, std::int64_t cents) {
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    writeMoneyField(record.data() + span.offset, span.length, cents);
}

}  // namespace homefin
