/*
 * Checks the asset record functions against a hand-built 90-character record, new and deleted
 * records spelled out in full, and records that are too short. Amounts are whole cents, so "
 * 1250000" stands for 12500.00. The last test covers the numbering of note lines and their fitting
 * to 40 characters.
 */
#include "formats/asset_record.h"

#include <gtest/gtest.h>

#include "formats/money_text.h"

namespace homefin {
namespace {

// The field widths 4, 50, 8, 6, 4, 6 and 8 make 86; three blanks and the blank deletion mark bring
// the record to 90.
std::string sampleRecord() {
    std::string record = "0007";
    record += "FAMILY CAR" + std::string(40, ' ');
    record += " 1250000";  // cost
    record += "031588";
    record += "2100";
    record += "061525";
    record += "  -50000";  // value
    record += "   ";
    record += " ";
    return record;
}

TEST(AssetRecord, FieldsByPosition) {
    std::string record = sampleRecord();
    ASSERT_EQ(record.size(), kAssetRecordLength);
    EXPECT_EQ(assetRecordNumber(record), 7);
    EXPECT_EQ(assetField(record, kAssetDescriptionField), "FAMILY CAR" + std::string(40, ' '));
    EXPECT_EQ(assetMoney(record, kAssetCostField), 1250000);
    EXPECT_EQ(assetField(record, kAssetPurchaseDateField), "031588");
    EXPECT_EQ(assetIndex(record), 2100);
    EXPECT_EQ(assetField(record, kAssetModifiedDateField), "061525");
    EXPECT_EQ(assetMoney(record, kAssetValueField), -50000);
    EXPECT_FALSE(isDeletedAsset(record));
    // kAssetFieldCount is one past the last field and so reads as empty text.
    EXPECT_EQ(assetField(record, kAssetFieldCount), "");
}

TEST(AssetRecord, ReadingBackEveryFieldRebuildsTheSameBytes) {
    std::string original = sampleRecord();
    // Starts empty, so the first write grows it to 90 characters of blanks; the last four belong
    // to no field and match because the sample is blank there.
    std::string rebuilt;
    for (int field = 0; field < kAssetFieldCount; ++field)
        setAssetField(rebuilt, field, assetField(original, field));
    EXPECT_EQ(rebuilt, original);
    // Takes the amounts through cents and back, which must restore the leading blanks and the
    // minus sign.
    std::string viaValues = original;
    setAssetMoney(viaValues, kAssetCostField, assetMoney(original, kAssetCostField));
    setAssetMoney(viaValues, kAssetValueField, assetMoney(original, kAssetValueField));
    EXPECT_EQ(viaValues, original);
}

TEST(AssetRecord, NewRecord) {
    std::string expected = "0012" + std::string(50, ' ') + "     000" + std::string(10, ' ') +
                           "061525" + "     000" + std::string(4, ' ');
    EXPECT_EQ(newAssetRecord(12, "061525"), expected);
    EXPECT_EQ(expected.size(), kAssetRecordLength);
    EXPECT_EQ(displayMoneyField(assetField(expected, kAssetCostField)), "     0.00");
}

TEST(AssetRecord, DeletedRecordKeepsItsNumber) {
    std::string deleted = deletedAssetRecord(sampleRecord());
    std::string expected = "0007***** DELETED RECORD *****" + std::string(29, ' ') + "***" +
                           std::string(21, ' ') + "***   D";
    EXPECT_EQ(deleted, expected);
    EXPECT_EQ(deleted.size(), kAssetRecordLength);
    EXPECT_TRUE(isDeletedAsset(deleted));
    // The marker text overlays the fields: the cost field ends in "***", and its amount must read
    // as 0.
    EXPECT_EQ(assetField(deleted, kAssetCostField), "     ***");
    EXPECT_EQ(assetMoney(deleted, kAssetCostField), 0);
    EXPECT_EQ(assetField(deleted, kAssetIndexField), "    ");
    EXPECT_EQ(assetField(deleted, kAssetValueField), "     ***");
    EXPECT_EQ(assetRecordNumber(deleted), 7);
    EXPECT_FALSE(isDeletedAsset("0007"));
}

TEST(AssetRecord, AShortRecordReadsAsBlankPadded) {
    // Nine characters, ending inside the description, so the index and value fields lie wholly
    // beyond the end.
    std::string record = "0003HOUSE";
    EXPECT_EQ(assetMoney(record, kAssetValueField), 0);
    EXPECT_EQ(assetIndex(record), 0);
    EXPECT_EQ(fitAssetRecord(record).size(), kAssetRecordLength);
    // The largest amount that eight digits hold, 999999.99, leaves no blank in the field.
    setAssetMoney(record, kAssetValueField, 99999999);
    EXPECT_EQ(assetField(record, kAssetValueField), "99999999");
    EXPECT_EQ(record.size(), kAssetRecordLength);
}

TEST(AssetNotes, TenPagesOfSixteenLines) {
    EXPECT_EQ(noteRecordNumber(1, 1), 1);
    EXPECT_EQ(noteRecordNumber(1, 16), 16);
    EXPECT_EQ(noteRecordNumber(2, 1), 17);
    // 16 x 9 + 16 = 160, the last note record.
    EXPECT_EQ(noteRecordNumber(10, 16), kNoteRecords);
    EXPECT_EQ(noteRecordNumber(0, 1), 0);
    EXPECT_EQ(noteRecordNumber(11, 1), 0);
    EXPECT_EQ(noteRecordNumber(1, 17), 0);
    EXPECT_EQ(fitNote("NOTE"), "NOTE" + std::string(36, ' '));
    EXPECT_EQ(fitNote(std::string(50, 'N')).size(), kNoteLength);
}

}  // namespace
}  // namespace homefin
