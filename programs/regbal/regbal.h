#pragma once
// REGBAL.PRG: the analysis of the transactions (menu item 2), the monthly reconciliation (3) and
// the balance forward (4), started from the FUNCTIONS menu of REGHUB.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegbal(ProgramContext& context);

}  // namespace homefin
