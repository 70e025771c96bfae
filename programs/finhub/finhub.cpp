/*
 * Runs the main bar as a loop: a choice is drawn as the row-1 title, written to handoverMenu and
 * handoverItem, and dispatched by menu number to an entry handler. A handler that yields a
 * NextProgram ends the loop and with it the program; an empty result clears the message line and
 * brings the bar back. The two block fields must be written before the dispatch, because
 * runMainEntry learns the choice only from them.
 */
#include "programs/finhub/finhub.h"

#include "common/program/program_loader.h"
#include "common/program/program_start.h"
#include "common/screen/messages.h"
#include "common/widgets/directory_view.h"

namespace homefin {
namespace finhub {
namespace {

std::optional<NextProgram> initEntry(ProgramContext& context, int item) {
    if (item == 4) {
        viewDirectory(context, DirectoryStyle::MainProgram);
        return std::nullopt;
    }
    // handoverItem 1, 2 or 3 tells init.prg which disk to initialise.
    return startProgramFile(
        context,
        {.name = "init.prg", .disk = 1, .menu = 1, .probeFirst = true, .menuTwoOnFailure = true});
}

std::optional<NextProgram> functionsEntry(ProgramContext& context, int item) {
    switch (item) {
        case 1:
            return startProgramFile(
                context, {.name = "reghub.prg", .disk = 2, .menu = 2, .menuTwoOnFailure = true});
        case 2:
            return budgeting(context);
        case 3:
            return startProgramFile(
                context, {.name = "holdhub.prg", .disk = 2, .menu = 2, .menuTwoOnFailure = true});
        case 4:
            return startProgramFile(
                context, {.name = "fp.prg", .disk = 3, .menu = 1, .menuTwoOnFailure = true});
    }
    return std::nullopt;
}

// Neither start sets menuTwoOnFailure, so handoverMenu is still 3 after a failed attempt.
std::optional<NextProgram> printEntry(ProgramContext& context, int item) {
    return startProgramFile(context,
                            {.name = item == 1 ? "in.prg" : "ba.prg", .disk = 3, .menu = 3});
}

std::optional<NextProgram> exitEntry(ProgramContext& context, int item) {
    if (item == 1) return loadProgram(context, LoaderStyle::MainProgram);
    // A refused or abandoned return gives false here, and the empty result keeps the bar running.
    if (returnToOperatingSystem(context)) return NextProgram::end();
    return std::nullopt;
}

}  // namespace

std::optional<NextProgram> runMainEntry(ProgramContext& context) {
    int item = context.block.handoverItem;
    switch (context.block.handoverMenu) {
        case 1:
            return initEntry(context, item);
        case 2:
            return functionsEntry(context, item);
        case 3:
            return printEntry(context, item);
        case 4:
            return exitEntry(context, item);
    }
    // A menu number outside 1 to 4 starts nothing and lets the bar go on.
    return std::nullopt;
}

}  // namespace finhub

NextProgram runFinhub(ProgramContext& context) {
    using namespace finhub;
    return startProgram(context, [](ProgramContext& c) {
        // The first known disk error after the start only arms the error box.
        c.state.errorBoxArmed = false;
        c.block.menuPositionKept = 0;
        std::vector<FinhubMenu> menus = finhubMenus();
        int current = c.block.handoverMenu;  // a module menu returns with 2: FUNCTIONS
        // The screen of the program before is no part of this one.
        scrollWindow(c, 6, 0, 0, 0, 23, 79);
        for (;;) {
            // current goes in and out: chooseMainEntry clamps it to the menus there are and leaves
            // the chosen menu in it. It also keeps the bar's place for the next round, so a
            // handoverMenu that a failed start set to 2 does not move the bar.
            int item = chooseMainEntry(c, menus, current);
            drawMainTitle(c, choiceTitle(menus[current - 1].entries[item - 1]));
            c.block.handoverMenu = static_cast<std::int16_t>(current);
            c.block.handoverItem = static_cast<std::int16_t>(item);
            if (std::optional<NextProgram> next = runMainEntry(c)) return *next;
            clearMessage(c);
        }
    });
}

}  // namespace homefin
