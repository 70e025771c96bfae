/*
 * Defines the four menus of the main program as a table and runs the loop that turns a chosen
 * entry into the next program. Each round takes a menu and an entry from the bar, records both in
 * the handover block and runs the table's action for them. An action that yields a next program
 * ends the loop, and one that yields nothing leads back to the bar. The block's menu is read once
 * at the start; after that a local variable holds the bar's position.
 */
#include "programs/finhub/finhub.h"

#include <cctype>

#include "common/program/program_loader.h"
#include "common/program/program_start.h"
#include "common/screen/messages.h"
#include "common/widgets/directory_view.h"

namespace homefin {
namespace finhub {
namespace {

// FINHUB names the program files it starts in lower case.
std::string spelled(ProgramId program) {
    std::string name = programFileName(program);
    // std::tolower is undefined for a negative char other than EOF, hence the step through
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The action holds its own copy of the start data, so it stays valid after the temporary passed in
// by mainMenus is gone.
MenuAction startsFile(ProgramStart start) {
    return [start](ProgramContext& context) { return startProgramFile(context, start); };
}

}  // namespace

HubTable mainMenus() {
    using enum ProgramId;
    // handoverItem 1, 2 or 3 tells init.prg which disk to initialise.
    const MenuAction initialise = startsFile(
        {.name = spelled(Init), .disk = 1, .menu = 1, .probeFirst = true, .menuTwoOnFailure = true});
    // Each column leaves two blanks after the title before it: " INIT " fills columns 5 to 10 and
    // " FUNCTIONS " begins at 13.
    return {{{5,
              " INIT ",
              {{"Initialize Transaction Disk", initialise},
               {"Initialize Budget Disk", initialise},
               {"Initialize Asset/Liability Disk", initialise},
               {"View Directory",
                does([](ProgramContext& c) { viewDirectory(c, DirectoryStyle::MainProgram); })}}},
             {13,
              " FUNCTIONS ",
              {{"Transaction Entry", startsFile({.name = spelled(Reghub),
                                                 .disk = 2,
                                                 .menu = 2,
                                                 .menuTwoOnFailure = true})},
               {"Budgeting", budgeting},
               {"Assets/Liabilities", startsFile({.name = spelled(Holdhub),
                                                  .disk = 2,
                                                  .menu = 2,
                                                  .menuTwoOnFailure = true})},
               {"Financial Planner",
                startsFile({.name = spelled(Planner), .disk = 3, .menu = 1, .menuTwoOnFailure = true})}}},
             {26,
              " PRINT ",
              {{"Income Statement",
                startsFile({.name = spelled(IncomeStatement), .disk = 3, .menu = 3})},
               {"Balance Sheet", startsFile({.name = spelled(BalanceSheet), .disk = 3, .menu = 3})}}},
             {35,
              " EXIT ",
              {{"Load Another Program",
                [](ProgramContext& c) { return loadProgram(c, LoaderStyle::MainProgram); }},
               {"Return To System", [](ProgramContext& c) -> std::optional<NextProgram> {
                    if (returnToOperatingSystem(c)) return NextProgram::end();
                    // An empty result keeps runFinhub in its loop, so the bar comes back.
                    return std::nullopt;
                }}}}},
            // FINHUB draws its own bar and title.
            {},
            {},
            {}};
}

}  // namespace finhub

NextProgram runFinhub(ProgramContext& context) {
    using namespace finhub;
    return startProgram(context, [](ProgramContext& c) {
        // The first known disk error after the start only arms the error box.
        c.state.errorBoxArmed = false;
        c.block.menuPositionKept = 0;
        const HubTable table = mainMenus();
        const std::vector<FinhubMenu> menus = finhubMenus(table);
        int current = c.block.handoverMenu;  // a module menu returns with 2: FUNCTIONS
        // The screen of the program before is no part of this one.
        scrollWindow(c, 6, 0, 0, 0, 23, 79);
        // A failed start may leave 2 in handoverMenu, but current is untouched by it: after Esc at
        // the prompt for init.prg the bar still stands on menu 1.
        for (;;) {
            int item = chooseMainEntry(c, menus, current);
            drawMainTitle(c, choiceTitle(menus[current - 1].entries[item - 1]));
            // runChosenEntry is given no position, so the block must hold it before the call.
            // startProgramFile later replaces the menu with the one its program expects, while the
            // item stays.
            c.block.handoverMenu = static_cast<std::int16_t>(current);
            c.block.handoverItem = static_cast<std::int16_t>(item);
            if (std::optional<NextProgram> next = runChosenEntry(c, table)) return *next;
            clearMessage(c);
        }
    });
}

}  // namespace homefin
