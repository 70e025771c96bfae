#pragma once
// The actual amounts of a budget year from the year's transactions, counted by the income
// statement's rule: for an income category its income less its expenses, for an expense
// category its expenses less its income (a refund lowers what a category spent); the money of
// no category on its own side. Computed afresh: what the file held before is replaced.

#include <string>

#include "common/statements/income_statement.h"
#include "formats/budget_file.h"

namespace homefin::budgetupdate {

void setActualAmounts(BudgetYear& budget, const statements::CategoryMonths& months,
                      const std::string& updated);

// The months of several disks added up.
void addMonths(statements::CategoryMonths& into, const statements::CategoryMonths& from);

// "1,234".
std::string groupedCount(int count);

}  // namespace homefin::budgetupdate
