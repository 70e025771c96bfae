#pragma once
// HOLDRPT, the asset/liability module's reporting program: the asset/liability report (item 1)
// through the report writer, and the update of the current values from the transactions
// (item 2).

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runHoldrpt(ProgramContext& context);

}  // namespace homefin
