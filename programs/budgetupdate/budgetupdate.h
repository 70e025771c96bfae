#pragma once
// BT.PRG, FINHUB's "Budgeting" when the actual amounts are to be updated: the year's records of
// one or more transaction data disks counted by category and month (the income statement's
// rule) into the actual amounts of that year's budget file, which is replaced whole. Running it
// twice over the same disks gives the same file.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runBudgetUpdate(ProgramContext& context);

}  // namespace homefin
