/*
 * Drives a menu loop whose choices either name the next program to load or are carried out on the
 * spot. The chosen menu and item travel in the handover block, and runMenuEntry turns that pair
 * into a NextProgram, or into nothing when the menu is to go on. The block also remembers whether
 * the menu position was kept, which decides whether the update question comes first.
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

std::optional<NextProgram> functionsEntry(ProgramContext& context, int item) {
    switch (item) {
        case 1:
            return handOverToModuleProgram(context, "HOLDREC.PRG");
        case 2:
            return handOverToModuleProgram(context, "HOLDRPT.PRG");
        case 3:
            reorganizeRecords(context);
            clearWorkArea(context);
            return std::nullopt;
        case 4:
            viewDirectory(context);
            return std::nullopt;
    }
    return std::nullopt;
}

// On arrival from the main program: bring the current amounts up to date first? True for Y.
bool wantsUpdate(ProgramContext& context) {
    showMessage(context, kUpdateQuestion);
    showHelpLine(context, help::kMenu);
    // Keys other than Y, N and those leavesBack accepts are ignored, and the question stays.
    for (;;) {
        const std::string answer = getKey(context);
        if (answer == "Y") return true;
        if (answer == "N" || leavesBack(answer)) return false;
    }
}

}  // namespace

// Each menu's number is the column where its padded title begins in the bar text: FUNCTIONS ends
// in column 12 and four blanks follow, so " SEARCH/MODIFY " starts at 16. The order of menus and
// entries must match the case numbers in runMenuEntry and functionsEntry, which count from 1.
MenuDescription assetMenuDescription() {
    return {
        {{3,
          " FUNCTIONS ",
          {"Add Records", "Update Asset & Liab Records", "Reorganize Records", "View Directory"}},
         {16, " SEARCH/MODIFY ", {"General Information", "Search Records", "Last Search"}},
         {33, " PRINT ", {"Asset & Liab Report"}},
         {42, " EXIT ", {"Return to Main Menu", "Load Another Program", "Return to System"}}},
        "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT",
        " Assets/Liabilities ",
        assetMenuWording()};
}

std::optional<NextProgram> runMenuEntry(ProgramContext& context) {
    const int item = context.block.handoverItem;
    switch (context.block.handoverMenu) {
        case 1:
            return functionsEntry(context, item);
        case 2:
            // All three entries lead to HOLDREC; only handoverItem, left in the block, tells them
            // apart.
            return handOverToModuleProgram(context, "HOLDREC.PRG");
        case 3:
            return handOverToModuleProgram(context, "HOLDRPT.PRG");
        case 4:
            return runModuleExitEntry(context, item);
    }
    return std::nullopt;
}

}  // namespace holdhub

NextProgram runHoldhub(ProgramContext& context) {
    using namespace holdhub;
    // Returning from one of its work programs, HOLDHUB goes straight to the menu it was left on.
    const bool returning = context.block.menuPositionKept == 1;
    // The flag is captured by value beforehand, since the body itself sets it to 1.
    return startProgram(context, [returning](ProgramContext& c) {
        const MenuBar bar = startModuleMenu(c, assetMenuDescription());
        if (!returning) {
            c.block.menuPositionKept = 1;
            // N or Esc then leaves the bar on FUNCTIONS, whatever menu the block held on arrival.
            c.block.handoverMenu = 1;
            if (wantsUpdate(c)) {
                c.block.handoverMenu = 1;
                c.block.handoverItem = 2;
                showChoice(c, bar);
                // When nothing comes back, the menu opens instead of the program ending.
                if (std::optional<NextProgram> next = runMenuEntry(c)) return *next;
            }
        }
        return runModuleMenu(c, bar, runMenuEntry);
    });
}

}  // namespace homefin
