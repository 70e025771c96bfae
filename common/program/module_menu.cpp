/*
 * Runs a menu from a table that keeps labels and actions side by side. The labels are copied out
 * to build the bar, the user's choice is read back from the hand-over block, and its numbers pick
 * the action from the table, so the bar must have been built from the same table. An action that
 * yields a program ends the loop; an empty result shows the menu again.
 */
#include "common/program/module_menu.h"

#include "common/disk/disk_access.h"
#include "common/program/handover.h"
#include "common/screen/screen_routines.h"

namespace homefin {

MenuAction startsProgram(ProgramId program, std::function<bool(ProgramContext&)> first) {
    return [program, first](ProgramContext& context) -> std::optional<NextProgram> {
        // An empty `first` tests false and is skipped; when `first` says no, the program drive is
        // not tried at all.
        if (first && !first(context)) return std::nullopt;
        return handOverToModuleProgram(context, programFileName(program));
    };
}

MenuAction does(std::function<void(ProgramContext&)> work) {
    return [work](ProgramContext& context) -> std::optional<NextProgram> {
        work(context);
        return std::nullopt;
    };
}

MenuDescription menuDescription(const HubTable& table) {
    MenuDescription description{{}, table.barText, table.programTitle, table.wording};
    for (const HubMenu& menu : table.menus) {
        MenuDescription::Menu labels{menu.column, menu.title, {}};
        for (const MenuEntry& entry : menu.entries) labels.entries.push_back(entry.label);
        description.menus.push_back(labels);
    }
    return description;
}

std::optional<NextProgram> runChosenEntry(ProgramContext& context, const HubTable& table) {
    const std::size_t menu = static_cast<std::size_t>(context.block.handoverMenu);
    const std::size_t item = static_cast<std::size_t>(context.block.handoverItem);
    // The numbers count from 1: menu 2, item 1 is menus[1].entries[0]. Zero fails the lower check,
    // and a negative number, made huge by the cast, fails the upper one, so neither reaches the
    // vectors.
    if (menu < 1 || menu > table.menus.size()) return std::nullopt;
    const std::vector<MenuEntry>& entries = table.menus[menu - 1].entries;
    if (item < 1 || item > entries.size() || !entries[item - 1].action) return std::nullopt;
    return entries[item - 1].action(context);
}

std::optional<NextProgram> handOverToModuleProgram(ProgramContext& context,
                                                   const std::string& name) {
    if (handOverFromMenu(context, name, 2)) return NextProgram::handOver(name);
    return std::nullopt;
}

MenuBar startModuleMenu(ProgramContext& context, const HubTable& table) {
    MenuBar bar = buildMenus(menuDescription(table));
    // The screen of the program before is no part of this one.
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, bar.programTitle);
    disk::closeAll(context);
    return bar;
}

NextProgram runModuleMenu(ProgramContext& context, const MenuBar& bar, const HubTable& table) {
    for (;;) {
        showMenuHome(context, bar);
        if (!menuLoop(context, bar)) return NextProgram::end();
        showChoice(context, bar);
        if (std::optional<NextProgram> next = runChosenEntry(context, table)) return *next;
    }
}

}  // namespace homefin
