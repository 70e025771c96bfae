/*
 * Turns a stored asset record into the texts the form shows and back again, and checks single
 * fields as they are typed. Each check returns a Checked whose text, when valid, is the normal
 * form that replaces what was typed. recordOfValues relies on values in that form when it builds
 * the record. Nothing here touches the screen or the disk.
 */
#include "programs/holdrec/asset_form_rules.h"

#include "formats/asset_record.h"
#include "formats/fixed_fields.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin::holdrec {
namespace {

// One more than the stored width, for the decimal point: 99999999 cents takes 8 characters,
// 999999.99 takes 9.
constexpr std::size_t kShownMoneyWidth = kAssetMoneyWidth + 1;

int widthOf(int entry) {
    return kAssetFieldPlaces[static_cast<std::size_t>(entry - 1)].width;
}

// Accepts blanks around an optional minus and digits with at most one point. At least one digit is
// needed, so "." fails; "1-2" fails at the inner minus and "12 5" at the digit after the blank.
bool onlyAmountCharacters(std::string_view text) {
    bool digit = false, point = false;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') ++i;
    for (; i < text.size() && text[i] != ' '; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    while (i < text.size() && text[i] == ' ') ++i;
    return digit && i == text.size();
}

}  // namespace

AssetValues valuesOfRecord(std::string_view record) {
    AssetValues values;
    for (int field = 0; field < kAssetFormFields; ++field)
        values[static_cast<std::size_t>(field)] =
            fitText(shownAssetField(record, field), static_cast<std::size_t>(widthOf(field + 1)));
    return values;
}

AssetValues blankValues() {
    AssetValues values;
    for (int entry = 1; entry <= kAssetFormFields; ++entry)
        values[static_cast<std::size_t>(entry - 1)] =
            std::string(static_cast<std::size_t>(widthOf(entry)), ' ');
    return values;
}

// The record starts as all blanks, so whatever no field fills stays blank. Amounts go through
// cents and dates lose their slashes.
std::string recordOfValues(const AssetValues& values) {
    auto value = [&](int entry) -> const std::string& {
        return values[static_cast<std::size_t>(entry - 1)];
    };
    std::string record(kAssetRecordLength, ' ');
    setAssetField(record, kAssetNumberField, value(kNumberEntry));
    setAssetField(record, kAssetDescriptionField, value(kDescriptionEntry));
    setAssetMoney(record, kAssetCostField, readMoney(value(kCostEntry)));
    setAssetField(record, kAssetPurchaseDateField, recordDate(value(kPurchaseDateEntry)));
    setAssetField(record, kAssetIndexField, value(kIndexEntry));
    setAssetField(record, kAssetModifiedDateField, recordDate(value(kModifiedDateEntry)));
    setAssetMoney(record, kAssetValueField, readMoney(value(kValueEntry)));
    return record;
}

Checked checkAmount(std::string_view typed, Blanks blanks) {
    if (isBlank(typed)) return {blanks == Blanks::Accepted, std::string(kShownMoneyWidth, ' ')};
    if (!onlyAmountCharacters(typed)) return {};
    const std::int64_t cents = typedAmountCents(typed);
    // The limit is the stored width, minus sign included: -9999999 cents fits in 8 characters,
    // -10000000 does not.
    if (!moneyFits(cents, kAssetMoneyWidth)) return {};
    return {true, formatMoneyDisplay(cents, kShownMoneyWidth)};
}

Checked checkAssetDate(std::string_view typed, const DayTable& days) {
    DateCheck check = checkDateField(typed, days, DateBlanks::Zero);
    return {check.valid, check.text};
}

Checked checkIndex(std::string_view typed, Blanks blanks) {
    if (isBlank(typed)) return {blanks == Blanks::Accepted, "    "};
    // Blanks pass this scan, so " 205" gets as far as the range test and is refused there.
    for (char c : typed)
        if (c != ' ' && (c < '0' || c > '9')) return {};
    const int index = readIndexCode(typed);
    if (index < 2000 || index >= 4000) return {};
    return {true, formatIndexCode(index)};
}

// Amounts and dates are left out: the answer decides whether the browse list offers the index
// export on leaving.
bool indexOrDescriptionChanged(std::string_view before, std::string_view after) {
    return assetField(before, kAssetIndexField) != assetField(after, kAssetIndexField) ||
           assetField(before, kAssetDescriptionField) != assetField(after, kAssetDescriptionField);
}

}  // namespace homefin::holdrec
