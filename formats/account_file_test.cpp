/*
 * Checks the account record functions against two hand-laid 146-character records, one in the
 * checking layout and one in the charge layout. The slot number passed along tells which layout
 * applies: the tests pair 1 to 3 with checking records and 6 and 7 with charge records. Written
 * dates and balances are compared at raw offsets, so a moved field shows up even if reading and
 * writing move together. Balances are in cents.
 */
#include "formats/account_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace homefin {
namespace {

// The widths 2, 20, 20, 25, 25, 20, 8, 8, 8 and 10 add up to 146; the last change date lands at
// 128 and the balance at 136.
std::string checkingRecord() {
    return "01" + std::string("123-456-7           ") + "HOUSEHOLD CHECKING  " +
           "FIRST BANK               " + "J. BANKER                " + "555-0100            " +
           "01/01/88" + "        " + "03/15/88" + "    125.40";
}

// The last change date starts at 83, the balance at 91 and the credit limit at 101; the 35 blanks
// from 111 on fill the record to 146.
std::string chargeRecord() {
    return "V1" + std::string("4000 1234 5678      ") + "TRAVEL CARD              " +
           "555-0199            " + "01/01/88" + "12/31/90" + "03/15/88" + "     -0.05" +
           "   1500.00" + std::string(35, ' ');
}

TEST(AccountLayouts, BothKindsFillTheRecord) {
    EXPECT_EQ(checkingRecord().size(), kAccountRecordLength);
    EXPECT_EQ(chargeRecord().size(), kAccountRecordLength);
    EXPECT_EQ(kCheckingAccountFields.back().offset + kCheckingAccountFields.back().length, 146u);
    EXPECT_EQ(kChargeAccountFields.back().offset + kChargeAccountFields.back().length, 111u);
}

TEST(AccountFields, IdNameAndBalanceOfEachKind) {
    std::string checking = checkingRecord();
    std::string charge = chargeRecord();
    EXPECT_EQ(accountId(checking), "01");
    EXPECT_EQ(accountName(checking), "HOUSEHOLD CHECKING  ");
    // The 25-character name of a charge record comes back cut to 20, the width of a checking name.
    EXPECT_EQ(accountName(charge), "TRAVEL CARD         ");
    EXPECT_EQ(accountBalance(checking, 1), 12540);
    EXPECT_EQ(accountBalance(charge, 6), -5);
    EXPECT_EQ(lastChangeDate(checking, 1), "03/15/88");
    EXPECT_EQ(lastChangeDate(charge, 6), "03/15/88");
    EXPECT_EQ(creditLimit(charge), 150000);
}

TEST(AccountFields, ANewAccountsBlankBalanceIsZero) {
    std::string record = emptyAccountRecord();
    EXPECT_TRUE(isEmptySlot(record));
    EXPECT_EQ(accountBalance(record, 1), 0);
    EXPECT_EQ(accountBalance(record, 9), 0);
    EXPECT_EQ(accountBalance("", 1), 0);
}

TEST(AccountLookup, FirstMatchingSlotAndBlankMatchesNothing) {
    std::vector<std::string> slots(15, emptyAccountRecord());
    // Index 0 is slot 1 and index 5 is slot 6: the lookup counts from 1, which leaves 0 free for
    // "no match".
    slots[0] = checkingRecord();
    slots[5] = chargeRecord();
    slots[7] = "01";  // a duplicate that the first match hides
    EXPECT_EQ(findAccountSlot(slots, "01"), 1);
    EXPECT_EQ(findAccountSlot(slots, "V1"), 6);
    EXPECT_EQ(findAccountSlot(slots, "0102"), 1);  // the first two characters
    EXPECT_EQ(findAccountSlot(slots, "02"), 0);
    EXPECT_EQ(findAccountSlot(slots, "  "), 0);
    EXPECT_EQ(findAccountSlot(slots, ""), 0);
    EXPECT_EQ(findAccountSlot({}, "01"), 0);
}

TEST(AccountBalanceWrite, CheckingSlotGetsDateAndBalance) {
    std::string record = checkingRecord();
    setAccountBalance(record, 3, -5, "06/15/25");
    EXPECT_EQ(record.substr(128, 8), "06/15/25");
    EXPECT_EQ(record.substr(136, 10), "     -0.05");
    EXPECT_EQ(record.substr(0, 128), checkingRecord().substr(0, 128));
    EXPECT_EQ(record.size(), kAccountRecordLength);
}

TEST(AccountBalanceWrite, ChargeSlotKeepsItsCreditLimitAndTail) {
    std::string record = chargeRecord();
    // Offsets 140 to 145 lie past the last charge field, so the write has to carry them through
    // untouched.
    record.replace(140, 6, "KEEP!!");
    std::string before = record;
    setAccountBalance(record, 6, 123456, "06/15/25");
    EXPECT_EQ(record.substr(83, 8), "06/15/25");
    EXPECT_EQ(record.substr(91, 10), "   1234.56");
    EXPECT_EQ(record.substr(101), before.substr(101));
    EXPECT_EQ(record.substr(0, 83), before.substr(0, 83));
}

TEST(AccountBalanceWrite, BalanceOnlyLeavesTheDate) {
    std::string record = checkingRecord();
    setAccountBalanceOnly(record, 1, 5000);
    EXPECT_EQ(record.substr(128, 8), "03/15/88");
    EXPECT_EQ(accountBalance(record, 1), 5000);
    std::string shortRecord = "02";
    setAccountBalance(shortRecord, 2, 100, "01/02/25");
    EXPECT_EQ(shortRecord.size(), kAccountRecordLength);
    EXPECT_EQ(accountBalance(shortRecord, 2), 100);
}

TEST(AccountForm, SplittingAndJoiningTheFieldsGivesTheSameRecord) {
    for (auto [record, slot] : {std::pair{checkingRecord(), 1}, std::pair{chargeRecord(), 7}}) {
        std::vector<std::string> fields = accountFormFields(record, slot);
        EXPECT_EQ(accountRecordFromFields(fields, slot, record), record);
        // An empty old record gives the same text too, because the sample is blank past the charge
        // fields.
        EXPECT_EQ(accountRecordFromFields(fields, slot, ""), record);
    }
    std::vector<std::string> fields = accountFormFields(checkingRecord(), 1);
    EXPECT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[3], "FIRST BANK               ");
    fields.resize(2);  // missing fields count as blanks
    // The two fields left take 2 + 20 = 22 characters, and 146 - 22 = 124.
    EXPECT_EQ(accountRecordFromFields(fields, 1, "").substr(22), std::string(124, ' '));
}

}  // namespace
}  // namespace homefin
