#pragma once
// REGACCT.PRG, "General Information": sets up and edits the fifteen accounts of GENERAL.INF
// and hands back to REGHUB.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegacct(ProgramContext& context);

}  // namespace homefin
