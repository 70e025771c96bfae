// What the two module menus, REGHUB and HOLDHUB, do alike: the three entries of their EXIT menu
// (back to the main menu, another program, back to the operating system), and a work program
// that is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "programs/holdhub/holdhub.h"
#include "programs/reghub/reghub.h"
#include "tests/support/module_menu_fixture.h"

namespace homefin {
namespace {

using testing::ModuleMenuFixture;

std::unique_ptr<ModuleMenuFixture> transactionMenu() {
    return std::unique_ptr<ModuleMenuFixture>(
        new ModuleMenuFixture(ProgramId::Reghub, runReghub, reghub::transactionMenuDescription(),
                              {"REGACCT.PRG", "REGADD.PRG", "REGFIND.PRG", "REGBAL.PRG",
                               "REGAUTO.PRG", "REGPRINT.PRG", "REGCAT.PRG", "FINHUB.PRG"}));
}

std::unique_ptr<ModuleMenuFixture> assetMenu() {
    auto menu = std::unique_ptr<ModuleMenuFixture>(
        new ModuleMenuFixture(ProgramId::Holdhub, runHoldhub, holdhub::assetMenuDescription(),
                              {"HOLDREC.PRG", "HOLDRPT.PRG", "FINHUB.PRG"}));
    menu->block.menuPositionKept = 1;  // as on the way back from a work program
    return menu;
}

TEST(ModuleMenus, EachEntryOfTheExitMenuLeavesTheModuleItsWay) {
    const std::function<void(ModuleMenuFixture&)> nothing = [](ModuleMenuFixture&) {};
    const std::function<void(ModuleMenuFixture&)> positionKept = [](ModuleMenuFixture& f) {
        f.block.menuPositionKept = 1;
    };
    const std::function<void(ModuleMenuFixture&)> aTool = [](ModuleMenuFixture& f) {
        f.installPrograms({"TOOL.EXE"});
    };
    const std::function<void(ModuleMenuFixture&)> systemDisk = [](ModuleMenuFixture& f) {
        f.drives.write('A', "HF1.EXE", "");
    };
    struct Case {
        const char* why;
        std::function<std::unique_ptr<ModuleMenuFixture>()> hub;
        std::function<void(ModuleMenuFixture&)> lay;
        const char* script;
        NextProgram next;
        bool toTheMainMenu;  // then FUNCTIONS' first entry is asked for, the position dropped
    };
    const Case cases[] = {
        {"REGHUB: return to the main menu", transactionMenu, positionKept,
         "{Right*3}{Enter}{Enter}", NextProgram::handOver("FINHUB.PRG"), true},
        {"HOLDHUB: return to the main menu", assetMenu, nothing, "{Right*3}{Enter}{Enter}",
         NextProgram::handOver("FINHUB.PRG"), true},
        {"REGHUB: another program", transactionMenu, aTool,
         "{Right*3}{Enter}{Down}{Enter}TOOL.EXE{Enter}{Enter}", NextProgram::run("TOOL.EXE"),
         false},
        {"HOLDHUB: another program", assetMenu, aTool,
         "{Right*3}{Enter}{Down}{Enter}TOOL.EXE{Enter}{Enter}", NextProgram::run("TOOL.EXE"),
         false},
        {"REGHUB: back to the system, Y", transactionMenu, systemDisk,
         "{Right*3}{Enter}{Down*2}{Enter}y", NextProgram::end(), false},
        // Any key but N and Esc is a yes.
        {"HOLDHUB: back to the system, any other key", assetMenu, systemDisk,
         "{Right*3}{Enter}{Down*2}{Enter}q", NextProgram::end(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::unique_ptr<ModuleMenuFixture> f = c.hub();
        c.lay(*f);
        f->console.type(c.script);
        EXPECT_EQ(f->program(f->context), c.next);
        if (c.toTheMainMenu) {
            EXPECT_EQ(f->block.handoverMenu, 2);
            EXPECT_EQ(f->block.handoverItem, 1);
            EXPECT_EQ(f->block.menuPositionKept, 0);
        }
    }
}

// Esc at the notice of a missing work program goes back to its menu on the bar.
TEST(ModuleMenus, EscAfterAMissingWorkProgramKeepsItsMenu) {
    struct Case {
        std::function<std::unique_ptr<ModuleMenuFixture>()> hub;
        const char* missing;
        const char* title;  // row 1 after it, where the hub names it
    };
    const Case cases[] = {
        {transactionMenu, "REGPRINT.PRG", " Transaction Entry "},
        {assetMenu, "HOLDRPT.PRG", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        std::unique_ptr<ModuleMenuFixture> f = c.hub();
        std::filesystem::remove(f->drives.directory('A') / c.missing);
        f->runUntilScriptEnds("{Right*2}{Enter}{Enter}{Esc}");
        EXPECT_EQ(f->highlightedMenu(), 3);
        if (c.title) EXPECT_EQ(f->console.text(1, 61, 19), c.title);
    }
}

}  // namespace
}  // namespace homefin
