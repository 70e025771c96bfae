/*
 * Reads, writes and builds asset/liability records as fixed-width text, with kAssetLayout as the
 * shared description of where the fields lie. The getters and setters pass through to the layout
 * helpers, and shownAssetField() adds the display form of money and dates. A deleted record keeps
 * its number and carries a mark that isDeletedAsset() tests.
 */
#include "formats/asset_record.h"

#include <algorithm>

#include "formats/dates.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin {
namespace {

// The clamp keeps the text to four digits, without which 4 - digits.size() could wrap round: 7
// gives 0007, 12345 gives 9999 and -3 gives 0000.
std::string recordNumberText(int number) {
    std::string digits = std::to_string(std::clamp(number, 0, 9999));
    return std::string(4 - digits.size(), '0') + digits;
}

}  // namespace

std::string assetField(std::string_view record, int field) {
    return layoutField(kAssetLayout, record, field);
}

void setAssetField(std::string& record, int field, std::string_view value) {
    setLayoutField(kAssetLayout, record, field, value);
}

std::int64_t assetMoney(std::string_view record, int field) {
    return layoutMoney(kAssetLayout, record, field);
}

void setAssetMoney(std::string& record, int field, std::int64_t cents) {
    setLayoutMoney(kAssetLayout, record, field, cents);
}

int assetIndex(std::string_view record) {
    return layoutIndexCode(kAssetLayout, record, kAssetIndexField);
}

int assetRecordNumber(std::string_view record) {
    return layoutIndexCode(kAssetLayout, record, kAssetNumberField);
}

bool isDeletedAsset(std::string_view record) {
    // The size is tested first, so a record too short to hold the mark counts as not deleted.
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
    std::string deleted = fieldText(record, kAssetFields[kAssetNumberField]);
    // These texts put 85 characters between the number and the mark, which isDeletedAsset() looks
    // for at a fixed offset, so their lengths must stay as they are.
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
