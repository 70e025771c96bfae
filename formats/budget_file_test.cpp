/*
 * Checks the budget file's text form from both sides: its name, the defaults of a new year, a
 * write and read back, the amount limit, and refusals. sampleYear supplies a year that differs
 * from the defaults in a few chosen places, and three of the tests start from it. The damage test
 * mostly patches the text written from it and looks for the matching problem.
 */
#include "formats/budget_file.h"

#include <gtest/gtest.h>

#include <string>

namespace homefin {
namespace {

// The values sit in different months and records, so a mix-up of months, sides or records shows.
// The index is the sequence less 1: code 1301 has sequence 12 x 10 + 1 = 121 and is lines[120].
BudgetYear sampleYear() {
    BudgetYear budget = newBudgetYear(2026);
    budget.lines[0].budget.fill(10000);                    // 0101
    budget.lines[0].actual[0] = 12345;
    budget.lines[120].actual[11] = -500;                   // 1301, a refund beyond its income
    budget.notCategorisedIncome[2] = 777;
    budget.notCategorisedExpenses[3] = 888;
    budget.lines[5].income = true;                         // 0106, changed by the user
    budget.lines[139].budget[6] = budgetAmountMax();       // 1410, the largest a field holds
    budget.updated = "031527";
    return budget;
}

TEST(BudgetFile, NamesFollowTheTwoDigitYear) {
    EXPECT_EQ(budgetFileName(2026), "BUDGET26.DAT");
    EXPECT_EQ(budgetFileName(1999), "BUDGET99.DAT");
    EXPECT_EQ(budgetFileName(2000), "BUDGET00.DAT");
    EXPECT_TRUE(isBudgetFileName("budget07.dat"));
    // Near misses: one digit (11 characters), letters for digits at the right length, one
    // character too many, and another file's name.
    for (const char* name : {"BUDGET7.DAT", "BUDGETAB.DAT", "BUDGET07.DATX", "TRCAT.DAT"})
        EXPECT_FALSE(isBudgetFileName(name)) << name;
}

TEST(BudgetFile, ANewYearCountsGroupThirteenAsIncome) {
    const BudgetYear budget = newBudgetYear(2027);
    for (int sequence = 1; sequence <= kCategoryCount; ++sequence)
        EXPECT_EQ(budget.lines[static_cast<std::size_t>(sequence - 1)].income,
                  sequence > 120 && sequence <= 130)
            << sequence;
}

TEST(BudgetFile, WhatIsWrittenReadsBackTheSame) {
    const BudgetYear budget = sampleYear();
    const std::string text = budgetFileText(budget);
    ASSERT_EQ(text.size(), kBudgetFileLength);
    EXPECT_EQ(text.substr(0, 5), "0101E");
    EXPECT_EQ(text.substr(kBudgetRecordLength * 140, 5), "0000I");
    EXPECT_EQ(text.substr(kBudgetRecordLength * 141, 5), "0000E");
    EXPECT_EQ(text.substr(5, 13), "        10000");
    const BudgetRead read = readBudgetFile(text, 2026);
    ASSERT_TRUE(read.budget) << read.problem;
    // BudgetYear has no comparison operator, so the year read is written again and the two texts
    // are compared; the checks after it look at single values directly.
    EXPECT_EQ(budgetFileText(*read.budget), text);
    EXPECT_EQ(read.budget->lines[120].actual[11], -500);
    EXPECT_EQ(read.budget->notCategorisedIncome[2], 777);
    EXPECT_EQ(read.budget->notCategorisedExpenses[3], 888);
    EXPECT_TRUE(read.budget->lines[5].income);
    EXPECT_EQ(read.budget->updated, "031527");
}

TEST(BudgetFile, AnAmountBeyondTheFieldDoesNotFit) {
    BudgetYear budget = sampleYear();
    EXPECT_TRUE(budgetAmountsFit(budget));
    budget.lines[3].actual[1] = budgetAmountMax() + 1;
    EXPECT_FALSE(budgetAmountsFit(budget));
}

// Every kind of damage is refused with the record named; none reads as a budget.
TEST(BudgetFile, DamagedFilesAreRefused) {
    const std::string good = budgetFileText(sampleYear());
    // Overwrites as many bytes as it is given, so the size stays right and the refusal comes from
    // a field check, not the size check.
    auto changed = [&](std::size_t record, std::size_t offset, const std::string& bytes) {
        std::string text = good;
        text.replace(record * kBudgetRecordLength + offset, bytes.size(), bytes);
        return text;
    };
    struct Case {
        std::string name;
        std::string text;
        std::string problem;
    };
    // Offset 5 is the first budget month, 5 + 13 the second, 5 + 12 x 13 = 161 the first actual
    // month and 4 + 1 + 24 x 13 = 317 the date. Problem texts count records from 1, so a change in
    // record 7 is reported as RECORD 8.
    const Case cases[] = {
        {"empty", "", "IS 0 BYTES"},
        {"cut short", good.substr(0, good.size() - 1), "BYTES, NOT 46150"},
        {"a byte more", good + "x", "IS 46151 BYTES"},
        {"codes out of place", changed(1, 0, "0103"), "RECORD 2 (0102): THE CODE"},
        {"unknown kind", changed(7, 4, "X"), "RECORD 8 (0108): THE KIND"},
        {"expense side marked income", changed(141, 4, "I"), "RECORD 142 (0000): THE KIND"},
        {"letters in a budget", changed(2, 5, "      12a45  "), "A BUDGET AMOUNT"},
        {"blank budget", changed(2, 5 + 13, std::string(13, ' ')), "A BUDGET AMOUNT"},
        {"minus inside", changed(3, 5 + 12 * 13, "     12-45   "), "AN ACTUAL AMOUNT"},
        {"bad date", changed(4, 4 + 1 + 24 * 13, "03x527"), "THE DATE"},
        {"no line end", changed(9, kBudgetRecordLength - 2, "  "), "THE LINE DOES NOT END"},
        {"NUL bytes", std::string(kBudgetFileLength, '\0'), "RECORD 1 (0101): THE CODE"},
    };
    for (const Case& c : cases) {
        const BudgetRead read = readBudgetFile(c.text, 2026);
        EXPECT_FALSE(read.budget) << c.name;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.name << ": " << read.problem;
    }
}

}  // namespace
}  // namespace homefin
