/*
 * Checks the balance rules on small hand-made records: the sign of an amount, the limits of the
 * field, undoing an old record, and the walk that recomputes stored balances. The walk tests go
 * through a helper that applies carryBalanceForward record by record, so they cover that single
 * step and not carryRegisterForward. Amounts and balances are in cents.
 */
#include "common/register/balance_chain.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/account_file.h"
#include "formats/transaction_record.h"

namespace homefin {
namespace {

// Builds a record from the fields the balance rules use. Tests pass a wrong balance on purpose to
// show that it gets replaced.
std::string transaction(const char* id, const char* reference, std::int64_t amount,
                        std::int64_t balance = 0) {
    std::string record = blankTransaction("010125");
    setTransactionField(record, kAccountIdField, id);
    setTransactionField(record, kReferenceField, reference);
    setTransactionMoney(record, kAmountField, amount);
    setTransactionMoney(record, kBalanceField, balance);
    return record;
}

TEST(BalanceAfter, AppliesTheSignRule) {
    EXPECT_EQ(balanceAfter(10000, AccountKind::Checking, 'd', 2500), 12500);
    // A check number as reference lowers a checking account, just as code 'c' does below; on a
    // charge account 'c' raises the balance.
    EXPECT_EQ(balanceAfter(10000, AccountKind::Checking, '1', 2500), 7500);
    EXPECT_EQ(balanceAfter(10000, AccountKind::Charge, 'c', 2500), 12500);
    EXPECT_EQ(balanceAfter(10000, AccountKind::Charge, 'p', 2500), 7500);
}

TEST(BalanceAfter, MinusFiveCentsIsStoredAndShownWithItsSign) {
    auto balance = balanceAfter(0, AccountKind::Checking, 'c', 5);
    ASSERT_EQ(balance, -5);
    std::string record = transaction("01", "c", 5);
    setTransactionMoney(record, kBalanceField, *balance);
    // The register field has nine characters and no decimal point, while the account field checked
    // below has ten and shows the point.
    EXPECT_EQ(transactionField(record, kBalanceField), "     -005");
    std::string account = emptyAccountRecord();
    setAccountBalance(account, 1, *balance, "01/01/25");
    EXPECT_EQ(account.substr(136, 10), "     -0.05");
}

TEST(BalanceAfter, ABalanceBeyondTheFieldIsRefused) {
    // 999999899 + 100 lands exactly on the highest value and is accepted; one cent more is
    // refused.
    EXPECT_EQ(balanceAfter(999999999 - 100, AccountKind::Checking, 'd', 100), 999999999);
    EXPECT_EQ(balanceAfter(999999999 - 100, AccountKind::Checking, 'd', 101), std::nullopt);
    // The lower limit is nearer to zero because the minus sign takes one of the nine characters.
    EXPECT_EQ(balanceAfter(-99999999, AccountKind::Charge, 'p', 1), std::nullopt);
}

TEST(BalanceWithout, TakesAnOldRecordOffItsAccount) {
    EXPECT_EQ(balanceWithout(5000, AccountKind::Checking, transaction("01", "d", 2000)), 3000);
    EXPECT_EQ(balanceWithout(5000, AccountKind::Checking, transaction("01", "1001", 2000)), 7000);
}

// The balance forward over a register, with slot 1 checking "01", slot 6 charge "06".
std::vector<std::string> carryForward(std::vector<std::string> records) {
    // The list counts from 0, so slot 1 is entry 0 and slot 6 is entry 5. The running balances
    // have 16 entries so that a slot number can index them directly, with entry 0 for records of
    // no account.
    std::vector<std::string> slots(15);
    slots[0] = "01";
    slots[5] = "06";
    std::vector<std::int64_t> running(16, 0);
    for (std::string& record : records) {
        int slot = findAccountSlot(slots, transactionField(record, kAccountIdField));
        running[slot] = carryBalanceForward(record, slot, running[slot]);
    }
    return records;
}

TEST(BalanceForward, RecomputesEveryChainInRecordOrder) {
    std::vector<std::string> register_{
        transaction("01", "d", 10000, 777), transaction("06", "1001", 8000, 1),
        transaction("01", "1002", 3000, 2), transaction("06", "p", 5000, 3),
        transaction("01", "c", 2000, 4)};
    std::vector<std::string> result = carryForward(register_);
    std::vector<std::int64_t> balances;
    for (const std::string& record : result)
        balances.push_back(transactionMoney(record, kBalanceField));
    // Account 01 goes 10000, 7000, 5000 and account 06 goes 8000, 3000; the interleaved records
    // must not affect each other, and the stored values 777 and 1 to 4 must not matter.
    EXPECT_EQ(balances, (std::vector<std::int64_t>{10000, 8000, 7000, 3000, 5000}));
    EXPECT_EQ(carryForward(result), result);  // a second run changes nothing
}

TEST(BalanceForward, ABalanceForwardRecordSuppliesItsOwnBalance) {
    std::string carried = transaction("01", "d", 99999, 50000);
    setRecordMark(carried, kBalanceForwardMark);
    std::vector<std::string> result =
        carryForward({transaction("01", "d", 100), carried, transaction("01", "c", 1000)});
    // The carried record ignores both the 100 before it and its own amount of 99999. The next
    // record then continues from 50000: 50000 - 1000 = 49000.
    EXPECT_EQ(transactionMoney(result[1], kBalanceField), 50000);
    EXPECT_EQ(transactionMoney(result[2], kBalanceField), 49000);
}

TEST(BalanceForward, ABalanceForwardRecordOfNoAccountKeepsItsBalanceToo) {
    std::string carried = transaction("99", "d", 100, 50000);
    setRecordMark(carried, kBalanceForwardMark);
    std::vector<std::string> result = carryForward({carried, transaction("99", "d", 100, 6)});
    // The record keeps its 50000, but the running balance becomes 0, so the next record of the
    // same unknown ID does not continue from it.
    EXPECT_EQ(result[0], carried);
    EXPECT_EQ(transactionMoney(result[1], kBalanceField), 0);
}

TEST(BalanceForward, ARecordOfNoAccountGetsZero) {
    // Two records are needed to show that the first amount is not carried into the second.
    std::vector<std::string> result =
        carryForward({transaction("99", "d", 100, 12345), transaction("99", "d", 100, 6)});
    EXPECT_EQ(transactionMoney(result[0], kBalanceField), 0);
    EXPECT_EQ(transactionMoney(result[1], kBalanceField), 0);
}

TEST(BalanceForward, AChainBeyondTheFieldStaysWithinIt) {
    std::string record = transaction("01", "d", 9999999);
    // The sum would be 1009998999, which has ten digits, so both the returned balance and the
    // written field must stop at nine nines.
    std::int64_t running = carryBalanceForward(record, 1, 999999000);
    EXPECT_EQ(running, 999999999);
    EXPECT_EQ(transactionField(record, kBalanceField), "999999999");
}

}  // namespace
}  // namespace homefin
