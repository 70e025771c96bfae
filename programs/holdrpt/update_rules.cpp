#include "programs/holdrpt/update_rules.h"

#include <cstdio>

#include "common/register/transaction_classes.h"
#include "formats/asset_record.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"

namespace homefin::holdrpt {
namespace {

constexpr int kLowestIndex = 2000;
constexpr int kHighestIndex = 4000;
constexpr int kFirstLiabilityIndex = 3000;
constexpr int kCashLine = 16;

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

AssetValues AssetValues::fromRecords(const std::vector<std::string>& records) {
    AssetValues values;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string& record = records[k];
        // A deleted record keeps its place but never receives an amount.
        const bool usable = !isDeletedAsset(record) && !blank(assetField(record, kAssetIndexField));
        const int index = usable ? assetIndex(record) : 0;
        values.indexes.push_back(index);
        values.values.push_back(assetMoney(record, kAssetValueField));
        values.changed.push_back(false);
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

int AccountLines::lineOf(std::string_view accountId) const {
    for (std::size_t line = 0; line < ids.size(); ++line)
        if (included[line] && ids[line] == accountId) return static_cast<int>(line) + 1;
    return 0;
}

TransactionUpdate applyTransaction(int number, std::string_view record, const AccountLines& lines,
                                   AssetValues& values) {
    TransactionUpdate update;
    // The applied mark and the balance-forward mark share the last byte: a balance-forward
    // record is never applied, so that it keeps its mark.
    if (recordMark(record) == kAppliedMark || isBalanceForward(record)) return update;
    const std::string accountId = transactionField(record, kAccountIdField);
    const int line = lines.lineOf(accountId);
    if (line == 0) return update;
    const std::string reference = transactionField(record, kReferenceField);
    const TransactionClass& kind =
        classifyTransaction(line == kCashLine ? 0 : line, referenceCode(reference));
    for (int split = 0; split < kSplitCount; ++split) {
        const int index = splitIndex(record, split);
        const std::int64_t amount = transactionMoney(record, splitAmountField(split));
        // Only a split that is listed needs its texts.
        auto list = [&](bool overflow) {
            update.listed.push_back({number, accountId, reference,
                                     transactionField(record, splitAmountField(split)),
                                     transactionField(record, splitIndexField(split)), overflow});
        };
        if (index == 0) {
            if (amount != 0) list(false);
            continue;
        }
        if (index < kLowestIndex || index > kHighestIndex) continue;
        const int sign = index >= kFirstLiabilityIndex ? kind.liabilitySign : kind.assetSign;
        const int target = values.recordFor(index);
        if (target == 0) {
            list(false);
            continue;
        }
        const std::int64_t value = values.values[target - 1] + sign * amount;
        if (!moneyFits(value, 8)) {
            list(true);
            continue;
        }
        values.values[target - 1] = value;
        values.changed[target - 1] = true;
        update.amounts.emplace_back(target, sign * amount);
        update.applied = true;
    }
    return update;
}

const std::vector<std::string>& listHeading() {
    static const std::vector<std::string> heading = {
        "                          NON-TRANSFERABLE INDEX CODES",
        "                  TRANS #    ID    REF #     AMOUNT     INDEX",
        "                 ---------  ----  -------  ----------  -------",
    };
    return heading;
}

std::string listLine(const ListedSplit& split) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", split.transaction % 10000);
    std::string line = std::string(19, ' ') + number + std::string(6, ' ') + split.accountId +
                       std::string(4, ' ') + split.reference + std::string(4, ' ') +
                       displayMoneyField(split.amount) + std::string(5, ' ') + split.index;
    if (split.overflow) line += " *OVERFLOW*";
    return line;
}

}  // namespace homefin::holdrpt
