/*
 * Builds the planner's menu bar and runs it until an item names the next program. One Session,
 * made when the program starts, carries the inputs to the calculators, so what is typed in one
 * screen is there when another opens.
 */
#include "programs/planner/planner.h"

#include "common/program/handover.h"
#include "common/program/module_menu.h"
#include "common/program/program_start.h"
#include "common/screen/screen_routines.h"
#include "programs/planner/planner_file.h"
#include "programs/planner/planner_screens.h"

namespace homefin {
namespace planner {
namespace {

// Keeps a reference to the session, which must therefore outlive the menu table; runPlanner
// declares it first for that reason.
MenuAction calculator(Session& session, void (*screen)(Session&)) {
    return does([&session, screen](ProgramContext& c) {
        screen(session);
        clearWorkArea(c);
    });
}

HubTable plannerMenus(Session& session) {
    return {{{3,
              " LOANS ",
              {{"Loan Payment", calculator(session, loanPaymentScreen)},
               {"Amortization Schedule", calculator(session, scheduleScreen)},
               {"Term From A Payment", calculator(session, termScreen)}}},
             {12,
              " SAVINGS ",
              {{"Future Value Of Savings", calculator(session, futureValueScreen)},
               {"Deposit Needed For A Goal", calculator(session, goalScreen)}}},
             {23, " NET WORTH ", {{"Net Worth Projection", calculator(session, projectionScreen)}}},
             {36,
              " EXIT ",
              {{"Main Menu", [](ProgramContext& c) -> std::optional<NextProgram> {
                    // FINHUB shows its FUNCTIONS menu, where the planner is.
                    c.block.handoverMenu = 2;
                    // The fourth item of the second menu, counted from 1.
                    c.block.handoverItem = 4;
                    return returnToMenu(c);
                }}}}},
            "   LOANS    SAVINGS    NET WORTH    EXIT",
            " Financial Planner ",
            {}};
}

}  // namespace
}  // namespace planner

NextProgram runPlanner(ProgramContext& context) {
    using namespace planner;
    return startProgram(context, [](ProgramContext& c) {
        Session session{c, {}};
        const HubTable menus = plannerMenus(session);
        const MenuBar bar = startModuleMenu(c, menus);
        c.block.handoverMenu = 1;
        c.block.handoverItem = 1;
        // The menu items already refer to the session, so they see these inputs although the table
        // was built earlier. The blank inputs take the display date.
        session.inputs = loadInputs(c, kFileChannel, blankInputs(c.state.displayDate));
        return runModuleMenu(c, bar, menus);
    });
}

}  // namespace homefin
