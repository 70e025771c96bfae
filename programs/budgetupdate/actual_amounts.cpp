/*
 * Turns income and expense sums per category and month into a budget year's actual amounts. Sums
 * of several disks are first merged with addMonths, then setActualAmounts writes them in one go,
 * leaving budget amounts and kinds alone. groupedCount only formats a number for display.
 */
#include "programs/budgetupdate/actual_amounts.h"

namespace homefin::budgetupdate {

void setActualAmounts(BudgetYear& budget, const statements::CategoryMonths& months,
                      const std::string& updated) {
    for (std::size_t sequence = 0; sequence < budget.lines.size(); ++sequence) {
        BudgetLine& line = budget.lines[sequence];
        for (std::size_t month = 0; month < kBudgetMonths; ++month) {
            const statements::Amounts& amounts = months.categories[sequence][month];
            // The kind must already be set in the budget. Income 1000 and expenses 5000 give 4000
            // for an expense category and -4000 for an income one.
            line.actual[month] = line.income ? amounts.income - amounts.expenses
                                             : amounts.expenses - amounts.income;
        }
    }
    for (std::size_t month = 0; month < kBudgetMonths; ++month) {
        budget.notCategorisedIncome[month] = months.notCategorised[month].income;
        budget.notCategorisedExpenses[month] = months.notCategorised[month].expenses;
    }
    budget.updated = updated;
}

void addMonths(statements::CategoryMonths& into, const statements::CategoryMonths& from) {
    auto add = [](statements::Amounts& to, const statements::Amounts& amounts) {
        to.income += amounts.income;
        to.expenses += amounts.expenses;
    };
    for (std::size_t sequence = 0; sequence < into.categories.size(); ++sequence)
        for (std::size_t month = 0; month < into.categories[sequence].size(); ++month)
            add(into.categories[sequence][month], from.categories[sequence][month]);
    for (std::size_t month = 0; month < into.notCategorised.size(); ++month)
        add(into.notCategorised[month], from.notCategorised[month]);
}

std::string groupedCount(int count) {
    std::string digits = std::to_string(count);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping at 0 avoids a leading comma, and negative counts stay ungrouped.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0 && digits[0] != '-'; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace homefin::budgetupdate
