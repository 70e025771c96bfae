#pragma once
// HOLDREC.PRG, the asset/liability records: Add Records (FUNCTIONS 1), General Information,
// Search Records and Last Search (SEARCH/MODIFY 1 to 3). Every function ends by handing back
// to HOLDHUB.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runHoldrec(ProgramContext& context);

}  // namespace homefin
