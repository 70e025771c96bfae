#pragma once
// Runs programs one after the other in one process, as the real hand-overs would: each starts
// with fresh program state on the same console, drives and block. For tests that walk from one
// program to the next with one key script.

#include <map>
#include <string>
#include <vector>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

struct ChainedProgram {
    ProgramId id;
    ProgramFunction run;
};

struct ChainResult {
    std::vector<std::string> visited;  // program file names in the order they ran
    NextProgram last;                  // what the last program returned
    bool scriptEnded = false;          // the key script ran dry in the last program
};

// `programs` maps program file names (upper case) to their functions. The chain stops at an
// end, at a run of a user-named program, at a program not in the map, or when the script ends.
ChainResult runChain(Console& console, Drives& drives, HandoverBlock& block,
                     const Settings& settings,
                     const std::map<std::string, ChainedProgram>& programs,
                     const std::string& first);

}  // namespace homefin
