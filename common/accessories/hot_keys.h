#pragma once
// The hot keys every program of the suite has in its key waits: F9 prints the screen, F7 opens
// the calculator, F8 the memo pad. The program frame installs them into each program context.

#include "common/context/program_context.h"

namespace homefin {

HotKeys standardHotKeys();

}  // namespace homefin
