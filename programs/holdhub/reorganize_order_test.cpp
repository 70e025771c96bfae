/*
 * Checks the new order with small tables of index texts and with one full file holding runs of
 * equal numbers. Within a table, records differ only in number, index text and deletion, and
 * results are positions in that list, so an expected 2 means the third text.
 */
#include "programs/holdhub/reorganize_order.h"

#include <gtest/gtest.h>

#include "tests/support/asset_test_disk.h"

namespace homefin::holdhub {
namespace {

using testing::assetRecord;

// Records from index texts: "-" is a deleted record.
std::vector<std::string> records(const std::vector<std::string>& indexes) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        std::string record = assetRecord(static_cast<int>(i) + 1, "ITEM", indexes[i]);
        result.push_back(indexes[i] == "-" ? deletedAssetRecord(record) : record);
    }
    return result;
}

TEST(ReorganizedOrder, DropsDeletedRecordsAndSortsStably) {
    // In the second case positions 0, 2 and 4 remain with keys 3100, 2050 and 2050; the two equal
    // ones keep their order and go before 3100, giving 2, 4, 0.
    struct Case {
        const char* name;
        std::vector<std::string> indexes;
        RecordOrder order;
        std::vector<int> expected;  // positions from 0
    } cases[] = {
        {"kept, 2 and 4 deleted", {"2000", "-", "2001", "-", "2002"}, RecordOrder::Kept, {0, 2, 4}},
        {"sorted, equal keys in file order",
         {"3100", "-", "2050", "-", "2050"},
         RecordOrder::ByIndex,
         {2, 4, 0}},
        {"a deleted first record", {"-", "2001", "2000"}, RecordOrder::Kept, {1, 2}},
        {"a blank index sorts first", {"3000", "    ", "2000"}, RecordOrder::ByIndex, {1, 2, 0}},
        {"already in order", {"2000", "2000", "3000"}, RecordOrder::ByIndex, {0, 1, 2}},
        {"all deleted", {"-", "-"}, RecordOrder::ByIndex, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reorganizedOrder(records(c.indexes), c.order), c.expected) << c.name;
}

TEST(ReorganizedOrder, AFullFileInFallingOrderSortsStably) {
    // 1500 records in falling index order, many of them equal: the worst the file can offer.
    std::vector<std::string> many;
    // Dividing by 3 gives three neighbours the same index: 3999 for i = 0 to 2, down to 3500 for i
    // = 1497 to 1499.
    for (int i = 0; i < 1500; ++i)
        many.push_back(assetRecord(i + 1, "ITEM", std::to_string(3999 - i / 3)));
    std::vector<int> order = reorganizedOrder(many, RecordOrder::ByIndex);
    ASSERT_EQ(order.size(), 1500u);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int previous = reorganizeSortKey(many[static_cast<std::size_t>(order[i - 1])]);
        const int current = reorganizeSortKey(many[static_cast<std::size_t>(order[i])]);
        ASSERT_LE(previous, current);
        // Equal keys must leave the positions rising; this is the stable part of the sort.
        if (previous == current) {
            ASSERT_LT(order[i - 1], order[i]);
        }
    }
}

}  // namespace
}  // namespace homefin::holdhub
