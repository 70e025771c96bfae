/*
 * Tests the main program by typing key scripts into a simulated console and checking the screen,
 * the handover block and the program returned. A test sets handoverMenu to choose the menu the bar
 * opens on, prepares the drives and then runs the script through the fixture. Scripts that end
 * while the program still waits for a key leave its last screen to be examined; the others must
 * lead to a next program. Several tests run the program again on the same fixture, where the
 * block, the drives and the console carry over from the run before.
 */
#include "programs/finhub/finhub.h"

#include <gtest/gtest.h>

#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "platform/error_numbers.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using finhub::choiceTitle;
using testing::BeforeKeyConsole;
using testing::ProgramFixture;

const std::string kRule = std::string(1, '\xC4');

// Offers two ways to run a script. One expects the program to be still waiting when the keys run
// out, the other expects it to return.
struct FinhubFixture : ProgramFixture {
    FinhubFixture() : ProgramFixture(ProgramId::Finhub) {}
    void runUntilScriptEnds(const std::string& script) {
        console.type(script);
        // The exception is the only way out of the program's endless key loop here. The screen and
        // context stay as they were at that wait.
        EXPECT_THROW(runFinhub(context), KeyScriptEnded);
    }
    NextProgram run(const std::string& script) {
        console.type(script);
        NextProgram next = runFinhub(context);
        // A program that returned too early would leave keys unread, so the script must be used up
        // exactly.
        EXPECT_EQ(console.keysLeft(), 0u) << script;
        return next;
    }
    // Gives the one menu shown in reverse, 0 when there is none and -1 when there are several.
    // Once -1 is set it stays, as it counts as true in the test for a further match.
    int highlightedMenu() const {
        // These repeat the columns of mainMenus and must change along with them.
        const int columns[] = {5, 13, 26, 35};
        int found = 0;
        for (int menu = 1; menu <= 4; ++menu)
            if (console.attribute(2, columns[menu - 1]) == kReverse) found = found ? -1 : menu;
        return found;
    }
    // Titles end at column 79, so the caller gives the full length with both outer blanks: 14 for
    // " Main Program ".
    std::string rowOneTitle(int length) const { return console.text(1, 80 - length, length); }
};

// An empty script stops at the first key wait, which shows the state right after the start. The
// title row is checked at column 66, where the 14 characters of " Main Program " begin.
TEST(Finhub, StartsOnTheBlocksMenuAndClearsTheKeptPosition) {
    FinhubFixture f;
    f.block.handoverMenu = 2;
    f.block.menuPositionKept = 1;
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.highlightedMenu(), 2);
    EXPECT_EQ(f.block.menuPositionKept, 0);
    EXPECT_FALSE(f.context.state.errorBoxArmed);
    EXPECT_EQ(f.rowOneTitle(14), " Main Program ");
    EXPECT_EQ(f.console.attribute(1, 66), 224);
    EXPECT_EQ(f.console.text(1, 2, 4), kRule + kRule + kRule + kRule);
    EXPECT_EQ(f.console.text(2, 5, 36), " INIT    FUNCTIONS    PRINT    EXIT ");
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
}

TEST(Finhub, TheBarStopsAtItsLeftEnd) {
    FinhubFixture f;
    f.block.handoverMenu = 1;
    f.runUntilScriptEnds("{Left}");
    EXPECT_EQ(f.highlightedMenu(), 1);
}

TEST(Finhub, TheBarStopsAtItsRightEnd) {
    FinhubFixture f;
    f.block.handoverMenu = 1;
    // Three steps lead from menu 1 to menu 4, and the other three must have no effect.
    f.runUntilScriptEnds("{Right*6}");
    EXPECT_EQ(f.highlightedMenu(), 4);
}

// The PRINT menu has two entries on rows 4 and 5, so four Downs stop at the second. Each run opens
// the pull-down anew on its first entry, which is why three Ups leave row 4 highlighted. The last
// run compares the whole screen with the one taken before any menu was opened.
TEST(Finhub, PullDownLimitsAndEscPutTheScreenBack) {
    FinhubFixture f;
    f.block.handoverMenu = 3;
    f.runUntilScriptEnds("");
    // A copy is needed, since the later runs draw on the same console.
    Screen before = f.console.screen();
    f.runUntilScriptEnds("{Enter}{Down*4}");
    EXPECT_EQ(f.console.text(3, 26, 20), std::string(20, ' '));
    EXPECT_EQ(f.console.text(5, 26, 20), "  Balance Sheet     ");
    EXPECT_EQ(f.console.attribute(5, 27), kNormal);
    EXPECT_EQ(f.console.attribute(4, 27), kReverse);
    EXPECT_EQ(f.context.state.helpText, help::kPullDown);
    f.runUntilScriptEnds("{Enter}{Up*3}");
    EXPECT_EQ(f.console.attribute(4, 27), kNormal);
    f.runUntilScriptEnds("{Enter}{Down}{Esc}");
    EXPECT_EQ(f.console.screen(), before);
}

// The file is installed in upper case and started as "reghub.prg". The message still reads
// stand-by, which shows that no prompt replaced it.
TEST(Finhub, TransactionEntryStartsTheModuleWithoutAPrompt) {
    FinhubFixture f;
    f.installPrograms({"REGHUB.PRG"});
    f.block.handoverMenu = 2;
    EXPECT_EQ(f.run("{Enter}{Enter}"), NextProgram::handOver("reghub.prg"));
    EXPECT_EQ(f.block.handoverMenu, 2);
    EXPECT_EQ(f.block.handoverItem, 1);
    EXPECT_EQ(f.block.menuPositionKept, 0);
    EXPECT_EQ(f.context.state.message, kStandByMessage);
    EXPECT_EQ(f.rowOneTitle(19), " Transaction Entry ");
}

// With the drive empty the insert prompt appears, not the text about a program that is not
// installed. The flag is 0 because the prompt clears it before it waits.
TEST(Finhub, AWrongDiskAsksForProgramDiskTwo) {
    FinhubFixture f;
    f.drives.eject('A');
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Down*2}{Enter}");
    EXPECT_EQ(f.context.state.message, "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS THE ENTER KEY");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    EXPECT_EQ(f.rowOneTitle(20), " Assets/Liabilities ");
    EXPECT_EQ(f.context.state.errorFlag, 0);
}

TEST(Finhub, EscAtTheProgramDiskPromptGoesBackToTheBar) {
    FinhubFixture f;
    f.drives.eject('A');
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Down*2}{Enter}{Esc}");
    EXPECT_EQ(f.highlightedMenu(), 2);
    EXPECT_EQ(f.rowOneTitle(14), " Main Program ");
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
}

// An empty drive text leaves two blanks in a row after DRIVE.
TEST(Finhub, AnEmptyProgramDriveNamesNoLetterInTheDiskPrompt) {
    FinhubFixture f;
    f.block.handoverText[programDrive] = "";
    f.block.handoverMenu = 3;
    f.runUntilScriptEnds("{Enter}{Enter}");
    EXPECT_EQ(f.context.state.message, "INSERT PROGRAM DISK 3 IN DRIVE  AND PRESS THE ENTER KEY");
}

TEST(Finhub, TheFirstKnownErrorOnlyArmsTheBox) {
    FinhubFixture f;
    bool known = false;
    // The test has meaning only if the block lists this error as a known one, so that is made sure
    // of first.
    for (int k = 1; k <= 17; ++k) known = known || f.block.errorCode[k] == error::DiskNotReady;
    ASSERT_TRUE(known);
    f.drives.eject('A');
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Enter}");
    EXPECT_TRUE(f.console.tones().empty());
    EXPECT_TRUE(f.context.state.errorBoxArmed);
    EXPECT_EQ(f.context.state.message, "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS THE ENTER KEY");

    FinhubFixture g;  // the second failure shows the box and waits for its key
    g.drives.eject('A');
    g.block.handoverMenu = 2;
    // The x answers the disk prompt and counts as a retry, since only a key that leaves back gives
    // up. The second attempt then fails with the box armed.
    g.runUntilScriptEnds("{Enter}{Enter}x");
    EXPECT_EQ(g.console.tones().size(), 1u);
    EXPECT_EQ(g.console.text(12, 25, 1), "\xDA");
}

// In "xy" the x is ignored and the question keeps waiting for the y. The menu handed over depends
// on the program, 2 for bt.prg and 1 for bu.prg, while the item remains 2, the entry chosen.
TEST(Finhub, BudgetingAnswers) {
    struct Case {
        const char* answer;
        const char* program;
        int menu;
    } cases[] = {{"n", "bu.prg", 1}, {"N", "bu.prg", 1}, {"Y", "bt.prg", 2}, {"xy", "bt.prg", 2}};
    for (const Case& c : cases) {
        FinhubFixture f;
        f.installPrograms({"bt.prg", "bu.prg"});
        f.block.handoverMenu = 2;
        EXPECT_EQ(f.run(std::string("{Enter}{Down}{Enter}") + c.answer),
                  NextProgram::handOver(c.program))
            << c.answer;
        EXPECT_EQ(f.block.handoverMenu, c.menu) << c.answer;
        EXPECT_EQ(f.block.handoverItem, 2) << c.answer;
    }
}

TEST(Finhub, TheBudgetingQuestionIsAsked) {
    FinhubFixture f;
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Down}{Enter}");
    // The message line is row 2 from column 3, the row that otherwise holds the menu titles.
    EXPECT_EQ(f.console.text(2, 3, 43), " DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
}

// N starts BU.PRG, which is not installed here.
TEST(Finhub, NoToTheBudgetingQuestionNamesAMissingBudgetProgram) {
    FinhubFixture f;
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Down}{Enter}n");
    EXPECT_EQ(f.context.state.message,
              "BU.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    // The failed attempt leaves the 1 meant for bu.prg in place, because this start sets menu 2
    // only on Esc.
    EXPECT_EQ(f.block.handoverMenu, 1);
}

TEST(Finhub, EscAfterTheMissingBudgetProgramKeepsTheMenu) {
    FinhubFixture f;
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Down}{Enter}n{Esc}");
    // Esc at the prompt puts 2 in the block in place of the 1 set for bu.prg, so block and bar
    // agree again.
    EXPECT_EQ(f.block.handoverMenu, 2);
    EXPECT_EQ(f.highlightedMenu(), 2);
}

// init.prg is opened before the start is tried, and that open already fails here. The entry title
// has 33 characters, 31 for the label and a blank on each side.
TEST(Finhub, AMissingInitIsNamed) {
    FinhubFixture f;
    f.block.handoverMenu = 1;
    f.runUntilScriptEnds("{Enter}{Down*2}{Enter}");
    EXPECT_EQ(f.context.state.message,
              "INIT.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN");
    EXPECT_EQ(f.rowOneTitle(33), " Initialize Asset/Liability Disk ");
}

TEST(Finhub, AnInstalledInitIsStarted) {
    FinhubFixture f;
    f.installPrograms({"init.prg"});
    f.block.handoverMenu = 1;
    EXPECT_EQ(f.run("{Enter}{Down*2}{Enter}"), NextProgram::handOver("init.prg"));
    EXPECT_EQ(f.block.handoverMenu, 1);
    // All three disk entries start the same program with menu 1, so the item alone tells them
    // apart.
    EXPECT_EQ(f.block.handoverItem, 3);
}

// Covers a file that passes the opening check but fails the start itself. The user is asked for
// the disk, as the file is present and cannot be called not installed.
TEST(Finhub, InitThatCannotBeStartedAsksAgain) {
    FinhubFixture f;
    f.drives.write('A', "init.prg", "");  // there, but no program
    // Read permission lets the file be opened; the missing execute permission makes the start
    // fail.
    std::filesystem::permissions(
        f.drives.directory('A') / "init.prg",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    f.block.handoverMenu = 1;
    f.runUntilScriptEnds("{Enter}{Enter}");
    EXPECT_EQ(f.context.state.message, "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");
    EXPECT_EQ(f.block.handoverMenu, 2);  // as a failed start leaves it
    f.installPrograms({"init.prg"});
    // The failed start left 2 in the block, which would open the second run on FUNCTIONS.
    f.block.handoverMenu = 1;
    EXPECT_EQ(f.run("{Enter}{Enter}"), NextProgram::handOver("init.prg"));
}

// The first attempt fails and sets handoverMenu to 2. The retry must set it to 1 again before it
// hands over.
TEST(Finhub, ARetryStartsWithThePositionOfTheFirstAttempt) {
    FinhubFixture f;
    BeforeKeyConsole console;
    // The fixture's own context is tied to another console, so a second one is built over the same
    // drives, block and settings.
    ProgramContext context{ProgramId::Finhub, console, f.drives.drives(), f.block, f.settings};
    f.block.handoverMenu = 2;
    console.type("{Enter}{Down*3}{Enter}{Enter}");
    // Keys count from 0, so this runs before the sixth key, the Enter that answers the prompt.
    // Installing the program at that moment lets the retry succeed.
    console.beforeKey[5] = [&] {
        EXPECT_EQ(context.state.message,
                  "FP.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN");
        f.installPrograms({"fp.prg"});
    };
    EXPECT_EQ(runFinhub(context), NextProgram::handOver("fp.prg"));
    EXPECT_EQ(f.block.handoverMenu, 1);
    EXPECT_EQ(f.block.handoverItem, 4);
}

TEST(Finhub, InsertingProgramDiskOneEndsTheReturnToTheSystem) {
    FinhubFixture f;
    BeforeKeyConsole console;
    ProgramContext context{ProgramId::Finhub, console, f.drives.drives(), f.block, f.settings};
    f.block.handoverMenu = 4;
    console.type("{Enter}{Down}{Enter}Yx{Enter}");
    // Key 4 is the x. The marker file is put in while the prompt waits, so the retry finds it.
    console.beforeKey[4] = [&] {
        EXPECT_EQ(context.state.message,
                  "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");
        f.drives.write('A', "xc.prg", "");
    };
    EXPECT_EQ(runFinhub(context), NextProgram::end());
    // The Enter is left over, which shows that the x alone was enough to try again.
    EXPECT_EQ(console.keysLeft(), 1u);
}

TEST(Finhub, PrintMenuStartsTheOutsidePrograms) {
    for (const char* program : {"in.prg", "ba.prg"}) {
        FinhubFixture f;
        f.installPrograms({program});
        f.block.handoverMenu = 3;
        std::string script =
            std::string(program) == "in.prg" ? "{Enter}{Enter}" : "{Enter}{Down}{Enter}";
        EXPECT_EQ(f.run(script), NextProgram::handOver(program));
        // These starts set no other menu on failure or Esc, and the programs receive 3, the menu
        // they were chosen from.
        EXPECT_EQ(f.block.handoverMenu, 3);
    }
}

TEST(Finhub, NoEscOrAnyOtherKeyStaysInTheSuite) {
    for (const char* answer : {"N", "{Esc}", "x"}) {
        FinhubFixture f;
        // With the marker file in place the disk check would succeed, so the answer alone keeps
        // the program running.
        f.drives.write('A', "xc.prg", "");
        f.block.handoverMenu = 4;
        f.runUntilScriptEnds(std::string("{Enter}{Down}{Enter}") + answer);
        EXPECT_EQ(f.highlightedMenu(), 4) << answer;
        EXPECT_EQ(f.rowOneTitle(14), " Main Program ") << answer;
    }
}

TEST(Finhub, YesReturnsToTheOperatingSystem) {
    FinhubFixture f;
    f.drives.write('A', "xc.prg", "");
    f.block.handoverMenu = 4;
    EXPECT_EQ(f.run("{Enter}{Down}{Enter}y"), NextProgram::end());
    // The question is still the last message, so no disk prompt came between. The lower-case y
    // counts as Y.
    EXPECT_EQ(f.context.state.message, "DO YOU WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)");
}

// Program disk 1 is not in: the prompt, then Esc.
TEST(Finhub, WithoutProgramDiskOneTheReturnAsksForItAndEscGoesBack) {
    FinhubFixture f;
    f.block.handoverMenu = 4;
    f.runUntilScriptEnds("{Enter}{Down}{Enter}Y");
    EXPECT_EQ(f.context.state.message, "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");
    // The block still holds menu 4 from the first run, so the same keys lead to the same entry.
    f.runUntilScriptEnds("{Enter}{Down}{Enter}Y{Esc}");
    EXPECT_EQ(f.highlightedMenu(), 4);
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
}

TEST(Finhub, LoadAnotherProgramStartsIt) {
    FinhubFixture f;
    f.installPrograms({"TOOL.EXE"});
    f.block.handoverMenu = 4;
    // The loader reads both Enters after the name, as run accepts no key left over. The result is
    // a plain run, not a hand-over with the block.
    EXPECT_EQ(f.run("{Enter}{Enter}TOOL.EXE{Enter}{Enter}"), NextProgram::run("TOOL.EXE"));
}

TEST(Finhub, ViewDirectoryListsDriveAAndAKeyClearsIt) {
    FinhubFixture f;
    f.installPrograms({"TOOL.EXE"});
    f.block.handoverMenu = 1;
    f.runUntilScriptEnds("{Enter}{Down*3}{Enter}a");
    EXPECT_EQ(f.console.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE A");
    EXPECT_EQ(f.console.row(6).substr(0, 8), "TOOL.EXE");
    // The added blank is the key that ends the listing. Row 6 is then empty and the bar is back on
    // INIT.
    f.runUntilScriptEnds("{Enter}{Down*3}{Enter}a ");
    EXPECT_EQ(f.console.row(6), std::string(80, ' '));
    EXPECT_EQ(f.highlightedMenu(), 1);
}

// drawMainTitle passes its yellow colours whatever the display, so the change to normal and
// reverse happens below it.
TEST(Finhub, MonochromeRowOneAndAHiddenCursor) {
    FinhubFixture f;
    f.block.monochrome = 1;
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.console.attribute(1, 2), kNormal);
    EXPECT_EQ(f.console.attribute(1, 66), kReverse);
    EXPECT_FALSE(f.console.cursor().visible);
}

// F8 works from the bar as a hot key. After Esc the screen must equal the copy taken before, and
// the bar must still stand on PRINT.
TEST(Finhub, MemoPadAsksForAFinancialPlannerDataDisk) {
    FinhubFixture f;
    f.block.handoverMenu = 3;
    f.runUntilScriptEnds("");
    Screen bar = f.console.screen();
    f.drives.eject('B');
    f.runUntilScriptEnds("{F8}");
    EXPECT_EQ(f.context.state.message,
              "INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
    f.runUntilScriptEnds("{F8}{Esc}");  // Esc leaves the memo pad
    EXPECT_EQ(f.console.screen(), bar);
    EXPECT_EQ(f.highlightedMenu(), 3);
}

// The first entry is cut at its double blank. The second has none, as the longest entry of a menu
// has not, and passes unchanged.
TEST(Finhub, ChoiceTitleIsTheEntryTextUpToItsDoubleBlank) {
    EXPECT_EQ(choiceTitle(" Transaction Entry   "), " Transaction Entry ");
    EXPECT_EQ(choiceTitle(" Assets/Liabilities "), " Assets/Liabilities ");
}

}  // namespace
}  // namespace homefin
