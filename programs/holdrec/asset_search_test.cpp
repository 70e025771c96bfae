/*
 * Checks the rules of the limits on records held in memory, with no disk involved. limitsOf builds
 * the lower and upper forms, and found runs them through assetCriteria and matches over the
 * resulting range, as a search does. The first test puts a table of limits to one set of five
 * records; the second looks at the number range by itself.
 */
#include "programs/holdrec/asset_search.h"

#include <gtest/gtest.h>

#include "formats/asset_record.h"
#include "tests/support/asset_test_disk.h"

namespace homefin::holdrec {
namespace {

using testing::assetRecord;

// Limits with the given entries typed (entry number -> text), the others blank.
AssetValues limitsOf(std::initializer_list<std::pair<int, std::string>> typed) {
    AssetValues values = blankValues();
    for (const auto& [entry, text] : typed) {
        std::string& value = values[static_cast<std::size_t>(entry - 1)];
        // The typed text replaces the blanks, then is padded or cut to the width of the blank
        // entry, so the values keep the fixed widths of a real form.
        value = text;
        value.resize(blankValues()[static_cast<std::size_t>(entry - 1)].size(), ' ');
    }
    return values;
}

std::vector<int> found(const AssetValues& lower, const AssetValues& upper,
                       const std::vector<std::string>& records) {
    AssetCriteria criteria = assetCriteria(lower, upper, static_cast<int>(records.size()));
    std::vector<int> numbers;
    // Record n is at position n - 1. The range must stay within the vector, which is why its size
    // goes in as the record count.
    for (int n = criteria.range.first; n <= criteria.range.last; ++n)
        if (matches(criteria, records[static_cast<std::size_t>(n - 1)])) numbers.push_back(n);
    return numbers;
}

TEST(AssetSearch, TheRulesOfTheLimits) {
    // Amounts are in cents, cost before current value: 1500000 is 15000.00. Record 3 would fit a
    // search for CAR but is deleted, and record 5 has negative amounts and no purchase date, to
    // try those edges.
    std::vector<std::string> records{
        assetRecord(1, "FAMILY CAR", "2100", 1500000, 900000, "031599"),
        assetRecord(2, "CARAVAN", "2101", 800000, 700000, "011501"),
        deletedAssetRecord(assetRecord(3, "OLD CAR", "2102")),
        assetRecord(4, "HOUSE", "2000", 20000000, 25000000, "123199"),
        assetRecord(5, "CAR LOAN", "3100", -1200000, -800000, "        "),
    };
    // Equal description limits look for the text anywhere, so CAR finds FAMILY CAR. Different ones
    // compare leading characters, so C to F takes in FAMILY CAR although it is longer than F, and
    // leaves out HOUSE. Bounds are inclusive: a cost of exactly 8000.00 passes the upper limit
    // 8000.00, and the negative cost of record 5 passes too because no lower bound was typed.
    struct Case {
        const char* name;
        AssetValues lower, upper;
        std::vector<int> expected;
    } cases[] = {
        {"all blank: every live record", blankValues(), blankValues(), {1, 2, 4, 5}},
        {"CAR and CAR: anywhere",
         limitsOf({{kDescriptionEntry, "CAR"}}),
         limitsOf({{kDescriptionEntry, "CAR"}}),
         {1, 2, 5}},
        {"C to F: the first characters",
         limitsOf({{kDescriptionEntry, "C"}}),
         limitsOf({{kDescriptionEntry, "F"}}),
         {1, 2, 5}},
        {"lower number above the upper: that record alone",
         limitsOf({{kNumberEntry, "4"}}),
         limitsOf({{kNumberEntry, "2"}}),
         {4}},
        {"numbers as numbers",
         limitsOf({{kNumberEntry, "0002"}}),
         limitsOf({{kNumberEntry, "  4 "}}),
         {2, 4}},
        {"a blank lower amount: no lower bound",
         blankValues(),
         limitsOf({{kCostEntry, "  8000.00"}}),
         {2, 5}},
        {"index as text",
         limitsOf({{kIndexEntry, "2100"}}),
         limitsOf({{kIndexEntry, "2999"}}),
         {1, 2}},
        // 01/15/01 comes after 12/31/99; a record without a date fails a lower limit.
        {"dates across the century",
         limitsOf({{kPurchaseDateEntry, "12/01/99"}}),
         limitsOf({{kPurchaseDateEntry, "02/01/01"}}),
         {2, 4}},
        {"current value range",
         limitsOf({{kValueEntry, "-10000.00"}}),
         limitsOf({{kValueEntry, "  7000.00"}}),
         {2, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(found(c.lower, c.upper, records), c.expected) << c.name;
}

// Both limits lie beyond the 12 records and are brought down to 12, so the range holds the last
// record instead of being empty.
TEST(AssetSearch, TheRangeIsHeldToTheRecordsThere) {
    AssetCriteria criteria =
        assetCriteria(limitsOf({{kNumberEntry, "9000"}}), limitsOf({{kNumberEntry, "9999"}}), 12);
    EXPECT_EQ(criteria.range.first, 12);
    EXPECT_EQ(criteria.range.last, 12);
}

}  // namespace
}  // namespace homefin::holdrec
