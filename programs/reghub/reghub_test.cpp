/*
 * Drives the transaction menu with scripted keys and checks where it ends: the program handed over
 * to, the menu position kept in the shared block, and the texts on the screen. Each test builds
 * its own fixture and sets the block as a previous program would have left it. It then either runs
 * runReghub to a hand-over, or lets the script run out and looks at the state the menu is in at
 * that moment.
 */
#include "programs/reghub/reghub.h"

#include <gtest/gtest.h>

#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "tests/support/module_menu_fixture.h"

namespace homefin {
namespace {

struct ReghubFixture : testing::ModuleMenuFixture {
    // The names are the programs found on drive A. Tests that need one missing delete it from that
    // directory before running.
    ReghubFixture()
        : ModuleMenuFixture(ProgramId::Reghub, runReghub, reghub::transactionMenuDescription(),
                            {"REGACCT.PRG", "REGADD.PRG", "REGFIND.PRG", "REGBAL.PRG",
                             "REGAUTO.PRG", "REGPRINT.PRG", "REGCAT.PRG", "FINHUB.PRG"}) {}
};

// Menu 2 is left in the block, but with menuPositionKept at 0 it is ignored and the highlight
// starts on menu 1. The flag is 1 afterwards.
TEST(Reghub, ArrivingFromTheMainProgramOpensOnTheFirstMenu) {
    ReghubFixture f;
    f.block.handoverMenu = 2;
    f.block.handoverItem = 1;
    f.block.menuPositionKept = 0;
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.highlightedMenu(), 1);
    EXPECT_EQ(f.block.menuPositionKept, 1);
    EXPECT_EQ(f.console.text(1, 61, 19), " Transaction Entry ");
    EXPECT_EQ(f.console.text(2, 3, 46), "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT");
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
    EXPECT_FALSE(f.console.cursor().visible);
}

// With menuPositionKept at 1 the menu number in the block is used instead.
TEST(Reghub, ReturningFromAWorkProgramReopensItsMenu) {
    for (int menu : {1, 2, 3}) {
        ReghubFixture f;
        f.block.handoverMenu = static_cast<std::int16_t>(menu);
        f.block.handoverItem = 2;
        f.block.menuPositionKept = 1;
        f.runUntilScriptEnds("");
        EXPECT_EQ(f.highlightedMenu(), menu);
    }
}

// In a script the first Enter opens the menu and the last one chooses, so {Down*2} between them
// reaches item 3. The closing "l" of the REGCAT case answers the scope question. View Directory is
// absent because it starts no program.
TEST(Reghub, EveryEntryStartsItsProgram) {
    struct Case {
        const char* script;
        int menu, item;
        const char* program;
    } cases[] = {
        {"{Enter}{Enter}", 1, 1, "REGADD.PRG"},
        {"{Enter}{Down}{Enter}", 1, 2, "REGBAL.PRG"},
        {"{Enter}{Down*2}{Enter}", 1, 3, "REGBAL.PRG"},
        {"{Enter}{Down*3}{Enter}", 1, 4, "REGBAL.PRG"},
        {"{Enter}{Down*4}{Enter}", 1, 5, "REGAUTO.PRG"},
        {"{Right}{Enter}{Enter}", 2, 1, "REGACCT.PRG"},
        {"{Right}{Enter}{Down}{Enter}", 2, 2, "REGFIND.PRG"},
        {"{Right}{Enter}{Down*2}{Enter}", 2, 3, "REGFIND.PRG"},
        {"{Right*2}{Enter}{Enter}", 3, 1, "REGPRINT.PRG"},
        {"{Right*2}{Enter}{Down}{Enter}l", 3, 2, "REGCAT.PRG"},
        {"{Right*2}{Enter}{Down*2}{Enter}", 3, 3, "REGPRINT.PRG"},
    };
    for (const Case& c : cases) {
        ReghubFixture f;
        f.block.menuPositionKept = 0;
        f.console.type(c.script);
        EXPECT_EQ(runReghub(f.context), NextProgram::handOver(c.program)) << c.script;
        EXPECT_EQ(f.block.handoverMenu, c.menu) << c.script;
        EXPECT_EQ(f.block.handoverItem, c.item) << c.script;
        EXPECT_EQ(f.block.menuPositionKept, 1) << c.script;
        // No key left over shows that the hand-over came at the end of the script and not earlier.
        EXPECT_EQ(f.console.keysLeft(), 0u) << c.script;
    }
}

// Without FINHUB.PRG the return cannot take place, and Esc gives it up with menu 4, item 1 still
// stored.
TEST(Reghub, AbandonedReturnToMainMenuStaysOnExit) {
    ReghubFixture f;
    std::filesystem::remove(f.drives.directory('A') / "FINHUB.PRG");
    f.runUntilScriptEnds("{Right*3}{Enter}{Enter}{Esc}");
    EXPECT_EQ(f.block.handoverMenu, 4);
    EXPECT_EQ(f.block.handoverItem, 1);
    EXPECT_EQ(f.block.menuPositionKept, 1);
    EXPECT_EQ(f.highlightedMenu(), 4);
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
}

TEST(Reghub, AMissingWorkProgramIsNamed) {
    ReghubFixture f;
    std::filesystem::remove(f.drives.directory('A') / "REGPRINT.PRG");
    f.runUntilScriptEnds("{Right*2}{Enter}{Enter}");
    EXPECT_EQ(f.context.state.message,
              "REGPRINT.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN");
}

// X and 1 are passed over, and the lower-case "a" replaces the stored "L" with "A".
TEST(Reghub, TheScopeQuestionTakesOnlyItsAnswers) {
    ReghubFixture f;
    f.block.handoverText[searchScope] = "L";
    f.console.type("{Right*2}{Enter}{Down}{Enter}X1a");
    EXPECT_EQ(runReghub(f.context), NextProgram::handOver("REGCAT.PRG"));
    EXPECT_EQ(f.block.handoverText[searchScope], "A");
}

// The bar text as message shows that Esc led back to the menu and not on to REGCAT.
TEST(Reghub, EscAtTheScopeQuestionKeepsTheLastSearch) {
    ReghubFixture f;
    f.block.handoverText[searchScope] = "L";
    f.runUntilScriptEnds("{Right*2}{Enter}{Down}{Enter}{Esc}");
    EXPECT_EQ(f.block.handoverText[searchScope], "L");
    EXPECT_EQ(f.highlightedMenu(), 3);
    EXPECT_EQ(f.context.state.message, "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT");
}

TEST(Reghub, ScopeQuestionWording) {
    ReghubFixture f;
    f.runUntilScriptEnds("{Right*2}{Enter}{Down}{Enter}");
    EXPECT_EQ(f.context.state.message, "ALL OR LAST SEARCH?(A/L)");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    // The title of 20 characters fills columns 60 to 79, with the frame's corner in column 80.
    EXPECT_EQ(f.console.text(1, 60, 21), " Report By Category \xBF");
}

// Five Downs reach item 6, the entry that runs in place; "a" names the drive and Esc closes the
// listing.
TEST(Reghub, ViewDirectoryThenBackToTheBar) {
    ReghubFixture f;
    f.runUntilScriptEnds("{Enter}{Down*5}{Enter}a{Esc}");
    EXPECT_EQ(f.console.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE A");
    EXPECT_EQ(f.console.row(6).substr(0, 10), "FINHUB.PRG");
    EXPECT_EQ(f.highlightedMenu(), 1);
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
}

TEST(Reghub, MemoPadAsksForTheTransactionDataDisk) {
    ReghubFixture f;
    f.drives.eject('B');
    f.runUntilScriptEnds("{F8}x");  // x closes the error box
    EXPECT_EQ(f.context.state.message,
              "INSERT YOUR TRANSACTION DATA DISK INTO DRIVE B AND PRESS ANY KEY TO CONTINUE");
}

TEST(Reghub, AMonochromeAdapterSetsMonochrome) {
    ReghubFixture f;
    f.console.setMonochromeAdapter(true);
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.block.monochrome, 1);
    EXPECT_EQ(f.console.attribute(1, 61), kReverse);
}

}  // namespace
}  // namespace homefin
