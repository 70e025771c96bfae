#pragma once
// A loan repaid in equal monthly payments: the payment, the schedule of the payments and the
// number of payments a given payment takes. Money in cents; the rate in thousandths of a
// percent a year. Each month's interest is the balance times the annual rate / 12, rounded
// half away from zero to the cent; the payment is the annuity payment rounded the same way;
// the last payment is what clears the balance, so a schedule ends at exactly 0.00 and its
// principal column adds up to the loan.

#include <cstdint>
#include <optional>
#include <vector>

namespace homefin::planner {

// What the planner's fields hold at most.
constexpr std::int64_t kMaxLoanCents = 9'999'999'999;  // 99,999,999.99
constexpr int kMaxRate = 99'999;                       // 99.999 %
constexpr int kMaxMonths = 999;

// The annuity payment for `months` payments, rounded half away from zero to the cent (at a rate
// of 0 the principal / months, cut to the cent, the last payment taking the remainder).
// `principal` 1 to kMaxLoanCents, `annualRate` 0 to kMaxRate, `months` 1 to kMaxMonths.
std::int64_t loanPayment(std::int64_t principal, int annualRate, int months);

struct SchedulePayment {
    int number = 0;  // 1, 2, ...
    std::int64_t payment = 0;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    std::int64_t balance = 0;  // after the payment
};

struct LoanSummary {
    std::int64_t payment = 0;  // the monthly payment, the extra payment included
    int payments = 0;
    std::int64_t lastPayment = 0;
    std::int64_t totalPaid = 0;
    std::int64_t totalInterest = 0;
};

// The payments of the loan at `payment` a month: each pays the month's interest and the rest
// off the balance, until one (at the latest the one of number `months`, when `months` is
// above 0) clears the balance. `payment` must cover the first month's interest, or, without
// `months`, pay more than it.
std::vector<SchedulePayment> loanSchedule(std::int64_t principal, int annualRate,
                                          std::int64_t payment, int months);
LoanSummary summarise(const std::vector<SchedulePayment>& schedule);

// The schedule of the loan over `months` at its annuity payment plus `extra` a month.
std::vector<SchedulePayment> amortise(std::int64_t principal, int annualRate, int months,
                                      std::int64_t extra);

// What a payment of `payment` a month takes to repay the loan. Nothing when it does not pay
// more than the first month's interest, or would take more than kMaxMonths payments.
enum class TermProblem { BelowInterest, TooLong };
struct Term {
    std::optional<TermProblem> problem;
    int payments = 0;
    std::int64_t lastPayment = 0;
};
Term termFromPayment(std::int64_t principal, int annualRate, std::int64_t payment);

}  // namespace homefin::planner
