/*
 * Checks the empty template, the reading of slots, the count of offered templates and the making
 * of a transaction. The helper templateFor builds on emptyTemplate, so the first test, which
 * spells out its 128 characters, underlies the others.
 */
#include "formats/auto_transactions.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/transaction_record.h"

namespace homefin {
namespace {

std::string templateFor(const char* id, const char* payee) {
    std::string record = emptyTemplate();
    setTransactionField(record, kAccountIdField, id);
    setTransactionField(record, kPayeeField, payee);
    setTransactionMoney(record, kAmountField, 75000);
    return record;
}

TEST(EmptyTemplate, HasNoBalanceAndZeroSplits) {
    // 1 + 43 + 7 + 9 = 60 characters; six splits of 11 and two final blanks make 128.
    std::string expected = "U" + std::string(7 + 6 + 30, ' ') + "    000" + std::string(9, ' ');
    for (int i = 0; i < 6; ++i) expected += "    0000000";
    expected += "  ";
    EXPECT_EQ(emptyTemplate(), expected);
    EXPECT_EQ(expected.size(), 128u);
}

TEST(TemplateSlots, AReadBeyondTheEndIsTheEmptyTemplate) {
    EXPECT_EQ(templateFromSlot(""), emptyTemplate());
    EXPECT_EQ(templateFromSlot(std::string(128, ' ')), emptyTemplate());
    EXPECT_EQ(templateFromSlot(std::string(128, '\0')), emptyTemplate());
    std::string stored = templateFor("01", "RENT");
    EXPECT_EQ(templateFromSlot(stored), stored);
    EXPECT_EQ(templateFromSlot(stored.substr(0, 50)).size(), 128u);
}

TEST(TemplateSlots, OfferedUpToTheFirstEmptySlot) {
    // PHONE stands behind the gap and is left out, so the count is 2 and not 3.
    std::vector<std::string> slots{templateFor("01", "RENT"), templateFor("02", "SALARY"),
                                   emptyTemplate(), templateFor("01", "PHONE")};
    EXPECT_EQ(offeredTemplateCount(slots), 2);
    EXPECT_EQ(offeredTemplateCount(std::vector<std::string>{}), 0);
    EXPECT_EQ(offeredTemplateCount(std::vector<std::string>{emptyTemplate()}), 0);
}

TEST(TemplateSlots, ABlankAccountWithAPayeeIsStillOffered) {
    std::vector<std::string> slots{templateFor("  ", "CASH GIFT")};
    EXPECT_EQ(offeredTemplateCount(slots), 1);
}

TEST(TemplateSlots, OnlyPositionsTwoToFortyOneCount) {
    std::string record = emptyTemplate();
    // The payee starts at offset 14, so its 27th character is at offset 40; XYZ at 41 to 43 and
    // the amount after it lie beyond the tested range.
    setTransactionField(record, kPayeeField, std::string(27, ' ') + "XYZ");  // payee 28-30
    setTransactionMoney(record, kAmountField, 100);
    EXPECT_TRUE(templateSlotEmpty(record));
    record[40] = 'A';  // position 41: the 27th payee character
    EXPECT_FALSE(templateSlotEmpty(record));
}

TEST(TemplateSlots, AtMostTwentyFour) {
    // More filled slots than the limit, so the cap ends the count and not an empty slot.
    std::vector<std::string> slots(30, templateFor("01", "RENT"));
    EXPECT_EQ(offeredTemplateCount(slots), kAutoTemplateSlots);
}

TEST(TemplateUse, GetsTodayAndAZeroBalance) {
    std::string stored = templateFor("01", "RENT");
    setTransactionField(stored, kDateField, "010188");
    // A leftover mark in the last position, which the new transaction must not inherit.
    stored[127] = 'T';
    std::string record = transactionFromTemplate(stored, "061525");
    EXPECT_EQ(transactionField(record, kDateField), "061525");
    EXPECT_EQ(transactionField(record, kBalanceField), "      000");
    EXPECT_EQ(transactionField(record, kPayeeField), transactionField(stored, kPayeeField));
    EXPECT_EQ(transactionMoney(record, kAmountField), 75000);
    EXPECT_EQ(record[0], 'U');
    EXPECT_EQ(record[127], ' ');
}

}  // namespace
}  // namespace homefin
