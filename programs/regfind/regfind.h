#pragma once
// REGFIND, "Transaction Search" and "Last Search": finds the transactions between lower and
// upper limits typed into two copies of the transaction form, stores their record numbers as
// the last search, and lists them for browsing and correction.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runRegfind(ProgramContext& context);

}  // namespace homefin
