#pragma once
// HOLDHUB.PRG, the menu of the asset/liability module: starts HOLDREC and HOLDRPT, which hand
// back to it, reorganises the asset/liability file itself, and leads back to the main program.

#include <optional>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/program/module_menu.h"

namespace homefin {

NextProgram runHoldhub(ProgramContext& context);

// The parts of HOLDHUB, for its tests.
namespace holdhub {

// The four menus of the bar with what each entry starts or does, the bar text, the program
// title and HOLDHUB's help wording; the labels alone for the bar.
HubTable assetMenus();
MenuDescription assetMenuDescription();

}  // namespace holdhub
}  // namespace homefin
