#pragma once
// REGADD, "Add Records": the last transactions of the register in a six-line list above the
// entry form; new transactions (typed, or started from the automatic templates), transfers
// between accounts, and corrections of listed transactions. Records go to TRANSACT.DAT in
// batches of five; the account balances go to GENERAL.INF when the user leaves.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegadd(ProgramContext& context);

}  // namespace homefin
