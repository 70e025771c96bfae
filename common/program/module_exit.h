#pragma once
// The EXIT menu the two module menus share: "Return to Main Menu", "Load Another Program",
// "Return to System".

#include <optional>

#include "common/context/next_program.h"
#include "common/context/program_context.h"

namespace homefin {

// What EXIT entry `item` does; nothing when the user stays in the menu.
std::optional<NextProgram> runModuleExitEntry(ProgramContext& context, int item);

}  // namespace homefin
