#pragma once
// Savings that earn interest: a starting amount and a deposit at the end of each month. Each
// month the balance earns the annual rate / 12, rounded half away from zero to the cent, then
// the deposit is added. Money in cents; the rate in thousandths of a percent a year.

#include <cstdint>
#include <optional>

namespace homefin::planner {

constexpr std::int64_t kMaxSavingsCents = 9'999'999'999;  // what an amount field holds
// The largest balance shown: a future value beyond it is not worked out.
constexpr std::int64_t kMaxBalanceCents = 99'999'999'999;  // 999,999,999.99

// The balance after `months` months; nothing when it would pass kMaxBalanceCents. `start` and
// `deposit` are not negative.
std::optional<std::int64_t> futureValue(std::int64_t start, std::int64_t deposit, int annualRate,
                                        int months);

// The smallest deposit a month, in cents, whose future value reaches `goal`, and that value
// (deposit 0 when the starting amount reaches the goal by itself). `goal` at most
// kMaxSavingsCents, `months` at least 1.
struct GoalDeposit {
    std::int64_t deposit = 0;
    std::int64_t reached = 0;
};
GoalDeposit depositForGoal(std::int64_t goal, std::int64_t start, int annualRate, int months);

}  // namespace homefin::planner
