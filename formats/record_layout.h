#pragma once
// A record file's layout: the record length and its fields, numbered from 0. One set of
// accessors serves every layout. Readers take any string (a short record reads as
// blank-padded) and read a field in place where the record holds all of it: the passes over a
// file read fields of every record. Writers pad the record to its length first. A field number
// outside the layout reads as empty (0, kNoIndex) and writes nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/fixed_fields.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin {

struct RecordLayout {
    std::size_t length;
    std::span<const FieldSpan> fields;

    bool has(int field) const {
        return field >= 0 && static_cast<std::size_t>(field) < fields.size();
    }
    void pad(std::string& record) const {
        if (record.size() < length) record.resize(length, ' ');
    }
};

inline std::string layoutField(const RecordLayout& layout, std::string_view record, int field) {
    return layout.has(field) ? fieldText(record, layout.fields[field]) : std::string();
}

// Cut or blank-padded to the field's length.
inline void setLayoutField(const RecordLayout& layout, std::string& record, int field,
                           std::string_view value) {
    if (!layout.has(field)) return;
    layout.pad(record);
    putField(record, layout.fields[field], value);
}

// A money field, in cents.
inline std::int64_t layoutMoney(const RecordLayout& layout, std::string_view record, int field) {
    if (!layout.has(field)) return 0;
    const FieldSpan span = layout.fields[field];
    if (holdsField(record, span)) return readMoney(record.substr(span.offset, span.length));
    return readMoney(fieldText(record, span));
}

inline void setLayoutMoney(const RecordLayout& layout, std::string& record, int field,
                           std::int64_t cents) {
    if (!layout.has(field)) return;
    const FieldSpan span = layout.fields[field];
    if (span.length < 4) {
        setLayoutField(layout, record, field, formatMoneyField(cents, span.length));
        return;
    }
    // A field of 4 characters or more is written in place.
    layout.pad(record);
    writeMoneyField(record.data() + span.offset, span.length, cents);
}

// A field of four digits (an index code, a record number) as a number.
inline int layoutIndexCode(const RecordLayout& layout, std::string_view record, int field) {
    if (!layout.has(field)) return kNoIndex;
    const FieldSpan span = layout.fields[field];
    if (holdsField(record, span)) return readIndexCode(record.substr(span.offset, span.length));
    return readIndexCode(fieldText(record, span));
}

}  // namespace homefin
