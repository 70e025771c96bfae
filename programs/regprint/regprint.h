#pragma once
// REGPRINT, the transaction module's printing program: the transaction report (PRINT menu item
// 1) through the report writer, and Write Checks (item 3), a cheque for a stored transaction.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegprint(ProgramContext& context);

}  // namespace homefin
