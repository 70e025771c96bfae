#include "common/statements/income_statement.h"

#include <gtest/gtest.h>

#include "tests/support/account_table_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin::statements {
namespace {

using testing::checkingAndChargeAccounts;
using testing::recordWithSplits;

TEST(IncomeStatement, WhatCountsAsIncome) {
    struct Case {
        int slot;
        char reference;
        bool income;
    };
    const Case cases[] = {
        {1, 'd', true},  {1, 'b', true},  {1, '1', false}, {1, 'w', false}, {1, 't', false},
        {1, 'c', false}, {1, ' ', false}, {1, 'p', false}, {6, 'p', true},  {6, ' ', false},
        {6, 'd', false}, {6, 'b', false}, {6, '1', false}, {0, 'd', true},  {0, ' ', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isIncome(c.slot, c.reference), c.income) << c.slot << " '" << c.reference << "'";
}

TEST(IncomeStatement, ThePeriodFromTwoDates) {
    const auto year = statementPeriod("01/01/26", "12/31/26");
    ASSERT_TRUE(year);
    EXPECT_EQ(year->monthCount, 12);
    EXPECT_EQ(year->monthOf("010126"), 0);
    EXPECT_EQ(year->monthOf("123126"), 11);
    EXPECT_EQ(year->monthOf("123125"), -1);
    EXPECT_EQ(year->monthOf("010127"), -1);
    EXPECT_EQ(year->monthOf("      "), -1);  // no date: outside every period

    // Across the turn of the century and over more than a year.
    const auto turn = statementPeriod("11/15/99", "02/10/01");
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->monthCount, 16);
    EXPECT_EQ(turn->monthOf("011500"), 2);
    EXPECT_EQ(turn->monthOf("021101"), -1);
    for (const char* damaged : {"130100", "0115 0", "01-500", "01150"})
        EXPECT_EQ(turn->monthOf(damaged), -1) << damaged;

    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
             {"12/31/26", "01/01/26"},  // the second before the first
             {"13/01/26", "12/31/26"},
             {"02/30/26", "12/31/26"},
             {"01/01/26", "  /  /  "},
             {"1/1/26  ", "12/31/26"}})
        EXPECT_FALSE(statementPeriod(from, to)) << from << " " << to;
}

// A deposit split over two income categories, cheques over three expense categories, a charge
// and a payment received on the charge account; money of no category (a split coded 0000, an
// amount its category splits do not cover, beside an asset split that stands apart from it);
// what the period and the marks leave out.
TEST(IncomeStatement, CountsSplitsBySideCategoryAndMonth) {
    const AccountTable accounts = checkingAndChargeAccounts();
    const SlotLookup slots(accounts);
    IncomeStatement statement;
    statement.period = *statementPeriod("01/01/26", "12/31/26");
    std::string forward = recordWithSplits({{7777, 301}}, "FORWARD", "030126", "CH", "101");
    setRecordMark(forward, 'T');
    std::string gift = recordWithSplits({{2000, 1302}}, "GIFT", "060226", "CH", "d");
    setTransactionMoney(gift, kAmountField, 2500);  // 5.00 in no split
    const std::vector<std::string> records = {
        recordWithSplits({{300000, 1301}, {5000, 1304}}, "EMPLOYER", "010526", "CH", "d"),
        recordWithSplits({{120000, 101}}, "LANDLORD", "020126", "CH", "101"),
        recordWithSplits({{8000, 301}, {2500, 302}}, "MARKET", "021526", "CH", "102"),
        recordWithSplits({{4599, 302}}, "DINER", "030326", "VI", " "),
        recordWithSplits({{1000, 1309}}, "REFUND", "031026", "VI", "p"),
        recordWithSplits({{9999, 301}}, "LAST YEAR", "123125", "CH", "103"),
        recordWithSplits({{50000, 0}}, "TO VISA", "030526", "CH", "t"),
        recordWithSplits({{40000, 2100}}, "HOUSE", "030626", "CH", "104"),
        forward,
        recordWithSplits({{1234, 301}}, "UNDATED", "      ", "CH", "105"),
        recordWithSplits({{80000, 0}}, "SALARY", "060126", "CH", "d"),
        gift,
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        addRecord(statement, slots, static_cast<int>(i) + 1, fitTransaction(records[i]));
        if (i == 4)  // a last search that names the refund twice in a row
            addRecord(statement, slots, 5, fitTransaction(records[i]));
    }

    EXPECT_EQ(statement.transactions, 9);
    EXPECT_EQ(statement.categories[categorySequence(1301) - 1].income, 300000);
    EXPECT_EQ(statement.categories[categorySequence(1302) - 1].income, 2000);
    EXPECT_EQ(statement.categories[categorySequence(1304) - 1].income, 5000);
    EXPECT_EQ(statement.categories[categorySequence(1309) - 1].income, 1000);
    EXPECT_EQ(statement.categories[categorySequence(101) - 1].expenses, 120000);
    EXPECT_EQ(statement.categories[categorySequence(301) - 1].expenses, 8000);
    EXPECT_EQ(statement.categories[categorySequence(302) - 1].expenses, 2500 + 4599);
    // The salary coded 0000 and the gift's 5.00; the transfer coded 0000 and the house's
    // amount, which its asset split does not share out.
    EXPECT_EQ(statement.notCategorised.income, 80000 + 500);
    EXPECT_EQ(statement.notCategorised.expenses, 50000 + 40000);
    EXPECT_EQ(statement.notCategorisedCounted, 3);
    EXPECT_EQ(statement.totalIncome(), 306000 + 2000 + 80500);
    EXPECT_EQ(statement.totalExpenses(), 135099 + 90000);
    EXPECT_EQ(statement.net(), 388500 - 225099);
    EXPECT_EQ(statement.months[0].income, 305000);
    EXPECT_EQ(statement.months[1].expenses, 130500);
    EXPECT_EQ(statement.months[2].income, 1000);
    EXPECT_EQ(statement.months[2].expenses, 4599 + 50000 + 40000);
    EXPECT_EQ(statement.months[5].income, 80000 + 2500);
    EXPECT_EQ(statement.counted[categorySequence(302) - 1], 2);
}

// The months of each category come from the same routine as the statement: over a year and
// its neighbours, their sums are the statement's, month by month and category by category, and
// a year across the turn of the century takes January 2000 and leaves December 1999 out.
TEST(IncomeStatement, TheMonthsOfEachCategoryAddUpToTheStatement) {
    const AccountTable accounts = checkingAndChargeAccounts();
    const SlotLookup slots(accounts);
    std::string forward = recordWithSplits({{7777, 301}}, "FORWARD", "030100", "CH", "101");
    setRecordMark(forward, 'T');
    const std::vector<std::string> records = {
        recordWithSplits({{300000, 1301}}, "EMPLOYER", "011500", "CH", "d"),
        recordWithSplits({{9999, 301}}, "LAST CENTURY", "123199", "CH", "103"),
        recordWithSplits({{8000, 301}, {2500, 0}}, "MARKET", "010300", "CH", "102"),
        recordWithSplits({{1500, 301}}, "RETURNED", "021000", "VI", "p"),  // a refund
        recordWithSplits({{4599, 302}}, "DINER", "121500", "VI", " "),
        recordWithSplits({{20000, 0}}, "CASH IN", "121600", "CH", "d"),
        forward,
    };
    IncomeStatement plain;
    IncomeStatement statement;
    plain.period = statement.period = *statementPeriod("01/01/00", "12/31/00");
    CategoryMonths months;
    for (std::size_t i = 0; i < records.size(); ++i) {
        addRecord(plain, slots, static_cast<int>(i) + 1, fitTransaction(records[i]));
        addRecord(statement, months, slots, static_cast<int>(i) + 1, fitTransaction(records[i]));
    }
    EXPECT_EQ(statement.transactions, plain.transactions);
    EXPECT_EQ(statement.transactions, 5);
    for (int sequence = 1; sequence <= kCategoryCount; ++sequence) {
        Amounts sum;
        for (const Amounts& month : months.categories[static_cast<std::size_t>(sequence - 1)]) {
            sum.income += month.income;
            sum.expenses += month.expenses;
        }
        EXPECT_EQ(sum.income, plain.categories[static_cast<std::size_t>(sequence - 1)].income);
        EXPECT_EQ(sum.expenses, plain.categories[static_cast<std::size_t>(sequence - 1)].expenses);
    }
    const auto& groceries = months.categories[categorySequence(301) - 1];
    EXPECT_EQ(groceries[0].expenses, 8000);  // not the 99.99 of December 1999
    EXPECT_EQ(groceries[1].income, 1500);
    EXPECT_EQ(groceries[2].expenses, 0);     // the balance-forward record
    EXPECT_EQ(months.categories[categorySequence(1301) - 1][0].income, 300000);
    EXPECT_EQ(months.categories[categorySequence(302) - 1][11].expenses, 4599);
    EXPECT_EQ(months.notCategorised[0].expenses, 2500);
    EXPECT_EQ(months.notCategorised[11].income, 20000);
}

}  // namespace
}  // namespace homefin::statements
