#pragma once
// BU.PRG, FINHUB's "Budgeting" when the actual amounts are not to be updated: the budget of a
// year (BUDGETyy.DAT on the data drive) entered and changed a category at a time, copied from
// another year or made from a year's actual amounts, and reported against the actual amounts
// BT.PRG last computed: one month, the year to date, and the year by month.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runBudget(ProgramContext& context);

}  // namespace homefin
