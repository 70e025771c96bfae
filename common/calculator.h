#pragma once
// The calculator (F7): a four-function calculator with power, sign change and one memory,
// opened over any screen. Its display and memory live in the hand-over block.

#include "common/program_context.h"

namespace homefin {

void calculator(ProgramContext& context);

}  // namespace homefin
