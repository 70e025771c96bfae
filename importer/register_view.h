#pragma once
// The register as the import reads it: TRANSACT.DAT's records 1 to N one after the other, each
// of the full record length, read in place.

#include <string>
#include <string_view>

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

}  // namespace homefin
