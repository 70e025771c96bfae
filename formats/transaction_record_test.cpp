/*
 * Checks the record layout against a record typed out by hand, so that the offsets are tested
 * against literal text and not against the functions that use them. The tests go from the table
 * itself to reading, writing back, short records and overlong values, and end with the two
 * functions that build whole records. Comparisons of whole records catch a write that spills into
 * a neighbouring field.
 */
#include "formats/transaction_record.h"

#include <gtest/gtest.h>

#include "formats/form_description.h"

namespace homefin {
namespace {

// A stored cheque with every field and mark set, built by hand from the layout.
std::string sampleRecord() {
    // The pieces must add up to 128 characters: 60 before the splits, 6 x 11 for the splits and 2
    // marks. The two used splits, 2000 and 500, make up the amount of 2500.
    std::string record = "R";
    record += "01";                              // account ID
    record += "1001 ";                           // reference
    record += "031588";                          // date
    record += "GROCERY STORE                 ";  // payee
    record += "   2500";                         // amount
    record += "   -12345";                       // balance
    record +=
        "   2000"
        "0301"
        "    500"
        "0302";
    for (int i = 0; i < 4; ++i)
        record +=
            "    000"
            "0000";
    record += "+A";
    return record;
}

TEST(TransactionLayout, FieldsAreContiguousAndMatchTheFormDescription) {
    // next is the offset at which the following field has to start, so a gap or an overlap shows
    // at the field where it begins.
    std::size_t next = 0;
    for (int field = 0; field < kTransactionFieldCount; ++field) {
        EXPECT_EQ(kTransactionFields[field].offset, next) << field;
        next += kTransactionFields[field].length;
        // The form description counts positions from 1 and the table counts offsets from 0, hence
        // the + 1: the payee at offset 14 is at position 15.
        EXPECT_EQ(kRecordFieldPlaces[field].position,
                  static_cast<int>(kTransactionFields[field].offset) + 1);
        EXPECT_EQ(kRecordFieldPlaces[field].length,
                  static_cast<int>(kTransactionFields[field].length));
    }
    // The 19 fields end at offset 126, which leaves exactly the two mark bytes outside the table.
    EXPECT_EQ(next, kChequeMarkOffset);
    EXPECT_EQ(kRecordMarkOffset + 1, kTransactionLength);
}

TEST(TransactionLayout, FieldsByNumber) {
    std::string record = sampleRecord();
    ASSERT_EQ(record.size(), kTransactionLength);
    EXPECT_EQ(transactionField(record, kClearanceFlag), "R");
    EXPECT_EQ(transactionField(record, kAccountIdField), "01");
    EXPECT_EQ(transactionField(record, kReferenceField), "1001 ");
    EXPECT_EQ(transactionField(record, kDateField), "031588");
    EXPECT_EQ(transactionField(record, kPayeeField), "GROCERY STORE                 ");
    EXPECT_EQ(transactionMoney(record, kAmountField), 2500);
    EXPECT_EQ(transactionMoney(record, kBalanceField), -12345);
    EXPECT_EQ(transactionMoney(record, splitAmountField(0)), 2000);
    // The code is compared as a number here, so "0301" loses its leading zero; the text of split 1
    // below keeps it.
    EXPECT_EQ(splitIndex(record, 0), 301);
    EXPECT_EQ(transactionMoney(record, splitAmountField(1)), 500);
    EXPECT_EQ(transactionField(record, splitIndexField(1)), "0302");
    EXPECT_EQ(transactionField(record, splitIndexField(5)), "0000");
    EXPECT_TRUE(isCleared(record));
    EXPECT_EQ(chequeMark(record), kChequePrinted);
    EXPECT_EQ(recordMark(record), kAppliedMark);
    EXPECT_FALSE(isBalanceForward(record));
    // 19 and -1 are the first numbers past either end of the table.
    EXPECT_EQ(transactionField(record, 19), "");
    EXPECT_EQ(transactionField(record, -1), "");
}

TEST(TransactionLayout, ReadingBackEveryFieldRebuildsTheSameBytes) {
    std::string original = sampleRecord();
    // rebuilt starts empty, so the first write has to pad it to full length.
    std::string rebuilt;
    for (int field = 0; field < kTransactionFieldCount; ++field)
        setTransactionField(rebuilt, field, transactionField(original, field));
    // The marks belong to no numbered field, so the loop above cannot carry them over.
    setChequeMark(rebuilt, chequeMark(original));
    setRecordMark(rebuilt, recordMark(original));
    EXPECT_EQ(rebuilt, original);

    // This round goes through numbers instead of text, so it also checks that formatting restores
    // the same blanks and zeros.
    std::string viaValues = original;
    // The enum values are turned into int because a braced list in a range-for needs elements of
    // one type.
    for (int field :
         {int{kAmountField}, int{kBalanceField}, splitAmountField(0), splitAmountField(5)})
        setTransactionMoney(viaValues, field, transactionMoney(original, field));
    for (int split = 0; split < kSplitCount; ++split)
        setSplitIndex(viaValues, split, splitIndex(original, split));
    EXPECT_EQ(viaValues, original);
}

TEST(TransactionLayout, AShortRecordReadsAsBlankPaddedAndIsPaddedWhenWritten) {
    // These 8 characters hold the flag, the account ID and the reference, and end exactly where
    // the date would start.
    std::string record = "U01d    ";
    EXPECT_EQ(transactionField(record, kDateField), "      ");
    EXPECT_EQ(transactionMoney(record, kBalanceField), 0);
    EXPECT_EQ(chequeMark(record), ' ');
    setTransactionMoney(record, kBalanceField, -5);
    EXPECT_EQ(record.size(), kTransactionLength);
    // Cents are written with at least three digits, so -5 becomes "-005" behind 5 blanks in the
    // 9-character field.
    EXPECT_EQ(transactionField(record, kBalanceField), "     -005");
    EXPECT_EQ(transactionField(record, kReferenceField), "d    ");
}

TEST(TransactionLayout, AFieldIsCutOrPaddedToItsLength) {
    std::string record = blankTransaction("010125");
    setTransactionField(record, kPayeeField, "A PAYEE WHOSE NAME IS FAR TOO LONG FOR IT");
    // The cut falls after 30 characters, which here leaves the blank after "TOO" in place.
    EXPECT_EQ(transactionField(record, kPayeeField), "A PAYEE WHOSE NAME IS FAR TOO ");
    setTransactionField(record, kReferenceField, "7");
    EXPECT_EQ(transactionField(record, kReferenceField), "7    ");
    EXPECT_EQ(record.size(), kTransactionLength);
}

TEST(TransactionRewrite, KeepsClearanceChequeMarkAndBalanceForwardMark) {
    std::string old = sampleRecord();
    // The old mark becomes 'T' so that it differs from the blank in the new record.
    old[kRecordMarkOffset] = kBalanceForwardMark;
    std::string changed = blankTransaction("040188");
    setTransactionField(changed, kPayeeField, "NEW PAYEE");
    std::string rewritten = rewrittenTransaction(old, changed);
    EXPECT_EQ(rewritten[0], 'R');
    EXPECT_EQ(rewritten[kChequeMarkOffset], '+');
    EXPECT_EQ(rewritten[kRecordMarkOffset], 'T');
    // Offsets 1 to 125 are everything between the flag and the cheque mark.
    EXPECT_EQ(rewritten.substr(1, 125), changed.substr(1, 125));
    EXPECT_EQ(rewrittenTransaction("", changed).size(), kTransactionLength);
}

TEST(BlankTransaction, IsTheStartOfANewEntry) {
    // The expected text is spelled out with no layout constants: 60 characters, then 66 for the
    // splits and 2 blanks.
    std::string expected =
        "U" + std::string(7, ' ') + "031588" + std::string(30, ' ') + "    000" + "      000";
    for (int i = 0; i < 6; ++i) expected += "    0000000";
    expected += "  ";
    EXPECT_EQ(blankTransaction("031588"), expected);
    EXPECT_EQ(expected.size(), kTransactionLength);
}

}  // namespace
}  // namespace homefin
