#pragma once
// REGCAT, "Report By Category": the splits of all transactions or of the last search (the
// block's searchScope, asked by the transaction menu) gathered by category and printed as the
// "TRANSACTION SUMMARY REPORT" with category and group totals. It reads the register and
// changes no file.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegcat(ProgramContext& context);

}  // namespace homefin
