/*
 * Describes the pull-down menus of the transaction module as one table and runs them through the
 * shared module menu code. The table built by transactionMenus supplies both the bar and the
 * actions, so a new entry is added there alone. Choosing an entry hands over to another program
 * or, for the directory, runs code in place. The report by category first goes through
 * askSearchScope, which leaves its answer in the shared block for the program started next.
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

HubTable transactionMenus() {
    using enum ProgramId;
    // The number before each label is the 1-based position of its leading blank in the bar text
    // below: the P of PRINT is character 34, so its menu has 33. A change to the bar text has to
    // be matched here.
    return {{{3,
              " FUNCTIONS ",
              {{"Add Records", startsProgram(Regadd)},
               {"Analyze Transactions", startsProgram(Regbal)},
               {"Monthly Reconciliation", startsProgram(Regbal)},
               {"Balance Forward", startsProgram(Regbal)},
               {"Automatic Transactions", startsProgram(Regauto)},
               {"View Directory", does([](ProgramContext& c) { viewDirectory(c); })}}},
             {16,
              " SEARCH/MODIFY ",
              {{"General Information", startsProgram(Regacct)},
               {"Transaction Search", startsProgram(Regfind)},
               {"Last Search", startsProgram(Regfind)}}},
             {33,
              " PRINT ",
              {{"Transaction Report", startsProgram(Regprint)},
               {"Report By Category", startsProgram(Regcat, askSearchScope)},
               {"Write Checks", startsProgram(Regprint)}}},
             moduleExitMenu()},
            "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT",
            " Transaction Entry ",
            {}};
}

MenuDescription transactionMenuDescription() {
    return menuDescription(transactionMenus());
}

// The stored scope changes only on A or L, so Esc leaves an earlier answer as it was.
bool askSearchScope(ProgramContext& context) {
    showMessage(context, "ALL OR LAST SEARCH?(A/L)");
    showHelpLine(context, help::kMenu);
    for (;;) {
        std::string answer = getKey(context);
        if (leavesBack(answer)) return false;
        if (answer == "A" || answer == "L") {
            context.block.handoverText[searchScope] = answer;
            return true;
        }
    }
}

}  // namespace reghub

NextProgram runReghub(ProgramContext& context) {
    using namespace reghub;
    return startProgram(context, [](ProgramContext& c) {
        const HubTable menus = transactionMenus();
        const MenuBar bar = startModuleMenu(c, menus);
        return runModuleMenu(c, bar, menus);
    });
}

}  // namespace homefin
