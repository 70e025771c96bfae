#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

#include "programs/planner/cent_rounding.h"
#include "programs/planner/loan_math.h"
#include "programs/planner/projection_math.h"
#include "programs/planner/savings_math.h"

namespace homefin::planner {
namespace {

struct LoanCase {
    std::int64_t principal;
    int rate;
    int months;
    std::int64_t payment;
    std::int64_t lastPayment;
    std::int64_t totalInterest;
};

// The reference loans, and the checks every schedule must pass: the payments are the payment
// but the last, the balance ends at exactly 0.00 with the principal column adding up to the
// loan, and what was paid is the loan and its interest.
TEST(LoanArithmetic, TheReferenceLoans) {
    for (const LoanCase& c : {LoanCase{20'000'000, 6'000, 360, 119'910, 120'014, 23'167'704},
                              LoanCase{2'500'000, 4'500, 60, 46'608, 46'574, 296'446},
                              LoanCase{100'000, 12'000, 12, 8'885, 8'884, 6'619},
                              // At 0 % the last payment takes what the cut leaves.
                              LoanCase{100'000, 0, 3, 33'333, 33'334, 0},
                              LoanCase{1, 0, 12, 0, 1, 0}}) {
        SCOPED_TRACE(c.principal);
        EXPECT_EQ(loanPayment(c.principal, c.rate, c.months), c.payment);
        const std::vector<SchedulePayment> schedule = amortise(c.principal, c.rate, c.months, 0);
        ASSERT_EQ(static_cast<int>(schedule.size()), c.months);
        const LoanSummary summary = summarise(schedule);
        EXPECT_EQ(summary.lastPayment, c.lastPayment);
        EXPECT_EQ(summary.totalInterest, c.totalInterest);
        EXPECT_EQ(summary.totalPaid, c.principal + c.totalInterest);
        std::int64_t principalPaid = 0;
        for (const SchedulePayment& line : schedule) {
            principalPaid += line.principal;
            EXPECT_EQ(line.payment, line.interest + line.principal);
            EXPECT_EQ(line.balance, c.principal - principalPaid);
            if (line.number < c.months) EXPECT_EQ(line.payment, c.payment);
        }
        EXPECT_EQ(principalPaid, c.principal);
        EXPECT_EQ(schedule.back().balance, 0);
    }
}

// The annuity payment is rounded half away from zero, found exactly even where long double
// alone would be unsure: over the longest term at the highest rate, and at the smallest rate.
TEST(LoanArithmetic, PaymentsAtTheLimitsOfTheFields) {
    // 99,999,999.99 at 99.999 % over 999 months: the interest alone is 8,333,249.99...
    const std::int64_t interestOnly = monthInterest(kMaxLoanCents, kMaxRate);
    const std::int64_t payment = loanPayment(kMaxLoanCents, kMaxRate, kMaxMonths);
    EXPECT_GE(payment, interestOnly);
    EXPECT_LE(payment, interestOnly + 1);
    EXPECT_EQ(amortise(kMaxLoanCents, kMaxRate, kMaxMonths, 0).back().balance, 0);
    // 1,000.00 at 0.001 % over 999 months is a hair above 1.00 a month plus its interest.
    EXPECT_EQ(loanPayment(100'000, 1, kMaxMonths), 100);
    EXPECT_EQ(summarise(amortise(100'000, 1, kMaxMonths, 0)).payments, kMaxMonths);
}

TEST(LoanArithmetic, AnExtraPaymentShortensTheTerm) {
    const std::vector<SchedulePayment> plain = amortise(20'000'000, 6'000, 360, 0);
    const std::vector<SchedulePayment> extra = amortise(20'000'000, 6'000, 360, 10'000);
    const LoanSummary summary = summarise(extra);
    EXPECT_EQ(summary.payment, 129'910);
    EXPECT_LT(summary.payments, 360);
    EXPECT_LT(summary.totalInterest, summarise(plain).totalInterest);
    EXPECT_LE(summary.lastPayment, 129'910);
    EXPECT_EQ(extra.back().balance, 0);
    EXPECT_EQ(std::accumulate(extra.begin(), extra.end(), std::int64_t{0},
                              [](std::int64_t sum, const SchedulePayment& line) {
                                  return sum + line.principal;
                              }),
              20'000'000);
    // An extra payment beyond the whole loan clears it at once.
    EXPECT_EQ(amortise(100'000, 12'000, 12, 200'000).size(), 1u);
}

TEST(LoanArithmetic, TermFromAPayment) {
    const Term term = termFromPayment(1'000'000, 8'000, 30'000);
    EXPECT_FALSE(term.problem);
    EXPECT_EQ(term.payments, 38);
    EXPECT_EQ(term.lastPayment, 24'698);
    EXPECT_EQ(termFromPayment(1'000'000, 0, 1'000'000).payments, 1);
    EXPECT_EQ(termFromPayment(1'000'000, 0, 300'000).lastPayment, 100'000);
    // 10,000.00 at 8 % earns 66.67 in the first month: that much repays nothing.
    EXPECT_EQ(termFromPayment(1'000'000, 8'000, 6'667).problem, TermProblem::BelowInterest);
    EXPECT_EQ(termFromPayment(1'000'000, 8'000, 6'668).problem, TermProblem::TooLong);
    EXPECT_EQ(termFromPayment(1'000'000, 0, 0).problem, TermProblem::BelowInterest);
}

TEST(SavingsArithmetic, FutureValueAndTheDepositForAGoal) {
    // The monthly rounding gives 15,528.27 where the textbook formula gives 15,528.23.
    EXPECT_EQ(futureValue(0, 10'000, 5'000, 120), 1'552'827);
    EXPECT_EQ(futureValue(100'000, 0, 0, 12), 100'000);
    EXPECT_EQ(futureValue(100'000, 1'000, 12'000, 1), 102'000);

    const GoalDeposit goal = depositForGoal(1'000'000, 0, 4'000, 60);
    EXPECT_EQ(goal.deposit, 15'084);
    EXPECT_EQ(goal.reached, 1'000'055);
    // A cent less a month falls short (by the rule 9,999.86).
    EXPECT_EQ(futureValue(0, 15'083, 4'000, 60), 999'986);
    // A start that reaches the goal alone needs nothing more; at 0 % the goal is split evenly.
    EXPECT_EQ(depositForGoal(100'000, 200'000, 4'000, 12).deposit, 0);
    EXPECT_EQ(depositForGoal(100'000, 0, 0, 3).deposit, 33'334);
    EXPECT_EQ(depositForGoal(100'000, 0, 0, 3).reached, 100'002);
    // A balance past what is shown is no figure.
    EXPECT_FALSE(futureValue(kMaxSavingsCents, kMaxSavingsCents, kMaxRate, 999));
}

TEST(ProjectionArithmetic, YearByYear) {
    const std::vector<ProjectedYear> years =
        projectNetWorth({3'000'000, 2'000'000, 50'000, 5'000, 4'000}, 2);
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].assets, 3'750'000);
    EXPECT_EQ(years[0].liabilities, 2'080'000);
    EXPECT_EQ(years[0].netWorth(), 1'670'000);
    EXPECT_EQ(years[1].assets, 3'750'000 + 187'500 + 600'000);
    EXPECT_EQ(years[1].liabilities, 2'080'000 + 83'200);
    // A loss each month takes from the assets; the growth is rounded half away from zero.
    const std::vector<ProjectedYear> loss = projectNetWorth({-101, 0, -1'000, 5'000, 0}, 1);
    EXPECT_EQ(loss[0].assets, -101 - 5 - 12'000);
    // It stops before a figure passes what the lines show.
    EXPECT_EQ(projectNetWorth({kMaxProjectedCents, 0, 100, 0, 0}, 40).size(), 0u);
    EXPECT_EQ(projectNetWorth({0, kMaxProjectedCents, 0, 0, 1}, 40).size(), 0u);
    EXPECT_EQ(projectNetWorth({100, 0, 0, 99'999, 0}, 40).size(), 29u);
}

}  // namespace
}  // namespace homefin::planner
