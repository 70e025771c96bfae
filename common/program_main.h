#pragma once
// main() of every program: reads the machine settings and the hand-over block from the
// environment (or takes the defaults when the program was started on its own), opens the
// terminal, runs the program and turns what it returns into the real process change.

#include "common/next_program.h"
#include "common/program_identity.h"

namespace homefin {

int programMain(ProgramId program, ProgramFunction run);

}  // namespace homefin
