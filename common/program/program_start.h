#pragma once
// The start-up order every program follows before its own opening routine and main loop.

#include <functional>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

// Runs the common start-up steps for the program's kind (display date, function keys and help
// line, cursor, the module menus' menu position, display detection, normal colours), then
// `body`: the program's opening routine and main loop.
NextProgram startProgram(ProgramContext& context,
                         const std::function<NextProgram(ProgramContext&)>& body);

}  // namespace homefin
