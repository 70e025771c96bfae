// The update's rules over a varied register, compared line by line with the outcome recorded in
// update_pass_expected.txt: which splits move which record by how much, which are listed and how,
// and the values at the end. The register mixes included, left-out, unknown, blank and damaged
// account IDs, every kind of reference, index texts at and beyond the edges 2000/2999/3000/3999/
// 4000, damaged amounts, marked, balance-forward and short records; the asset records have
// duplicate, deleted, blank and out-of-range indexes and values near the field's limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "formats/asset_record.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"
#include "programs/holdrpt/update_rules.h"
#include "tests/support/record_text.h"
#include "tests/support/recorded_outcome.h"

namespace homefin::holdrpt {
namespace {

// The same sequence of choices on every machine.
struct Choices : testing::FixedChoices {
    Choices() : FixedChoices(20260101u) {}
};

const char* const kIndexTexts[] = {"0000", "1999", "2000", "2001", "2999", "3000",
                                   "3001", "3999", "4000", "4001", "9999", "    ",
                                   " 21 ", "-300", "2a00", "+250", "3 99", "0020"};

// Mostly the index of some asset record, else any index or an edge or damaged text.
std::string indexText(Choices& choices, const std::vector<std::string>& assets) {
    if (choices.percent(50))
        return assetField(assets[choices.below(assets.size())], kAssetIndexField);
    if (choices.percent(30)) return std::to_string(2000 + choices.below(2000));
    return choices.among(kIndexTexts);
}

std::vector<std::string> assetRecords(Choices& choices) {
    std::vector<std::string> records;
    const char* const indexes[] = {"2000", "2999", "3000", "3999", "4000", "1999",
                                   "4001", "0000", "    ", "21a0", "2100", "3100"};
    const std::int64_t values[] = {0, 1, -1, 99999999, 99999000, -9999999, -9990000, 123456};
    for (int k = 1; k <= 80; ++k) {
        std::string record = newAssetRecord(k, "010126");
        setAssetField(record, kAssetIndexField,
                      choices.percent(50) ? std::to_string(2000 + choices.below(2000))
                                          : std::string(choices.among(indexes)));
        setAssetMoney(record, kAssetValueField, choices.among(values));
        records.push_back(choices.percent(15) ? deletedAssetRecord(record) : record);
    }
    return records;
}

std::string transactionRecord(Choices& choices, const std::vector<std::string>& assets) {
    const char* const ids[] = {"CH", "CH", "VI", "MC", "SA", "  ", "  ", "ZZ", "C ", "ch"};
    const char* const references[] = {"1001", "d", "b", "p", "c",    "w",
                                      "t",    "",  "x", "D", "  12", " d"};
    const char* const amountTexts[] = {"  12.34", "       ", "-      ", "12 34  ", "abcdefg"};
    std::string record = blankTransaction("120126");
    setTransactionField(record, kAccountIdField, choices.among(ids));
    setTransactionField(record, kReferenceField, choices.among(references));
    for (int split = 0; split < kSplitCount; ++split) {
        if (choices.percent(20)) continue;  // left as the blank record has it: 0 at 0000
        setTransactionField(record, splitIndexField(split), indexText(choices, assets));
        if (choices.percent(8))
            setTransactionField(record, splitAmountField(split), choices.among(amountTexts));
        else {
            const auto cents = static_cast<std::int64_t>(choices.below(2000000));
            setTransactionMoney(record, splitAmountField(split),
                                choices.percent(30) ? cents - 1000000 : cents);
        }
    }
    if (choices.percent(8)) setRecordMark(record, kAppliedMark);
    if (choices.percent(5)) setRecordMark(record, kBalanceForwardMark);
    if (choices.percent(4)) record.resize(choices.below(kTransactionLength));
    return record;
}

// Slot 1 "CH", slot 2 "SA" left out, slot 6 and 7 both "VI" (the first is found), slot 9 "MC",
// empty slots with blank IDs, and line 16 the cash transactions.
AccountLines accountLines() {
    AccountLines lines;
    for (int line = 1; line <= 16; ++line) {
        const std::string id = line == 1                ? "CH"
                               : line == 2              ? "SA"
                               : line == 6 || line == 7 ? "VI"
                               : line == 9              ? "MC"
                                                        : "  ";
        lines.ids.push_back(id);
        lines.included.push_back(line == 16 || (id != "  " && line != 2));
    }
    return lines;
}

constexpr const char* kLegend =
    "legend: \"asset record K: <its fields>\" the asset file before the pass; \"transaction N: "
    "<its fields>\" then \"  line L (or no line), applied (or nothing applied): index I to "
    "asset record K +/-amount, ...\" (the selection line of its account; each split applied: its "
    "index, the record that takes it, the amount with the sign the update gives it) and \"  list "
    "<line>\" for each split the update lists; last \"asset record K: index I, value V[, "
    "changed]\". Small cases with their reasons: "
    "UpdateRules.TheSignFollowsTheReferenceAndTheKindOfAccount, "
    "UpdateRules.SplitsThatCannotBeAppliedAreListedOrIgnored, "
    "UpdateRules.OnlyTheFirstRecordOfAnIndexReceivesAndAnOverflowIsListed, "
    "UpdateRules.MarkedLeftOutAndBalanceForwardRecordsChangeNothing.\n";

// The outcome of every transaction, then the records' values.
std::string outcome() {
    Choices choices;
    const std::vector<std::string> assets = assetRecords(choices);
    AssetValues values = AssetValues::fromRecords(assets);
    const AccountLineTable lines(accountLines());
    TransactionUpdate update;
    std::ostringstream out;
    out << kLegend;
    for (std::size_t k = 0; k < assets.size(); ++k)
        out << "asset record " << k + 1 << ": " << testing::assetText(assets[k]) << "\n";
    for (int number = 1; number <= 600; ++number) {
        const std::string record = transactionRecord(choices, assets);
        applyTransaction(number, record, lines, values, update);
        out << "transaction " << number << ": " << testing::transactionText(record) << "\n";
        const int line = lines.lineOf(fitTransaction(record).substr(1, 2));
        out << "  " << (line ? "line " + std::to_string(line) : "no line")
            << (update.applied ? ", applied:" : ", nothing applied");
        const char* comma = "";
        for (const auto& [target, cents] : update.amounts) {
            out << comma << " index " << values.indexes[static_cast<std::size_t>(target - 1)]
                << " to asset record " << target << " " << testing::signedMoneyText(cents);
            comma = ",";
        }
        out << "\n";
        for (const ListedSplit& split : update.listed)
            out << "  list " << listLine(number, record, split) << "\n";
    }
    for (std::size_t k = 0; k < values.values.size(); ++k)
        out << "asset record " << k + 1 << ": index " << values.indexes[k] << ", value "
            << testing::moneyText(values.values[k]) << (values.changed[k] ? ", changed" : "")
            << "\n";
    return out.str();
}

TEST(UpdatePass, AVariedRegisterGivesTheRecordedOutcome) {
    testing::expectRecordedOutcome(outcome(), "programs/holdrpt/update_pass_expected.txt");
}

}  // namespace
}  // namespace homefin::holdrpt
