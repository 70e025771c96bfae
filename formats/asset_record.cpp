/*
 * Reads and writes the fields of asset and liability records by position, with kAssetFields as the
 * one table of offsets and widths. Getters accept a short record, and setters first grow it to 90
 * characters. A field number outside the table reads as empty text and is ignored on writing. New
 * and deleted records are built here as whole texts, and note lines are numbered and fitted to
 * their width.
 */
#include "formats/asset_record.h"

#include <algorithm>

#include "formats/dates.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin {
namespace {

bool validField(int field) {
    return field >= 0 && field < kAssetFieldCount;
}

std::string recordNumberText(int number) {
    // The clamp keeps the text to four digits at most, so 4 - digits.size() cannot wrap around: 12
    // gives "0012" and 12000 gives "9999".
    std::string digits = std::to_string(std::clamp(number, 0, 9999));
    return std::string(4 - digits.size(), '0') + digits;
}

}  // namespace

std::string assetField(std::string_view record, int field) {
    return validField(field) ? fieldText(record, kAssetFields[field]) : std::string();
}

void setAssetField(std::string& record, int field, std::string_view value) {
    if (!validField(field)) return;
    if (record.size() < kAssetRecordLength) record.resize(kAssetRecordLength, ' ');
    putField(record, kAssetFields[field], value);
}

std::int64_t assetMoney(std::string_view record, int field) {
    // A field wholly inside the record is read in place; otherwise assetField supplies the text,
    // which is empty for a bad field number.
    if (validField(field) && holdsField(record, kAssetFields[field]))
        return readMoney(record.substr(kAssetFields[field].offset, kAssetFields[field].length));
    return readMoney(assetField(record, field));
}

void setAssetMoney(std::string& record, int field, std::int64_t cents) {
    // Checked here as well as in setAssetField, because the width is taken from
    // kAssetFields[field] first.
    if (!validField(field)) return;
    setAssetField(record, field, formatMoneyField(cents, kAssetFields[field].length));
}

int assetIndex(std::string_view record) {
    const FieldSpan span = kAssetFields[kAssetIndexField];
    if (holdsField(record, span)) return readIndexCode(record.substr(span.offset, span.length));
    return readIndexCode(assetField(record, kAssetIndexField));
}

int assetRecordNumber(std::string_view record) {
    return readIndexCode(assetField(record, kAssetNumberField));
}

bool isDeletedAsset(std::string_view record) {
    // The length test guards the access, so a record shorter than 90 characters counts as not
    // deleted.
    return record.size() > kDeletionMarkOffset && record[kDeletionMarkOffset] == kDeletedMark;
}

std::string shownAssetField(std::string_view record, int field) {
    switch (field) {
        case kAssetCostField:
        case kAssetValueField:
            return displayMoneyField(assetField(record, field));
        case kAssetPurchaseDateField:
        case kAssetModifiedDateField:
            return displayDate(assetField(record, field));
        default:
            return assetField(record, field);
    }
}

std::string fitAssetRecord(std::string_view record) {
    return fitRecord(record, kAssetRecordLength);
}

std::string newAssetRecord(int number, std::string_view todayRecordDate) {
    std::string record(kAssetRecordLength, ' ');
    setAssetField(record, kAssetNumberField, recordNumberText(number));
    setAssetMoney(record, kAssetCostField, 0);
    setAssetField(record, kAssetModifiedDateField, todayRecordDate);
    setAssetMoney(record, kAssetValueField, 0);
    return record;
}

std::string deletedAssetRecord(std::string_view record) {
    // The pieces before the mark add up to 4 + 26 + 29 + 3 + 21 + 6 = 89 characters, which puts it
    // at kDeletionMarkOffset. The two "***" start at 59 and 83 and so end the cost and value
    // fields.
    std::string deleted = fieldText(record, kAssetFields[kAssetNumberField]);
    deleted += "***** DELETED RECORD *****";
    deleted += std::string(29, ' ') + "***" + std::string(21, ' ') + "***   ";
    deleted += kDeletedMark;
    return deleted;
}

int noteRecordNumber(int page, int line) {
    if (page < 1 || page > kNotePages || line < 1 || line > kNoteLinesPerPage) return 0;
    return kNoteLinesPerPage * (page - 1) + line;
}

std::string fitNote(std::string_view text) {
    return fitText(text, kNoteLength);
}

}  // namespace homefin
