#include "programs/planner/savings_math.h"

#include "programs/planner/cent_rounding.h"

namespace homefin::planner {
namespace {

// The balance after `months`, or the first balance past kMaxBalanceCents: the search below
// compares with it, and a balance past the limit reaches every goal a field holds.
std::int64_t grown(std::int64_t start, std::int64_t deposit, int annualRate, int months) {
    std::int64_t balance = start;
    for (int month = 0; month < months && balance <= kMaxBalanceCents; ++month)
        balance += monthInterest(balance, annualRate) + deposit;
    return balance;
}

}  // namespace

std::optional<std::int64_t> futureValue(std::int64_t start, std::int64_t deposit, int annualRate,
                                        int months) {
    const std::int64_t balance = grown(start, deposit, annualRate, months);
    if (balance > kMaxBalanceCents) return std::nullopt;
    return balance;
}

GoalDeposit depositForGoal(std::int64_t goal, std::int64_t start, int annualRate, int months) {
    const std::int64_t without = grown(start, 0, annualRate, months);
    if (without >= goal) return {0, without};
    // The balance grows with the deposit, and a deposit of what the goal needs without any
    // interest reaches it: the smallest that reaches it lies between 0 (which does not) and
    // that one, and is found by halving.
    std::int64_t low = 0;
    std::int64_t high = (goal - start + months - 1) / months;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (grown(start, middle, annualRate, months) >= goal) high = middle;
        else low = middle;
    }
    return {high, grown(start, high, annualRate, months)};
}

}  // namespace homefin::planner
