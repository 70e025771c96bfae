#include "programs/budget/budget_plans.h"

#include <string_view>

#include "formats/money_text.h"

namespace homefin::budget {

void copyBudget(BudgetYear& into, const BudgetYear& from) {
    for (std::size_t i = 0; i < into.lines.size(); ++i) {
        into.lines[i].budget = from.lines[i].budget;
        into.lines[i].income = from.lines[i].income;
    }
}

bool budgetFromActual(BudgetYear& into, const BudgetYear& from, std::int64_t basisPoints) {
    BudgetYear result = into;
    // Amounts read from the file are below 10^13 and the factor below 1.1 x 10^5: no product
    // overflows.
    const std::int64_t factor = 10000 + basisPoints;
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        for (std::size_t month = 0; month < kBudgetMonths; ++month) {
            const std::int64_t actual = from.lines[i].actual[month];
            if (actual <= 0) {
                result.lines[i].budget[month] = 0;
                continue;
            }
            result.lines[i].budget[month] = (actual * factor + 5000) / 10000;
        }
    }
    if (!budgetAmountsFit(result)) return false;
    into = std::move(result);
    return true;
}

bool readPercentage(std::string_view text, std::int64_t& basisPoints) {
    // A percentage reads as an amount does: two decimals, so "2.5" is 250.
    basisPoints = typedAmountCents(text);
    return basisPoints >= -10000 && basisPoints <= 100000;
}

}  // namespace homefin::budget
