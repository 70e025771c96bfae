#pragma once
// The rounding every figure of the planner goes through: a quotient of whole numbers rounded
// half away from zero to a whole number of cents, and a month's or a year's interest on a
// balance at a rate kept in thousandths of a percent a year (6.25 % is 6250).

#include <cstdint>

namespace homefin::planner {

__extension__ typedef __int128 Wide;

// The rate's parts of a whole: thousandths of a percent.
constexpr std::int64_t kRateUnitsPerWhole = 100'000;
constexpr int kMonthsPerYear = 12;

// numerator / denominator rounded half away from zero; the denominator is above zero.
constexpr std::int64_t roundedQuotient(Wide numerator, Wide denominator) {
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide rounded = (2 * magnitude + denominator) / (2 * denominator);
    return static_cast<std::int64_t>(numerator < 0 ? -rounded : rounded);
}

// A month's interest on `balance` cents: the annual rate / 12, rounded to the cent.
constexpr std::int64_t monthInterest(std::int64_t balance, int annualRate) {
    return roundedQuotient(static_cast<Wide>(balance) * annualRate,
                           kRateUnitsPerWhole * kMonthsPerYear);
}

// A year's growth of `amount` cents at the annual rate, rounded to the cent.
constexpr std::int64_t yearGrowth(std::int64_t amount, int annualRate) {
    return roundedQuotient(static_cast<Wide>(amount) * annualRate, kRateUnitsPerWhole);
}

}  // namespace homefin::planner
