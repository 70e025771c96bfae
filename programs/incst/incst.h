#pragma once
// IN.PRG, the income statement FINHUB's PRINT menu starts: for a period typed as two dates and
// all transactions or the last search, the split amounts by category, income apart from
// expenses, with group totals, their shares as bars, total income, total expenses and the net,
// and a chart of the months of the period; on the screen or the printer. It changes no file.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runIncst(ProgramContext& context);

}  // namespace homefin
