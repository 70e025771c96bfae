/*
 * Each menu entry is tied either to a program to start or to a function run in place, and the
 * entry point drives the bar from that table. The handover block decides the way in:
 * menuPositionKept at 1 leads straight to the bar, any other value puts the update question first.
 * A Y there runs an entry as if it had been picked on the bar.
 */
#include "programs/holdhub/holdhub.h"

#include "common/program/module_exit.h"
#include "common/program/module_menu.h"
#include "common/program/program_start.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/widgets/directory_view.h"
#include "platform/keys.h"
#include "programs/holdhub/reorganize.h"

namespace homefin {
namespace holdhub {
namespace {

const std::string kUpdateQuestion = "WANT TO UPDATE CURRENT AMOUNTS?(Y/N)";

// On arrival from the main program: bring the current amounts up to date first? True for Y.
bool wantsUpdate(ProgramContext& context) {
    showMessage(context, kUpdateQuestion);
    showHelpLine(context, help::kMenu);
    // A key that is no answer is passed over without a new prompt.
    for (;;) {
        const std::string answer = getKey(context);
        if (answer == "Y") return true;
        if (answer == "N" || leavesBack(answer)) return false;
    }
}

}  // namespace

HubTable assetMenus() {
    using enum ProgramId;
    // Menus and entries are counted from 1 in this order in the handover block, so moving "Update
    // Asset & Liab Records" from second place would make the Y answer in runHoldhub start
    // something else.
    return {{{3,
              " FUNCTIONS ",
              {{"Add Records", startsProgram(Holdrec)},
               {"Update Asset & Liab Records", startsProgram(Holdrpt)},
               {"Reorganize Records", does([](ProgramContext& c) {
                    reorganizeRecords(c);
                    clearWorkArea(c);
                })},
               {"View Directory", does([](ProgramContext& c) { viewDirectory(c); })}}},
             {16,
              " SEARCH/MODIFY ",
              {{"General Information", startsProgram(Holdrec)},
               {"Search Records", startsProgram(Holdrec)},
               {"Last Search", startsProgram(Holdrec)}}},
             {33, " PRINT ", {{"Asset & Liab Report", startsProgram(Holdrpt)}}},
             moduleExitMenu()},
            "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT",
            " Assets/Liabilities ",
            assetMenuWording()};
}

MenuDescription assetMenuDescription() {
    return menuDescription(assetMenus());
}

}  // namespace holdhub

NextProgram runHoldhub(ProgramContext& context) {
    using namespace holdhub;
    // Returning from one of its work programs, HOLDHUB goes straight to the menu it was left on.
    const bool returning = context.block.menuPositionKept == 1;
    // The flag is captured by value, so setting menuPositionKept to 1 inside does not alter it.
    return startProgram(context, [returning](ProgramContext& c) {
        const HubTable menus = assetMenus();
        const MenuBar bar = startModuleMenu(c, menus);
        if (!returning) {
            c.block.menuPositionKept = 1;
            // After N the bar opens on FUNCTIONS, whatever menu the block held before.
            c.block.handoverMenu = 1;
            if (wantsUpdate(c)) {
                c.block.handoverMenu = 1;
                c.block.handoverItem = 2;
                showChoice(c, bar);
                // An entry that yields no next program falls through to the bar, as N does.
                if (std::optional<NextProgram> next = runChosenEntry(c, menus)) return *next;
            }
        }
        return runModuleMenu(c, bar, menus);
    });
}

}  // namespace homefin
