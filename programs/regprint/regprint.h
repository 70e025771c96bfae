#pragma once
// REGPRINT, the transaction module's printing program: the transaction report (PRINT menu item
// 1) through the report writer; Write Checks (item 3) is not built yet and hands straight back.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegprint(ProgramContext& context);

}  // namespace homefin
