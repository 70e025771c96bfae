/*
 * Drives a module menu from its opening screen to its end. startModuleMenu builds the bar that
 * runModuleMenu then loops on, and the loop stops only when menuLoop returns false or an entry
 * yields a NextProgram.
 */
#include "common/program/module_menu.h"

#include "common/disk/disk_access.h"
#include "common/program/handover.h"
#include "common/screen/screen_routines.h"

namespace homefin {

std::optional<NextProgram> handOverToModuleProgram(ProgramContext& context,
                                                   const std::string& name) {
    if (handOverFromMenu(context, name, 2)) return NextProgram::handOver(name);
    return std::nullopt;
}

MenuBar startModuleMenu(ProgramContext& context, const MenuDescription& description) {
    MenuBar bar = buildMenus(description);
    // The screen of the program before is no part of this one.
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, bar.programTitle);
    disk::closeAll(context);
    return bar;
}

NextProgram runModuleMenu(ProgramContext& context, const MenuBar& bar,
                          const ModuleMenuEntry& runEntry) {
    for (;;) {
        showMenuHome(context, bar);
        if (!menuLoop(context, bar)) return NextProgram::end();
        showChoice(context, bar);
        // An entry that yields nothing, as handOverToModuleProgram does when handOverFromMenu
        // fails, leads to another round, which shows the menu home again.
        if (std::optional<NextProgram> next = runEntry(context)) return *next;
    }
}

}  // namespace homefin
