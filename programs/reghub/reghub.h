#pragma once
// REGHUB.PRG, the menu of the transaction module: starts the transaction work programs, which
// hand back to it, and leads back to the main program.

#include <optional>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/widgets/menu_bar.h"

namespace homefin {

NextProgram runReghub(ProgramContext& context);

// The parts of REGHUB, for its tests.
namespace reghub {

// The four menus of the bar, the bar text and the program title.
MenuDescription transactionMenuDescription();

// "ALL OR LAST SEARCH?(A/L)": stores "A" or "L" in searchScope; false after Esc.
bool askSearchScope(ProgramContext& context);

// What the chosen entry (handoverMenu, handoverItem) does; nothing when the menu goes on.
std::optional<NextProgram> runMenuEntry(ProgramContext& context);

}  // namespace reghub
}  // namespace homefin
