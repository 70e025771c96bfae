#pragma once
// FP.PRG, the financial planner FINHUB's FUNCTIONS menu starts: calculators for a loan (its
// payment, its schedule, the term a payment takes), for savings (what they grow to, the deposit
// a goal needs) and the projection of the household's net worth from the data disk's accounts,
// records and register. It writes no file but PLANNER.DAT and the schedule files asked for.

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

NextProgram runPlanner(ProgramContext& context);

}  // namespace homefin
