#pragma once
// The calculator (F7): a four-function calculator with power, sign change and one memory,
// opened over any screen. Its display and memory live in the hand-over block.

#include "common/accessories/calculator_keys.h"
#include "common/context/program_context.h"

namespace homefin {

void calculator(ProgramContext& context);

// The calculator's arithmetic under the program's error trap: a failure shows the error box
// where its number is known, clears the error flag again and gives no result.
SingleArithmetic calculatorArithmetic(ProgramContext& context);

}  // namespace homefin
