#pragma once
// REGHUB.PRG, the menu of the transaction module: starts the transaction work programs, which
// hand back to it, and leads back to the main program.

#include <optional>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/program/module_menu.h"

namespace homefin {

NextProgram runReghub(ProgramContext& context);

// The parts of REGHUB, for its tests.
namespace reghub {

// The four menus of the bar with what each entry starts or does, the bar text and the program
// title; the labels alone for the bar.
HubTable transactionMenus();
MenuDescription transactionMenuDescription();

// "ALL OR LAST SEARCH?(A/L)": stores "A" or "L" in searchScope; false after Esc.
bool askSearchScope(ProgramContext& context);

}  // namespace reghub
}  // namespace homefin
