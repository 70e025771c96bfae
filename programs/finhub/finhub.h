#pragma once
// FINHUB.PRG, the main program: its menu bar starts the transaction and asset/liability
// modules and the outside programs, views directories, loads programs and leads back to the
// operating system. It draws its own bar (row 1 a rule with the title, row 2 the titles).

#include <optional>
#include <string>
#include <vector>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/program/module_menu.h"

namespace homefin {

NextProgram runFinhub(ProgramContext& context);

// The parts of FINHUB, for its tests.
namespace finhub {

struct FinhubMenu {
    int column;                        // of the title on row 2
    std::string title;                 // " INIT "
    std::vector<std::string> entries;  // each with a leading blank, padded to the menu's width

    int entryCount() const { return static_cast<int>(entries.size()); }
    int width() const { return entries.empty() ? 0 : static_cast<int>(entries[0].size()); }
};

// The four menus with what each entry starts or does (FINHUB draws its own bar from them).
HubTable mainMenus();
// The entries of the bar, each padded to two more than the menu's longest.
std::vector<FinhubMenu> finhubMenus(const HubTable& table);

// FINHUB's key wait: the hot keys run and leave the normal colours; it returns only a key.
std::string finhubKey(ProgramContext& context);
// The same, with a single lower-case letter turned to upper case.
std::string finhubUpperKey(ProgramContext& context);

// Row 1: the rule with `title` at its right end.
void drawMainTitle(ProgramContext& context, const std::string& title);
// Row 2: the four titles, the current one in reverse video.
void drawMainTitles(ProgramContext& context, const std::vector<FinhubMenu>& menus, int current);
// The bar and its pull-downs until an entry is chosen: `current` is the menu on the bar (and
// then the chosen menu); returns the chosen entry.
int chooseMainEntry(ProgramContext& context, const std::vector<FinhubMenu>& menus, int& current);
// The row-1 title for a chosen entry.
std::string choiceTitle(const std::string& entry);

// Starting a program file of the program drive with the block. The first attempt is made
// without a prompt; after a failure FINHUB asks for the program disk.
struct ProgramStart {
    std::string name;
    int disk = 1;
    std::int16_t menu = 1;          // the handoverMenu the program receives
    bool probeFirst = false;        // init.prg is opened before the start
    bool menuTwoOnFailure = false;  // handoverMenu 2 after a failed start
    bool menuTwoOnEsc = false;      // handoverMenu 2 when the user gives up
};
std::optional<NextProgram> startProgramFile(ProgramContext& context, const ProgramStart& start);

// Menu 2, entry 2: " DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)", then bt.prg or bu.prg.
std::optional<NextProgram> budgeting(ProgramContext& context);
// Menu 4, entry 2: true when FINHUB is to end.
bool returnToOperatingSystem(ProgramContext& context);

}  // namespace finhub
}  // namespace homefin
