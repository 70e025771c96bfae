#pragma once
// Print screen (F9): rows 3 to 24 to the printer, characters below 32 or above 128 as "*",
// then a line of 80 "*".

#include <string>
#include <vector>

#include "common/context/program_context.h"

namespace homefin {

void printScreen(ProgramContext& context);
// The lines print screen sends for the current screen (without the final line of "*").
std::vector<std::string> printScreenLines(const ProgramContext& context);

}  // namespace homefin
