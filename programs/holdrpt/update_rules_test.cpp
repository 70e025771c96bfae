#include "programs/holdrpt/update_rules.h"

#include <gtest/gtest.h>

#include "formats/asset_record.h"
#include "formats/transaction_record.h"

namespace homefin::holdrpt {
namespace {

std::string asset(int number, const std::string& index, std::int64_t value) {
    std::string record = newAssetRecord(number, "010126");
    setAssetField(record, kAssetIndexField, index);
    setAssetMoney(record, kAssetValueField, value);
    return record;
}

// A transaction of account `id` with reference `reference` and the splits given.
std::string transaction(const std::string& id, const std::string& reference,
                        const std::vector<std::pair<std::int64_t, int>>& splits) {
    std::string record = blankTransaction("120126");
    setTransactionField(record, kAccountIdField, id);
    setTransactionField(record, kReferenceField, reference);
    std::int64_t total = 0;
    for (std::size_t s = 0; s < splits.size(); ++s) {
        setTransactionMoney(record, splitAmountField(static_cast<int>(s)), splits[s].first);
        setSplitIndex(record, static_cast<int>(s), splits[s].second);
        total += splits[s].first;
    }
    setTransactionMoney(record, kAmountField, total);
    return record;
}

// One transaction worked out on its own.
TransactionUpdate applyTransaction(int number, const std::string& record, const AccountLines& lines,
                                   AssetValues& values) {
    TransactionUpdate update;
    holdrpt::applyTransaction(number, record, AccountLineTable(lines), values, update);
    return update;
}

struct UpdateRules : ::testing::Test {
    // Slot 1 checking "CH", slot 6 charge "VI", line 16 the cash transactions.
    AccountLines lines = [] {
        AccountLines lines;
        for (int line = 1; line <= 16; ++line) {
            lines.ids.push_back(line == 1 ? "CH" : line == 6 ? "VI" : "  ");
            lines.included.push_back(line == 1 || line == 6 || line == 16);
        }
        return lines;
    }();
    AssetValues values = AssetValues::fromRecords(
        {asset(1, "2100", 100000), asset(2, "3200", 500000), asset(3, "2100", 7),
         deletedAssetRecord(asset(4, "2200", 0)), asset(5, "3900", 99999000)});
};

TEST_F(UpdateRules, TheSignFollowsTheReferenceAndTheKindOfAccount) {
    struct Case {
        const char* id;
        const char* reference;
        int index;
        std::int64_t change;  // on the record with the index
    };
    const Case cases[] = {
        {"CH", "1001", 2100, +2500},  // a cheque buys the asset
        {"CH", "d", 2100, -2500},     // a deposit sells it
        {"CH", "b", 2100, -2500},     // a bank credit on a checking account, as a deposit
        {"VI", "b", 2100, +2500},     // on a charge account it is a charge
        {"VI", "p", 3200, +2500},     // a payment to the card adds to the liability
        {"VI", "", 3200, -2500},      // a charge takes from it
        {"CH", "d", 3200, +2500},
        {"CH", "b", 3200, +2500},     // a bank credit acts as a deposit on a liability too
        {"CH", "w", 3200, -2500},
        {"  ", "c", 2100, +2500},     // the cash transactions line
    };
    for (const Case& c : cases) {
        AssetValues before = values;
        TransactionUpdate update =
            applyTransaction(7, transaction(c.id, c.reference, {{2500, c.index}}), lines, before);
        const int record = c.index == 2100 ? 1 : 2;
        EXPECT_TRUE(update.applied) << c.id << " " << c.reference;
        EXPECT_EQ(before.values[record - 1] - values.values[record - 1], c.change)
            << c.id << " '" << c.reference << "' " << c.index;
        EXPECT_TRUE(before.changed[record - 1]);
    }
}

TEST_F(UpdateRules, SplitsThatCannotBeAppliedAreListedOrIgnored) {
    const std::string record =
        transaction("CH", "1001", {{2500, 0}, {1000, 1500}, {300, 2500}, {400, 2200}, {0, 0}});
    TransactionUpdate update = applyTransaction(12, record, lines, values);
    EXPECT_FALSE(update.applied);
    ASSERT_EQ(update.listed.size(), 3u);  // 0000 with an amount, 2500 without a record, 2200 deleted
    EXPECT_EQ(update.listed[0].split, 0);
    EXPECT_EQ(update.listed[1].split, 2);
    EXPECT_EQ(update.listed[2].split, 3);
    EXPECT_EQ(listLine(12, record, update.listed[0]),
              std::string(19, ' ') + "0012" + std::string(6, ' ') + "CH" + std::string(4, ' ') +
                  "1001 " + std::string(4, ' ') + "   25.00" + std::string(5, ' ') + "0000");
    EXPECT_EQ(values.values[0], 100000);  // 1500 is no asset: nothing moved
}

TEST_F(UpdateRules, OnlyTheFirstRecordOfAnIndexReceivesAndAnOverflowIsListed) {
    const std::string record = transaction("VI", "p", {{1000, 2100}, {99999, 3900}});
    TransactionUpdate update = applyTransaction(3, record, lines, values);
    EXPECT_TRUE(update.applied);
    EXPECT_EQ(values.values[0], 99000);  // record 1, not record 3
    EXPECT_EQ(values.values[2], 7);
    ASSERT_EQ(update.listed.size(), 1u);
    EXPECT_TRUE(update.listed[0].overflow);
    EXPECT_EQ(values.values[4], 99999000);
    const std::string line = listLine(3, record, update.listed[0]);
    EXPECT_EQ(line.substr(line.size() - 11), " *OVERFLOW*");
}

TEST_F(UpdateRules, MarkedLeftOutAndBalanceForwardRecordsChangeNothing) {
    std::string applied = transaction("CH", "1001", {{2500, 2100}});
    setRecordMark(applied, kAppliedMark);
    std::string carried = applied;
    setRecordMark(carried, kBalanceForwardMark);
    const std::string leftOut = transaction("ZZ", "1001", {{2500, 2100}});
    std::string notIncluded = transaction("CH", "1001", {{2500, 0}});
    AccountLines without = lines;
    without.included[0] = false;
    for (const auto& [record, accountLines] :
         {std::pair{applied, lines}, std::pair{carried, lines}, std::pair{leftOut, lines},
          std::pair{notIncluded, without}}) {
        AssetValues copy = values;
        TransactionUpdate update = applyTransaction(1, record, accountLines, copy);
        EXPECT_FALSE(update.applied);
        EXPECT_TRUE(update.listed.empty());
        EXPECT_EQ(copy.values, values.values);
    }
}

}  // namespace
}  // namespace homefin::holdrpt
