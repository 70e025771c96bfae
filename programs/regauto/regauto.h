#pragma once
// REGAUTO, "Automatic Transactions": the 24 template slots of AUTOTR.DAT, six to a page, each
// filled or changed with the transaction entry form (without balances). REGADD offers the
// templates as the start of new transactions.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegauto(ProgramContext& context);

}  // namespace homefin
