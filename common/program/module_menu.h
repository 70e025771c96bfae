#pragma once
// What the two module menus (REGHUB, HOLDHUB) share: their start on a screen of their own with
// every file closed, the loop of their menu bar, and the hand-over to their work programs.

#include <functional>
#include <optional>
#include <string>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/widgets/menu_bar.h"

namespace homefin {

// The hand-over to a work program of a module, which is on program disk 2; nothing after Esc
// at the disk prompt (the menu goes on).
std::optional<NextProgram> handOverToModuleProgram(ProgramContext& context,
                                                   const std::string& name);

// The bar of the description, drawn in its title frame over the cleared screen of the program
// before, with every file closed.
MenuBar startModuleMenu(ProgramContext& context, const MenuDescription& description);

// What the chosen entry (handoverMenu, handoverItem) does; nothing when the menu goes on.
using ModuleMenuEntry = std::function<std::optional<NextProgram>(ProgramContext&)>;

// The menu until an entry hands over or ends the program: the menu home, the bar (leaving it
// ends the program), the choice shown, the entry run.
NextProgram runModuleMenu(ProgramContext& context, const MenuBar& bar,
                          const ModuleMenuEntry& runEntry);

}  // namespace homefin
