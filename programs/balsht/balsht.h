#pragma once
// BA.PRG, the balance sheet FINHUB's PRINT menu starts: as of today, what the accounts and the
// asset/liability records hold, on the screen in pages or on the printer. It changes no file.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runBalsht(ProgramContext& context);

}  // namespace homefin
