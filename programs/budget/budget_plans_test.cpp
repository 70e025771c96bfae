/*
 * Checks the budget plans on in-memory years, without files or screens. Each test builds a source
 * and a target year, runs one function and compares the target's fields, covering what must change
 * as well as what must survive. Amounts are whole cents and percentages hundredths of a percent.
 */
#include "programs/budget/budget_plans.h"

#include <gtest/gtest.h>

namespace homefin::budget {
namespace {

TEST(BudgetPlans, ACopyTakesTheBudgetAndKindsAndKeepsTheActualAmounts) {
    BudgetYear last = newBudgetYear(2026);
    last.lines[0].budget.fill(10000);
    last.lines[0].actual.fill(99);
    last.lines[4].income = true;
    BudgetYear next = newBudgetYear(2027);
    next.lines[0].actual[0] = 5555;
    next.lines[1].budget[3] = 1;
    copyBudget(next, last);
    EXPECT_EQ(next.year, 2027);
    EXPECT_EQ(next.lines[0].budget, last.lines[0].budget);
    EXPECT_EQ(next.lines[0].actual[0], 5555);
    // The source holds zero here, and the copy writes zeros too, so the 1 set above does not
    // survive.
    EXPECT_EQ(next.lines[1].budget[3], 0);
    EXPECT_TRUE(next.lines[4].income);
}

TEST(BudgetPlans, ABudgetFromActualAmountsRaisedByAPercentage) {
    BudgetYear last = newBudgetYear(2026);
    // The months not listed are zero. At 250 the 333 gives (333 * 10250 + 5000) / 10000 = 341.
    last.lines[0].actual = {10000, 333, -500, 0, 1};
    struct Case {
        std::int64_t basisPoints;
        std::array<std::int64_t, 5> expected;
    };
    const Case cases[] = {
        {0, {10000, 333, 0, 0, 1}},
        {250, {10250, 341, 0, 0, 1}},  // 3.33 x 1.025 = 3.41325
        {-1000, {9000, 300, 0, 0, 1}},  // .01 x .9 rounds back to a cent
        {-10000, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BudgetYear next = newBudgetYear(2027);
        next.lines[0].income = true;
        ASSERT_TRUE(budgetFromActual(next, last, c.basisPoints));
        for (std::size_t m = 0; m < c.expected.size(); ++m)
            EXPECT_EQ(next.lines[0].budget[m], c.expected[m]) << c.basisPoints << " " << m;
        EXPECT_TRUE(next.lines[0].income);
    }
    // A raise that would not fit the file leaves the budget as it was.
    last.lines[1].actual[0] = budgetAmountMax();
    BudgetYear next = newBudgetYear(2027);
    next.lines[1].budget[0] = 42;
    // One percent above the largest amount fails the fit check, which runs on a working copy, so
    // the 42 is never overwritten.
    EXPECT_FALSE(budgetFromActual(next, last, 100));
    EXPECT_EQ(next.lines[1].budget[0], 42);
}

TEST(BudgetPlans, PercentagesAsTyped) {
    std::int64_t basisPoints = 0;
    EXPECT_TRUE(readPercentage("  2.5 ", basisPoints));
    EXPECT_EQ(basisPoints, 250);
    EXPECT_TRUE(readPercentage("-10", basisPoints));
    EXPECT_EQ(basisPoints, -1000);
    // These read as -10100 and 100100, just past the limits of -10000 and 100000.
    EXPECT_FALSE(readPercentage("-101", basisPoints));
    EXPECT_FALSE(readPercentage("1001", basisPoints));
}

}  // namespace
}  // namespace homefin::budget
