/*
 * Works out in memory what each transaction does to the asset and liability values. AssetValues
 * and AccountLineTable are built before the pass; applyTransaction then finds the account line of
 * a record, takes the signs from its class and settles its splits one by one. An applied split
 * changes the shared values at once, so the order of the records can decide which split overflows.
 * Refused splits go into the update's list, and listLine turns them into text.
 */
#include "programs/holdrpt/update_rules.h"

#include <cstdio>

#include "common/register/transaction_classes.h"
#include "formats/asset_record.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"

namespace homefin::holdrpt {
namespace {

constexpr int kLowestIndex = 2000;
// Both ends belong to the range: 4000 still counts as a liability, and firstRecordOfIndex needs
// 2001 places.
constexpr int kHighestIndex = 4000;
constexpr int kFirstLiabilityIndex = 3000;
constexpr int kCashLine = 16;

// The values a record's field holds: an amount that would take a value beyond them is listed.
const std::int64_t kLowestValue = moneyFieldMin(kAssetFields[kAssetValueField].length);
const std::int64_t kHighestValue = moneyFieldMax(kAssetFields[kAssetValueField].length);

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The first byte is the high one: "CH" is 0x43 and 0x48, so its key is 0x4348. The casts keep a
// byte above 127 from giving a negative key. The caller must have checked that the ID has two
// bytes.
std::size_t idKey(std::string_view id) {
    return static_cast<std::size_t>(static_cast<unsigned char>(id[0])) << 8 |
           static_cast<unsigned char>(id[1]);
}

// A field of a whole record, where it stands.
inline std::string_view inPlace(std::string_view record, int field) {
    // No length is checked here, so the record must be whole, and the view lasts only as long as
    // the record's storage.
    const FieldSpan span = kTransactionFields[static_cast<std::size_t>(field)];
    return std::string_view(record.data() + span.offset, span.length);
}

}  // namespace

AssetValues AssetValues::fromRecords(const std::vector<std::string>& records) {
    AssetValues values;
    values.indexes.reserve(records.size());
    values.values.reserve(records.size());
    values.changed.reserve(records.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string& record = records[k];
        // A deleted record keeps its place but never receives an amount.
        const bool usable = !isDeletedAsset(record) && !blank(assetField(record, kAssetIndexField));
        // Index 0 is outside the range tested below, so the record stays out of the lookup while
        // its entries keep positions in step with record numbers.
        const int index = usable ? assetIndex(record) : 0;
        values.indexes.push_back(index);
        values.values.push_back(assetMoney(record, kAssetValueField));
        values.changed.push_back(false);
        // A place is filled only while it is 0, so the lowest record number wins: with 2100 on
        // records 1 and 3, place 100 holds 1.
        if (index >= kLowestIndex && index <= kHighestIndex &&
            values.firstRecordOfIndex[index - kLowestIndex] == 0)
            values.firstRecordOfIndex[index - kLowestIndex] = static_cast<int>(k) + 1;
    }
    return values;
}

int AssetValues::recordFor(int index) const {
    if (index < kLowestIndex || index > kHighestIndex) return 0;
    return firstRecordOfIndex[index - kLowestIndex];
}

AccountLineTable::AccountLineTable(const AccountLines& lines) : lineOfId_(1 << 16, 0) {
    // Filled from the last line up, so that the first included line with an ID wins.
    for (std::size_t line = lines.ids.size(); line-- > 0;)
        if (lines.included[line] && lines.ids[line].size() == 2)
            lineOfId_[idKey(lines.ids[line])] = static_cast<std::uint8_t>(line + 1);
}

int AccountLineTable::lineOf(std::string_view accountId) const {
    return accountId.size() == 2 ? lineOfId_[idKey(accountId)] : 0;
}

void applyTransaction(int number, std::string_view record, const AccountLineTable& lines,
                      AssetValues& values, TransactionUpdate& update) {
    // Cleared before the first return, or a skipped record would show the splits of the one before
    // it.
    update.applied = false;
    update.amounts.clear();
    update.listed.clear();
    // A short record reads as if padded with blanks; every field is then read in place.
    if (record.size() < kTransactionLength)
        return applyTransaction(number, fitTransaction(record), lines, values, update);
    // The applied mark and the balance-forward mark share the last byte: a balance-forward
    // record is never applied, so that it keeps its mark.
    if (recordMark(record) == kAppliedMark || isBalanceForward(record)) return;
    const int line = lines.lineOf(inPlace(record, kAccountIdField));
    if (line == 0) return;
    const TransactionClass& kind = classifyTransaction(
        line == kCashLine ? 0 : line, referenceCode(inPlace(record, kReferenceField)));
    for (int split = 0; split < kSplitCount; ++split) {
        const int index = readIndexCode(inPlace(record, splitIndexField(split)));
        const std::int64_t amount = readMoney(inPlace(record, splitAmountField(split)));
        auto list = [&](bool overflow) { update.listed.push_back({split, overflow}); };
        // An amount without an index is listed; an unused split, 0 at 0000, passes silently.
        if (index == 0) {
            if (amount != 0) list(false);
            continue;
        }
        // An index such as 1500 is neither asset nor liability and is not listed, unlike one in
        // the range that has no record.
        if (index < kLowestIndex || index > kHighestIndex) continue;
        // A cheque of 2500 cents at 2100 raises the asset from 100000 to 102500; a deposit lowers
        // it to 97500, but raises a liability at 3200.
        const int sign = index >= kFirstLiabilityIndex ? kind.liabilitySign : kind.assetSign;
        const int target = values.recordFor(index);
        if (target == 0) {
            list(false);
            continue;
        }
        // Tested before it is stored, so a refused split leaves the value alone: 99999000 plus
        // 99999 would be 100098999 and is listed. The remaining splits still go on, so one record
        // can have both applied and listed splits.
        const std::int64_t value = values.values[target - 1] + sign * amount;
        if (value < kLowestValue || value > kHighestValue) {
            list(true);
            continue;
        }
        values.values[target - 1] = value;
        values.changed[target - 1] = true;
        // The amount is kept with its sign, ready to be added again as it is. A zero amount at a
        // usable index also counts as applied.
        update.amounts.emplace_back(target, sign * amount);
        update.applied = true;
    }
}

const std::vector<std::string>& listHeading() {
    static const std::vector<std::string> heading = {
        "                          NON-TRANSFERABLE INDEX CODES",
        "                  TRANS #    ID    REF #     AMOUNT     INDEX",
        "                 ---------  ----  -------  ----------  -------",
    };
    return heading;
}

std::string listLine(int number, std::string_view record, const ListedSplit& split) {
    char shown[8];
    // The column is four digits wide, so record 12345 shows as 2345.
    std::snprintf(shown, sizeof shown, "%04d", number % 10000);
    std::string line = std::string(19, ' ') + shown + std::string(6, ' ') +
                       transactionField(record, kAccountIdField) + std::string(4, ' ') +
                       transactionField(record, kReferenceField) + std::string(4, ' ') +
                       displayMoneyField(transactionField(record, splitAmountField(split.split))) +
                       std::string(5, ' ') + transactionField(record, splitIndexField(split.split));
    if (split.overflow) line += " *OVERFLOW*";
    return line;
}

}  // namespace homefin::holdrpt
