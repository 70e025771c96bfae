#pragma once
// What BU.PRG makes of another year: its budget copied, or its actual amounts taken as the
// budget, raised by a percentage.

#include <cstdint>
#include <string_view>

#include "formats/budget_file.h"

namespace homefin::budget {

// The budget amounts and the kinds of every category of `from`; the actual amounts of `into`
// stay, since they come from the transactions of its own year.
void copyBudget(BudgetYear& into, const BudgetYear& from);

// Every category's monthly budget becomes `from`'s actual amount of that month raised by
// `basisPoints` hundredths of a percent (250 is 2.5%; below zero lowers it), rounded to the
// cent, half away from zero. A month whose actual amount is below zero (refunds beyond what was
// spent) gets no budget. The kinds of `into` stay. False, with `into` untouched, when an amount
// would not fit the file.
bool budgetFromActual(BudgetYear& into, const BudgetYear& from, std::int64_t basisPoints);

// The percentage as typed ("2.5", "-10") in hundredths of a percent; nothing outside -100% to
// +1000%.
bool readPercentage(std::string_view text, std::int64_t& basisPoints);

}  // namespace homefin::budget
