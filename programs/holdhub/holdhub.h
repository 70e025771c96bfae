#pragma once
// HOLDHUB.PRG, the menu of the asset/liability module: starts HOLDREC and HOLDRPT, which hand
// back to it, reorganises the asset/liability file itself, and leads back to the main program.

#include <optional>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/widgets/menu_bar.h"

namespace homefin {

NextProgram runHoldhub(ProgramContext& context);

// The parts of HOLDHUB, for its tests.
namespace holdhub {

// The four menus of the bar, the bar text, the program title and HOLDHUB's help wording.
MenuDescription assetMenuDescription();

// What the chosen entry (handoverMenu, handoverItem) does; nothing when the menu goes on.
std::optional<NextProgram> runMenuEntry(ProgramContext& context);

}  // namespace holdhub
}  // namespace homefin
