/*
 * Scripted keys drive runHoldhub on a memory console with temporary drives, and the tests check
 * the returned program, the handover block and the screen text. The fixture starts as if a work
 * program had just handed back, so tests of the first arrival set menuPositionKept to 0
 * themselves. Paths that stay in the menu use runUntilScriptEnds; those that end in a handover
 * call runHoldhub directly and compare its result.
 */
#include "programs/holdhub/holdhub.h"

#include <gtest/gtest.h>

#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "tests/support/module_menu_fixture.h"

namespace homefin {
namespace {

struct HoldhubFixture : testing::ModuleMenuFixture {
    HoldhubFixture()
        : ModuleMenuFixture(ProgramId::Holdhub, runHoldhub, holdhub::assetMenuDescription(),
                            {"HOLDREC.PRG", "HOLDRPT.PRG", "FINHUB.PRG"}) {
        block.menuPositionKept = 1;
    }
};

TEST(Holdhub, ArrivingFromTheMainProgramOffersTheUpdate) {
    HoldhubFixture f;
    f.block.menuPositionKept = 0;
    f.block.handoverMenu = 2;
    // With no keys typed the run stops at the question, so the title and menuPositionKept checked
    // below must already be set before it is answered.
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.context.state.message, "WANT TO UPDATE CURRENT AMOUNTS?(Y/N)");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    EXPECT_EQ(f.console.text(1, 60, 20), " Assets/Liabilities ");
    EXPECT_EQ(f.block.menuPositionKept, 1);
}

TEST(Holdhub, YesToTheUpdateQuestionHandsOverToTheUpdateAtOnce) {
    HoldhubFixture f;
    f.block.menuPositionKept = 0;
    // The x is no answer and is passed over; the y alone then starts the update, with no Enter
    // needed.
    f.console.type("xy");
    EXPECT_EQ(runHoldhub(f.context), NextProgram::handOver("HOLDRPT.PRG"));
    EXPECT_EQ(f.block.handoverMenu, 1);
    EXPECT_EQ(f.block.handoverItem, 2);
    // The label on the screen shows that the choice was drawn before the handover.
    EXPECT_EQ(f.console.text(1, 51, 29), " Update Asset & Liab Records ");
}

TEST(Holdhub, NoOrEscAtTheUpdateQuestionShowsTheBarOnFunctions) {
    for (const char* answer : {"n", "{Esc}"}) {
        HoldhubFixture g;
        g.block.menuPositionKept = 0;
        // Menu 3 is a leftover that the arrival must replace with 1.
        g.block.handoverMenu = 3;
        g.runUntilScriptEnds(answer);
        EXPECT_EQ(g.highlightedMenu(), 1) << answer;
        EXPECT_EQ(g.context.state.message, "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT");
        EXPECT_EQ(g.context.state.helpText,
                  help::kLeftRightHint + " SELECT  <Enter> PULL-DOWN MENU");
    }
}

TEST(Holdhub, ReturningFromAWorkProgramReopensItsMenuWithoutTheQuestion) {
    for (int menu : {1, 2, 3}) {
        HoldhubFixture f;
        // No question comes up here, so handoverMenu alone picks the highlighted menu.
        f.block.handoverMenu = static_cast<std::int16_t>(menu);
        f.runUntilScriptEnds("");
        EXPECT_EQ(f.highlightedMenu(), menu);
        EXPECT_EQ(f.context.state.message, "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT");
    }
}

// HOLDREC.PRG stands behind four entries and HOLDRPT.PRG behind two, so the program name alone
// would not show a wrong pick; menu and item are compared too. Items count from 1: two steps down
// from the first entry give item 3.
TEST(Holdhub, EveryEntryStartsItsProgram) {
    struct Case {
        const char* script;
        int menu, item;
        const char* program;
    } cases[] = {
        {"{Enter}{Enter}", 1, 1, "HOLDREC.PRG"},
        {"{Enter}{Down}{Enter}", 1, 2, "HOLDRPT.PRG"},
        {"{Right}{Enter}{Enter}", 2, 1, "HOLDREC.PRG"},
        {"{Right}{Enter}{Down}{Enter}", 2, 2, "HOLDREC.PRG"},
        {"{Right}{Enter}{Down*2}{Enter}", 2, 3, "HOLDREC.PRG"},
        {"{Right*2}{Enter}{Enter}", 3, 1, "HOLDRPT.PRG"},
    };
    for (const Case& c : cases) {
        HoldhubFixture f;
        f.console.type(c.script);
        EXPECT_EQ(runHoldhub(f.context), NextProgram::handOver(c.program)) << c.script;
        EXPECT_EQ(f.block.handoverMenu, c.menu) << c.script;
        EXPECT_EQ(f.block.handoverItem, c.item) << c.script;
        EXPECT_EQ(f.block.menuPositionKept, 1) << c.script;
    }
}

TEST(Holdhub, APullDownMenuShowsItsHelp) {
    HoldhubFixture f;
    f.runUntilScriptEnds("{Right*2}{Enter}");
    EXPECT_EQ(f.context.state.helpText,
              "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <Enter> ENTER SELECTION");
}

TEST(Holdhub, AnEmptyProgramDriveAsksForProgramDiskTwo) {
    HoldhubFixture f;
    f.drives.eject('A');
    f.runUntilScriptEnds("{Right*2}{Enter}{Enter}x");  // x closes the error box
    EXPECT_EQ(f.context.state.message,
              "INSERT PROGRAM DISK 2 INTO DRIVE A AND PRESS THE ENTER KEY");
}

TEST(Holdhub, ViewDirectoryThenBackToTheBar) {
    HoldhubFixture f;
    // Three steps down from the first entry reach the fourth, View Directory; the a names the
    // drive and Esc leads back to the bar.
    f.runUntilScriptEnds("{Enter}{Down*3}{Enter}a{Esc}");
    EXPECT_EQ(f.console.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE A");
    EXPECT_EQ(f.highlightedMenu(), 1);
}

TEST(Holdhub, MemoPadAsksForTheAssetDataDisk) {
    HoldhubFixture f;
    f.drives.eject('B');
    f.runUntilScriptEnds("{F8}x");  // x closes the error box
    EXPECT_EQ(f.context.state.message,
              "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
}

}  // namespace
}  // namespace homefin
