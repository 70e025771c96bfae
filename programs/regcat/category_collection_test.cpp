/*
 * Checks which splits are collected, under which category and in what order. The tests build
 * records in memory, pass them to collectRecord and compare the lists, flattened by a helper into
 * (sequence, split) pairs. No disk is laid, since the collection works on record text alone.
 */
#include "programs/regcat/category_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regcat {
namespace {

std::string chequeWithSplits(const std::vector<std::pair<std::int64_t, int>>& splits,
                             const std::string& payee = "GROCER") {
    return testing::recordWithSplits(splits, payee);
}

// (category sequence, split) of every entry, category by category.
std::vector<std::pair<int, int>> entries(const CategoryCollection& collection) {
    // Walking the sequences upwards gives a fixed order, so a test can compare the whole
    // collection with one vector.
    std::vector<std::pair<int, int>> found;
    for (int sequence = 1; sequence <= kCategoryCount; ++sequence)
        for (const CategorySplit& entry : collection.list(sequence))
            found.push_back({sequence, entry.split});
    return found;
}

TEST(CategoryCollection, SplitsGoToTheCategoriesTheirCodesName) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, int>> splits;
        std::vector<std::pair<int, int>> expected;  // (sequence, split)
    };
    // The last two digits of a code are the item and the digits before them the group. Code 203 is
    // group 2, item 3, so its sequence is (2 - 1) * 10 + 3 = 13; in the same way 905 gives 85.
    const std::vector<Case> cases = {
        {"two codes", {{3000, 101}, {2000, 102}}, {{1, 0}, {2, 1}}},
        {"the same code twice", {{1000, 203}, {500, 203}}, {{13, 0}, {13, 1}}},
        {"the last category", {{100, 1410}}, {{140, 0}}},
        {"no index and an asset item", {{100, 0}, {200, 1500}, {300, 2001}}, {}},
        // Codes that entry accepts but that name no category.
        {"page titles and items past 10", {{100, 100}, {200, 111}, {300, 11}, {400, 1411}}, {}},
        {"a split in split (f)", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {700, 905}}, {{85, 5}}},
    };
    for (const Case& c : cases) {
        CategoryCollection collection;
        collectRecord(collection, 1, chequeWithSplits(c.splits));
        EXPECT_EQ(entries(collection), c.expected) << c.what;
        EXPECT_EQ(collection.empty(), c.expected.empty()) << c.what;
    }
}

TEST(CategoryCollection, BalanceForwardRecordsAreLeftOut) {
    std::string marked = chequeWithSplits({{100, 101}});
    setRecordMark(marked, kBalanceForwardMark);
    // This one carries no mark: the payee text alone makes it count as a balance-forward record.
    const std::string transferred = chequeWithSplits({{100, 101}}, "* Transferred to a 2nd disk 1");
    std::string applied = chequeWithSplits({{100, 101}});
    setRecordMark(applied, kAppliedMark);

    CategoryCollection collection;
    collectRecord(collection, 1, marked);
    collectRecord(collection, 2, transferred);
    EXPECT_TRUE(collection.empty());
    // A mark as such does not exclude a record; the applied one is kept, as the first entry.
    collectRecord(collection, 3, applied);
    EXPECT_EQ(collection.keptNumbers, std::vector<int>{3});
}

TEST(CategoryCollection, KeepsTheReadingOrderAndSkipsARecordNamedTwiceInARow) {
    CategoryCollection collection;
    collectRecord(collection, 5, chequeWithSplits({{100, 101}}));
    collectRecord(collection, 5, chequeWithSplits({{100, 101}}));
    // Number 2 comes after 5 and stays there, as the lists follow the reading order and not the
    // record numbers.
    collectRecord(collection, 2, chequeWithSplits({{200, 101}, {300, 102}}));
    ASSERT_EQ(collection.list(1).size(), 2u);
    EXPECT_EQ(collection.keptNumbers, (std::vector<int>{5, 2}));
    EXPECT_EQ(collection.list(1)[0].kept, 0u);
    EXPECT_EQ(collection.list(1)[1].kept, 1u);
    // Position 1 is record 2, and its split (b) holds 300 cents, so the stored records are cut at
    // the right place.
    EXPECT_EQ(transactionMoney(collection.keptRecord(1), splitAmountField(1)), 300);

    collection.clear();
    EXPECT_TRUE(collection.empty());
    EXPECT_TRUE(entries(collection).empty());
    collectRecord(collection, 5, chequeWithSplits({{100, 101}}));
    // One entry, not three: those gathered before the clear are gone.
    EXPECT_EQ(collection.list(1).size(), 1u);
}

}  // namespace
}  // namespace homefin::regcat
