#pragma once
// The EXIT menu the two module menus share: "Return to Main Menu", "Load Another Program",
// "Return to System".

#include "common/program/module_menu.h"

namespace homefin {

// The last menu of a module menu's bar, at column 42.
HubMenu moduleExitMenu();

}  // namespace homefin
