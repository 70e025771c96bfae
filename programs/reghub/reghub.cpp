/*
 * Puts up a bar of four menus and turns the chosen entry into the next program to run. runReghub
 * starts the program and gives runMenuEntry to the menu loop as its callback. The choice travels
 * in context.block: handoverMenu picks the handler and handoverItem the entry within it. An empty
 * result keeps the menu going, while a value ends it with that program.
 */
#include "programs/reghub/reghub.h"

#include "common/program/module_exit.h"
#include "common/program/module_menu.h"
#include "common/program/program_start.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/widgets/directory_view.h"
#include "platform/keys.h"

namespace homefin {
namespace reghub {
namespace {

std::optional<NextProgram> functionsEntry(ProgramContext& context, int item) {
    switch (item) {
        case 1:
            return handOverToModuleProgram(context, "REGADD.PRG");
        // Three entries share one program; the item number left in the block is what tells them
        // apart.
        case 2:
        case 3:
        case 4:
            return handOverToModuleProgram(context, "REGBAL.PRG");
        case 5:
            return handOverToModuleProgram(context, "REGAUTO.PRG");
        case 6:
            viewDirectory(context);
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<NextProgram> searchEntry(ProgramContext& context, int item) {
    if (item == 1) return handOverToModuleProgram(context, "REGACCT.PRG");
    return handOverToModuleProgram(context, "REGFIND.PRG");
}

std::optional<NextProgram> printEntry(ProgramContext& context, int item) {
    // The category report needs its scope before it starts, so Esc at the question cancels the
    // entry and the menu goes on.
    if (item == 2) {
        if (!askSearchScope(context)) return std::nullopt;
        return handOverToModuleProgram(context, "REGCAT.PRG");
    }
    return handOverToModuleProgram(context, "REGPRINT.PRG");
}

}  // namespace

MenuDescription transactionMenuDescription() {
    // The order here must match the case numbers: the third menu is handoverMenu 3 in
    // runMenuEntry, and its second entry is item 2 in printEntry.
    return {{{3,
              " FUNCTIONS ",
              {"Add Records", "Analyze Transactions", "Monthly Reconciliation", "Balance Forward",
               "Automatic Transactions", "View Directory"}},
             {16, " SEARCH/MODIFY ", {"General Information", "Transaction Search", "Last Search"}},
             {33, " PRINT ", {"Transaction Report", "Report By Category", "Write Checks"}},
             {42, " EXIT ", {"Return to Main Menu", "Load Another Program", "Return to System"}}},
            "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT",
            " Transaction Entry ",
            {}};
}

bool askSearchScope(ProgramContext& context) {
    showMessage(context, "ALL OR LAST SEARCH?(A/L)");
    showHelpLine(context, help::kMenu);
    // Other keys are ignored. The block is written only on A or L, so Esc keeps the scope chosen
    // earlier.
    for (;;) {
        std::string answer = getKey(context);
        if (leavesBack(answer)) return false;
        if (answer == "A" || answer == "L") {
            context.block.handoverText[searchScope] = answer;
            return true;
        }
    }
}

std::optional<NextProgram> runMenuEntry(ProgramContext& context) {
    int item = context.block.handoverItem;
    switch (context.block.handoverMenu) {
        case 1:
            return functionsEntry(context, item);
        case 2:
            return searchEntry(context, item);
        case 3:
            return printEntry(context, item);
        case 4:
            return runModuleExitEntry(context, item);
    }
    return std::nullopt;
}

}  // namespace reghub

NextProgram runReghub(ProgramContext& context) {
    using namespace reghub;
    return startProgram(context, [](ProgramContext& c) {
        const MenuBar bar = startModuleMenu(c, transactionMenuDescription());
        return runModuleMenu(c, bar, runMenuEntry);
    });
}

}  // namespace homefin
