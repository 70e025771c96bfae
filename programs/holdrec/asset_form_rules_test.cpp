/*
 * Tests the form's rules without a screen or disk. The checks are run on values at and just past
 * their limits, and a record is taken through the form's values and back to show that nothing is
 * lost. The last test fixes which changes count for the index export.
 */
#include "programs/holdrec/asset_form_rules.h"

#include <gtest/gtest.h>

#include "formats/asset_record.h"
#include "tests/support/asset_test_disk.h"

namespace homefin::holdrec {
namespace {

// 1999 and 4000 lie just outside the range, on either side. Blanks give both answers, depending on
// whether the form accepts them.
TEST(AssetFormRules, IndexNumbers) {
    struct Case {
        const char* typed;
        Blanks blanks;
        bool valid;
        const char* kept;
    } cases[] = {
        {"2999", Blanks::Refused, true, "2999"}, {"3000", Blanks::Refused, true, "3000"},
        {"1999", Blanks::Refused, false, ""},    {"4000", Blanks::Refused, false, ""},
        {"    ", Blanks::Refused, false, ""},    {"    ", Blanks::Accepted, true, "    "},
        {" 205", Blanks::Refused, false, ""},
    };
    for (const Case& c : cases) {
        Checked checked = checkIndex(c.typed, c.blanks);
        EXPECT_EQ(checked.valid, c.valid) << c.typed;
        // The text is compared for valid results only, because a refused blank still carries
        // blanks as its text.
        if (c.valid) {
            EXPECT_EQ(checked.text, c.kept) << c.typed;
        }
    }
}

TEST(AssetFormRules, AmountsWithinTheRecordsField) {
    struct Case {
        const char* typed;
        Blanks blanks;
        bool valid;
        const char* shown;
    } cases[] = {
        {"999999.99", Blanks::Refused, true, "999999.99"},
        {"1000000", Blanks::Refused, false, ""},
        {"-99999.99", Blanks::Refused, true, "-99999.99"},
        {"-100000", Blanks::Refused, false, ""},
        {"12.5     ", Blanks::Refused, true, "    12.50"},
        {"1-2", Blanks::Refused, false, ""},
        {"         ", Blanks::Refused, false, ""},
        {"         ", Blanks::Accepted, true, "         "},
    };
    for (const Case& c : cases) {
        Checked checked = checkAmount(c.typed, c.blanks);
        EXPECT_EQ(checked.valid, c.valid) << c.typed;
        if (c.valid) {
            EXPECT_EQ(checked.text, c.shown) << c.typed;
        }
    }
}

TEST(AssetFormRules, DatesByTheMonthTable) {
    DayTable days = kDayTable;
    // February is fixed at 28 days in a copy of the table, so the refusal of 02/29 does not hang
    // on the table's own setting.
    days[1] = 28;
    EXPECT_TRUE(checkAssetDate("        ", days).valid);
    EXPECT_TRUE(checkAssetDate("01/31/26", days).valid);
    EXPECT_FALSE(checkAssetDate("02/29/26", days).valid);
    EXPECT_FALSE(checkAssetDate("13/01/26", days).valid);
    // All the digits are there, but the first slash is missing.
    EXPECT_FALSE(checkAssetDate("0101/26 ", days).valid);
}

// The amounts are given in cents: 1250000 is shown as 12500.00 and -500 as -5.00. The rebuilt
// record must match the first one character for character.
TEST(AssetFormRules, TheRecordOfTheValuesReadsBackTheSame) {
    std::string record = testing::assetRecord(12, "FAMILY CAR", "2100", 1250000, -500, "031588");
    AssetValues values = valuesOfRecord(record);
    EXPECT_EQ(values[kCostEntry - 1], " 12500.00");
    EXPECT_EQ(values[kValueEntry - 1], "    -5.00");
    EXPECT_EQ(values[kPurchaseDateEntry - 1], "03/15/88");
    EXPECT_EQ(recordOfValues(values), record);
    // A deleted record shows its stars and is no asset.
    AssetValues deleted = valuesOfRecord(deletedAssetRecord(record));
    EXPECT_EQ(deleted[kDescriptionEntry - 1].substr(0, 26), "***** DELETED RECORD *****");
    EXPECT_EQ(deleted[kIndexEntry - 1], "    ");
}

// Deleting a record counts as a change too, since it replaces the description and blanks the
// index.
TEST(AssetFormRules, OnlyTheIndexAndTheDescriptionCountAsChanged) {
    std::string before = testing::assetRecord(1, "HOUSE", "2000", 100, 100);
    std::string after = before;
    setAssetMoney(after, kAssetValueField, 200);
    EXPECT_FALSE(indexOrDescriptionChanged(before, after));
    setAssetField(after, kAssetIndexField, "2001");
    EXPECT_TRUE(indexOrDescriptionChanged(before, after));
    EXPECT_TRUE(indexOrDescriptionChanged(before, deletedAssetRecord(before)));
}

}  // namespace
}  // namespace homefin::holdrec
