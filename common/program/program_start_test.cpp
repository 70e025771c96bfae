/*
 * Checks the start-up steps by running startProgram with a body that does nothing, then reading
 * the block, state and console it leaves behind. The chain tests use small stand-alone functions
 * as programs and let runChain pass control between them over one shared block.
 */
#include "common/program/program_start.h"

#include <gtest/gtest.h>

#include "common/program/handover.h"
#include "common/program/program_chain.h"
#include "common/screen/messages.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

NextProgram noBody(ProgramContext&) { return NextProgram::end(); }

// A kept flag of 1 leaves menu 3 alone, while 0 and also 2 reset the menu to 1. The flag ends as 1
// in every case.
TEST(StartProgram, ModuleMenusStartOnTheirFirstMenuUnlessThePositionWasKept) {
    struct Case {
        int kept, menu;
        int expectedMenu;
    } cases[] = {{0, 3, 1}, {1, 3, 3}, {2, 4, 1}};
    for (const Case& c : cases) {
        ProgramFixture f(ProgramId::Reghub);
        f.block.menuPositionKept = static_cast<std::int16_t>(c.kept);
        f.block.handoverMenu = static_cast<std::int16_t>(c.menu);
        startProgram(f.context, noBody);
        EXPECT_EQ(f.block.handoverMenu, c.expectedMenu) << c.kept;
        EXPECT_EQ(f.block.menuPositionKept, 1);
        EXPECT_FALSE(f.console.cursor().visible);
    }
}

// A work program leaves the block's item at 3 and turns the dashes of the date into slashes.
// Attribute 31 in row 25 comes from the start-up fill.
TEST(StartProgram, WorkProgramsFormTheDisplayDateAndLeaveTheMenuPosition) {
    ProgramFixture f(ProgramId::Regadd);
    f.block.handoverText[handoverDate] = "12-31-99";
    f.block.menuPositionKept = 1;
    f.block.handoverMenu = 1;
    f.block.handoverItem = 3;
    startProgram(f.context, noBody);
    EXPECT_EQ(f.context.state.displayDate, "12/31/99");
    EXPECT_EQ(f.block.handoverItem, 3);
    EXPECT_EQ(f.console.attribute(25, 1), 31);
}

// startProgram records the adapter in the block, and the help line drawn afterwards takes
// attribute 112 in place of the 31 filled at start-up.
TEST(StartProgram, MonochromeAdapterMakesTheTransactionMenuMonochrome) {
    ProgramFixture f(ProgramId::Reghub);
    f.console.setMonochromeAdapter(true);
    startProgram(f.context, noBody);
    EXPECT_EQ(f.block.monochrome, 1);
    showHelpLine(f.context, help::kMenu);
    EXPECT_EQ(f.console.attribute(25, 1), 112);
}

NextProgram goToWork(ProgramContext& context) {
    context.block.handoverItem = 5;
    return NextProgram::handOver("regadd.prg");
}
NextProgram backToMenu(ProgramContext& context) { return returnToMenu(context); }
// Reads one key, so with an empty script it ends in KeyScriptEnded instead of returning.
NextProgram waitForever(ProgramContext& context) {
    context.console.readKey();
    return NextProgram::end();
}

// The item starts out other than 5, so the first REGHUB sets it to 5 and goes to REGADD, which
// returns to REGHUB. The second REGHUB finds the 5 in the shared block and names HOLDHUB.PRG,
// which is not in the map, so the chain stops with that hand-over as its last result.
TEST(ProgramChain, RunsProgramsOneAfterTheOtherOnOneBlock) {
    ProgramFixture f(ProgramId::Reghub);
    f.installPrograms({"REGHUB.PRG"});
    std::map<std::string, ChainedProgram> programs = {
        {"REGHUB.PRG", {ProgramId::Reghub, goToWork}},
        {"REGADD.PRG", {ProgramId::Regadd, backToMenu}},
    };
    // REGHUB -> REGADD -> REGHUB -> REGADD ... until a program is missing from the map.
    programs["REGHUB.PRG"].run = [](ProgramContext& c) {
        return c.block.handoverItem == 5 ? NextProgram::handOver("HOLDHUB.PRG") : goToWork(c);
    };
    ChainResult result =
        runChain(f.console, f.drives.drives(), f.block, f.settings, programs, "reghub.prg");
    EXPECT_EQ(result.visited, (std::vector<std::string>{"REGHUB.PRG", "REGADD.PRG", "REGHUB.PRG"}));
    EXPECT_EQ(result.last, NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_FALSE(result.scriptEnded);
}

// No keys are typed, so the first read ends the script; runChain must catch that and report it in
// its result.
TEST(ProgramChain, StopsCleanlyWhenTheScriptRunsDry) {
    ProgramFixture f;
    std::map<std::string, ChainedProgram> programs = {{"REGADD.PRG", {ProgramId::Regadd, waitForever}}};
    ChainResult result =
        runChain(f.console, f.drives.drives(), f.block, f.settings, programs, "REGADD.PRG");
    EXPECT_TRUE(result.scriptEnded);
}

}  // namespace
}  // namespace homefin
