#pragma once
// What the menu programs share: a table per hub of its menus, each entry's label beside what
// choosing it starts or does; for the two module menus (REGHUB, HOLDHUB) also their start on a
// screen of their own with every file closed, the loop of their menu bar, and the hand-over to
// their work programs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/context/program_identity.h"
#include "common/widgets/menu_bar.h"

namespace homefin {

// What choosing an entry does: the hand-over to the next program, or nothing when the menu
// goes on.
using MenuAction = std::function<std::optional<NextProgram>(ProgramContext&)>;

struct MenuEntry {
    std::string label;  // "Add Records"
    MenuAction action;
};

struct HubMenu {
    int column = 1;     // the bar column (FINHUB: the column of the title)
    std::string title;  // with a blank on each side, " FUNCTIONS "
    std::vector<MenuEntry> entries;
};

// A hub's menus in bar order, the fixed bar text written on the message line, the program
// title of the frame and the help wording.
struct HubTable {
    std::vector<HubMenu> menus;
    std::string barText;
    std::string programTitle;
    MenuWording wording;
};

// The hand-over to a work program of the module, which is on program disk 2; with `first`,
// only after it said yes.
MenuAction startsProgram(ProgramId program,
                         std::function<bool(ProgramContext&)> first = nullptr);
// Work done on the menu's screen, after which the menu goes on.
MenuAction does(std::function<void(ProgramContext&)> work);

// The labels of a table, for the menu bar.
MenuDescription menuDescription(const HubTable& table);
// What the chosen entry (handoverMenu, handoverItem) does; nothing when the menu goes on.
std::optional<NextProgram> runChosenEntry(ProgramContext& context, const HubTable& table);

// The hand-over to a work program of a module, which is on program disk 2; nothing after Esc
// at the disk prompt (the menu goes on).
std::optional<NextProgram> handOverToModuleProgram(ProgramContext& context,
                                                   const std::string& name);

// The bar of the table, drawn in its title frame over the cleared screen of the program
// before, with every file closed.
MenuBar startModuleMenu(ProgramContext& context, const HubTable& table);

// The menu until an entry hands over or ends the program: the menu home, the bar (leaving it
// ends the program), the choice shown, the entry run.
NextProgram runModuleMenu(ProgramContext& context, const MenuBar& bar, const HubTable& table);

}  // namespace homefin
