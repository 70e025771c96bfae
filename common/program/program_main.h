#pragma once
// main() of every program: reads the machine settings and the hand-over block from the
// environment (or takes the defaults when the program was started on its own), opens the
// terminal, runs the program and turns what it returns into the real process change.
//
// For benchmarks and tests of the real executables without a terminal, HOMEFIN_HEADLESS_KEYS
// holds "keys:" and a key script: the program then draws into memory and reads its keys from the
// script; the keys left at a hand-over pass on to the next program, and the program ends when the
// script runs dry.

#include "common/context/next_program.h"
#include "common/context/program_identity.h"

namespace homefin {

int programMain(ProgramId program, ProgramFunction run);

}  // namespace homefin
