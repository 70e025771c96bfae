/*
 * Drives the menu bar with typed key scripts and checks the block's menu and item, the help text,
 * and the characters and attributes on the console. MenuFixture prepares the frame, a filled work
 * area and the bar's home state, so that a panel which fails to put back what it covered is
 * noticed. menuLoop waits for keys until an entry is chosen or the program is asked to end, so a
 * test that stops midway lets its script run out and expects KeyScriptEnded. The block and the
 * screen keep their state between runs on one fixture.
 */
#include "common/widgets/menu_bar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/screen/colours.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// The columns must agree with the bar text, which is shown from screen column 3. SEARCH/MODIFY has
// bar column 16, so its title starts at column 18, and the title's leading blank puts the word
// itself at column 19, index 16 of the bar text.
MenuDescription transactionMenus() {
    return {{{3,
              " FUNCTIONS ",
              {"Add Records", "Analyze Transactions", "Monthly Reconciliation", "Balance Forward",
               "Automatic Transactions", "View Directory"}},
             {16, " SEARCH/MODIFY ", {"General Information", "Transaction Search", "Last Search"}},
             {33, " PRINT ", {"Transaction Report", "Report By Category", "Write Checks"}},
             {42, " EXIT ", {"Return to Main Menu", "Load Another Program", "Return to System"}}},
            "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT",
            " Transaction Entry ",
            {}};
}

struct MenuFixture : ProgramFixture {
    // The frame is drawn before showMenuHome, which writes the title again on the frame's top
    // border.
    MenuFixture() : ProgramFixture(ProgramId::Reghub), bar(buildMenus(transactionMenus())) {
        drawTitleFrame(context, bar.programTitle);
        // Each row gets its own number, so a row restored to the wrong place would show.
        for (int row = 4; row <= 12; ++row)
            printAt(context, "work area text of row " + std::to_string(row), row, 2, 31);
        showMenuHome(context, bar);
    }
    // Runs the menu loop until the script is used up.
    void runUntilScriptEnds(const std::string& script) {
        console.type(script);
        // The exception leaves the block and the screen as the last key made them. A script that
        // completes a choice makes menuLoop return and fails this check.
        EXPECT_THROW((void)menuLoop(context, bar), KeyScriptEnded);
    }
    // Takes the menu number counted from 1, as the block holds it.
    std::uint8_t titleAttribute(int menu) const {
        return console.attribute(2, bar.menus[menu - 1].titleColumn);
    }
    MenuBar bar;
};

TEST(BuildMenus, TablesFromTheDescription) {
    MenuBar bar = buildMenus(transactionMenus());
    ASSERT_EQ(bar.menuCount(), 4);
    const MenuTable& search = bar.menus[1];
    // Bar column 16 plus 2 is 18. "General Information" is the longest text with 19 characters, so
    // entries take 21 and the panel 23.
    EXPECT_EQ(search.titleColumn, 18);
    EXPECT_EQ(search.entryWidth, 19);
    EXPECT_EQ(search.entries[2], " Last Search         ");
    EXPECT_EQ(search.entries[2].size(), 21u);
    EXPECT_EQ(search.panelWidth(), 23);
    // The bar text's words stand under the titles.
    EXPECT_EQ(bar.barText.substr(16, 13), "SEARCH/MODIFY");
}

TEST(BuildMenus, RefusesDescriptionsOutsideTheLimits) {
    // Each case starts from a fresh valid description and breaks one limit.
    MenuDescription none = transactionMenus();
    none.menus.clear();
    EXPECT_THROW(buildMenus(none), std::invalid_argument);
    MenuDescription tooMany = transactionMenus();
    // The first menu already holds six entries, the most allowed.
    tooMany.menus[0].entries.push_back("Seventh");
    EXPECT_THROW(buildMenus(tooMany), std::invalid_argument);
    MenuDescription offScreen = transactionMenus();
    // The title moves to column 72, and a panel 24 wide would end at column 95.
    offScreen.menus[3].column = 70;
    EXPECT_THROW(buildMenus(offScreen), std::invalid_argument);
}

TEST(MenuLoop, LeftOnTheFirstAndRightOnTheLastMenuChangeNothing) {
    MenuFixture f;
    f.block.handoverMenu = 1;
    f.runUntilScriptEnds("{Left}");
    EXPECT_EQ(f.block.handoverMenu, 1);
    EXPECT_EQ(f.titleAttribute(1), kReverse);
    EXPECT_EQ(f.console.text(2, 3, 46), f.bar.barText);

    // This run enters the loop again on menu 1, taken from the block, and three steps reach menu
    // 4.
    f.runUntilScriptEnds("{Right*3}");
    Screen atLast = f.console.screen();
    EXPECT_EQ(f.block.handoverMenu, 4);
    EXPECT_EQ(f.titleAttribute(1), kNormal);
    EXPECT_EQ(f.titleAttribute(4), kReverse);
    f.runUntilScriptEnds("{Right}");
    EXPECT_EQ(f.block.handoverMenu, 4);
    // Comparing whole screens also catches a title left in the wrong attribute by the ignored key.
    EXPECT_EQ(f.console.screen(), atLast);
}

TEST(MenuLoop, StartsOnTheBlocksMenuAndHoldsItToTheBar) {
    MenuFixture f;
    f.block.handoverMenu = 3;
    // With no keys to read, the loop does its opening steps alone: it holds the menu number to the
    // bar and highlights the title.
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.titleAttribute(3), kReverse);
    EXPECT_EQ(f.titleAttribute(1), kNormal);
    f.block.handoverMenu = 9;  // from a damaged block
    f.runUntilScriptEnds("");
    EXPECT_EQ(f.block.handoverMenu, 4);
}

TEST(MenuLoop, PullDownPanelLayout) {
    MenuFixture f;
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}");
    const MenuTable& menu = f.bar.menus[1];
    EXPECT_EQ(f.context.state.helpText, help::kPullDown);
    // Row 3 is the panel's blank top line, drawn over the bottom of the title frame.
    EXPECT_EQ(f.console.text(3, 18, 23), std::string(23, ' '));
    EXPECT_EQ(f.console.text(4, 18, 23), "  General Information  ");
    EXPECT_EQ(f.console.text(6, 18, 23), "  Last Search          ");
    EXPECT_EQ(f.console.text(7, 18, 23), std::string(23, ' '));
    EXPECT_EQ(f.console.attribute(3, 18), kReverse);
    EXPECT_EQ(f.console.attribute(4, 18), kReverse);  // the blank in front of the entry
    EXPECT_EQ(f.console.attribute(4, 19), kNormal);   // entry 1 is the current one
    // The highlight is 21 cells wide, columns 19 to 39, so column 40, the panel's right edge,
    // stays in reverse.
    EXPECT_EQ(f.console.attribute(4, 19 + menu.entryWidth + 1), kNormal);
    EXPECT_EQ(f.console.attribute(4, 18 + 22), kReverse);
    EXPECT_EQ(f.console.attribute(5, 19), kReverse);
    EXPECT_EQ(f.console.text(8, 2, 22), "work area text of row ");  // below the panel
}

TEST(MenuLoop, UpAndDownStopAtTheEnds) {
    MenuFixture f;
    f.block.handoverMenu = 2;
    f.runUntilScriptEnds("{Enter}{Up}");
    EXPECT_EQ(f.block.handoverItem, 1);
    EXPECT_EQ(f.console.attribute(4, 19), kNormal);

    // A second fixture is needed because the script of the first ended inside pullDown, with its
    // panel still on the screen.
    MenuFixture g;
    g.block.handoverMenu = 2;
    // Two steps reach entry 3 and the other three are ignored. Entries 1 and 2 must be back in
    // reverse, which shows that each step cleared the highlight it left.
    g.runUntilScriptEnds("{Enter}{Down*5}");
    EXPECT_EQ(g.block.handoverItem, 3);
    EXPECT_EQ(g.console.attribute(6, 19), kNormal);
    EXPECT_EQ(g.console.attribute(5, 19), kReverse);
    EXPECT_EQ(g.console.attribute(4, 19), kReverse);
}

TEST(MenuLoop, ChoosingSetsTheMenuPosition) {
    struct Case {
        const char* script;
        int menu, item;
    } cases[] = {
        {"{Enter}{Enter}", 1, 1},
        {"{Enter}{Down*2}{Enter}", 1, 3},
        {"{Right}{Enter}{Down*9}{Enter}", 2, 3},
        {"{Right*9}{Left}{Enter}{Down}{Up}{Down}{Enter}", 3, 2},
        {"{Enter}{Down*3}{Esc}{Right}{Enter}{Enter}", 2, 1},  // a pull-down opens on entry 1
        {"x{F1}{Enter}y{Enter}", 1, 1},                       // other keys are ignored
    };
    // The repeat counts overshoot on purpose: nine times Right stops on menu 4, so one Left gives
    // menu 3, and Down, Up, Down then ends on entry 2.
    for (const Case& c : cases) {
        MenuFixture f;
        f.console.type(c.script);
        EXPECT_TRUE(menuLoop(f.context, f.bar));
        EXPECT_EQ(f.block.handoverMenu, c.menu) << c.script;
        EXPECT_EQ(f.block.handoverItem, c.item) << c.script;
        // No keys left means that the loop did not return on an earlier Enter.
        EXPECT_EQ(f.console.keysLeft(), 0u) << c.script;
    }
}

TEST(MenuLoop, EscAndChoosingRestoreTheScreenUnderThePanel) {
    for (const char* close : {"{Esc}", "{Enter}"}) {
        MenuFixture f;
        f.block.handoverMenu = 1;
        // The empty run draws the bar with its highlighted title first, so the comparison below
        // sees nothing but the effect of the panel.
        f.runUntilScriptEnds("");
        Screen before = f.console.screen();
        f.console.type(std::string("{Enter}{Down*4}") + close);
        // Esc goes back to the bar, which asks for another key and finds the script at its end;
        // Enter makes the loop return instead.
        if (std::string(close) == "{Esc}") {
            EXPECT_THROW((void)menuLoop(f.context, f.bar), KeyScriptEnded);
            EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
        } else {
            EXPECT_TRUE(menuLoop(f.context, f.bar));
            // Four steps down from entry 1 give entry 5.
            EXPECT_EQ(f.block.handoverItem, 5);
        }
        EXPECT_EQ(f.block.handoverMenu, 1) << close;
        // The help line is left out of the comparison, because a choice leaves the pull-down's
        // help in place.
        for (int row = 1; row <= 24; ++row)
            for (int column = 1; column <= 80; ++column)
                ASSERT_EQ(f.console.screen().at(row, column), before.at(row, column))
                    << close << " row " << row << " column " << column;
    }
}

// Keeps the screen as it is at every animation pause.
struct PauseRecordingConsole : MemoryConsole {
    std::vector<Screen> atPause;
    // Records without waiting, so the number of screens is the number of pauses.
    void pause(int) override { atPause.push_back(screen()); }
};

TEST(MenuLoop, TheChosenEntryBlinksAndThePanelRollsUp) {
    testing::BasicProgramFixture<PauseRecordingConsole> f(ProgramId::Reghub);
    MenuBar bar = buildMenus(transactionMenus());
    drawTitleFrame(f.context, bar.programTitle);
    showMenuHome(f.context, bar);
    f.block.handoverMenu = 2;
    // This first run also draws the bar, so the screen saved after it is the one the panel will
    // open over.
    f.console.type("{Esc}");  // Esc on the bar does nothing
    EXPECT_THROW((void)menuLoop(f.context, bar), KeyScriptEnded);
    Screen before = f.console.screen();

    // SEARCH/MODIFY: entry 2 at row 5 from column 19; the panel covers rows 3 to 7.
    f.console.type("{Enter}{Down}{Enter}");
    EXPECT_TRUE(menuLoop(f.context, bar));
    const std::vector<Screen>& shots = f.console.atPause;
    // Eight blink steps, then one pause for each of the panel's five rows.
    ASSERT_EQ(shots.size(), 8u + 5u);
    for (int step = 0; step < 8; ++step) {
        std::uint8_t expected = step % 2 == 0 ? kNormal : kReverse;
        // Columns 19 and 38 both lie inside the highlight, so the blink is checked near both of
        // its ends.
        EXPECT_EQ(shots[step].at(5, 19).attribute, expected) << "blink " << step;
        EXPECT_EQ(shots[step].at(5, 38).attribute, expected) << "blink " << step;
    }
    for (int step = 0; step < 5; ++step) {
        const Screen& shot = shots[8 + step];
        // Each pause comes after a row was put back: the first picture has row 7 restored, the
        // second rows 6 and 7, the fifth all of rows 3 to 7. Rows above the restored one must
        // still differ from the earlier screen, so a panel that vanished at once would fail.
        int restored = 7 - step;  // the bottom row comes back first
        for (int row = 3; row <= 7; ++row)
            EXPECT_EQ(
                shot.at(row, 18) == before.at(row, 18) && shot.at(row, 40) == before.at(row, 40),
                row >= restored)
                << "roll-up " << step << " row " << row;
    }
    for (int row = 1; row <= 24; ++row)  // the help line is still the pull-down's
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(f.console.screen().at(row, column), before.at(row, column))
                << "row " << row << " column " << column;

    // Cleared so that the five pauses counted below come from the roll-up after Esc alone.
    f.console.atPause.clear();
    f.console.type("{Enter}{Esc}");  // Esc rolls up without a blink
    EXPECT_THROW((void)menuLoop(f.context, bar), KeyScriptEnded);
    EXPECT_EQ(f.console.atPause.size(), 5u);
    // Here the whole screen can be compared, help line included, since Esc brings back the bar's
    // help.
    EXPECT_EQ(f.console.screen(), before);
}

TEST(MenuLoop, TheCalculatorOverTheBarLeavesTheMenuAsItWas) {
    MenuFixture f;
    f.runUntilScriptEnds("{Right}");
    Screen before = f.console.screen();
    // menuLoop has no branch for F7, so the key has to be dealt with inside getAnswerKey. The run
    // starts again on menu 2 from the block and must end with the same screen.
    f.runUntilScriptEnds("{F7}{Esc}");
    EXPECT_EQ(f.console.screen(), before);
    EXPECT_EQ(f.block.handoverMenu, 2);
}

TEST(TitleFrame, ChoiceAndTitleOnTheTopBorder) {
    MenuFixture f;
    // The title has 19 characters, so it starts at column 61, and column 60 before it still
    // belongs to the line.
    EXPECT_EQ(f.console.text(1, 61, 19), " Transaction Entry ");
    EXPECT_EQ(f.console.attribute(1, 61), 224);
    EXPECT_EQ(f.console.attribute(1, 60), 14);
    EXPECT_EQ(f.console.text(1, 80, 1), "\xBF");
    EXPECT_EQ(f.console.text(3, 1, 1), "\xC0");
    EXPECT_EQ(f.console.text(2, 80, 1), "\xB3");

    f.block.handoverMenu = 1;
    f.block.handoverItem = 3;
    showChoice(f.context, f.bar);
    // With its two blanks the text has 24 characters and starts at column 56; the 9 line cells
    // before it take columns 47 to 55.
    EXPECT_EQ(f.console.text(1, 56, 24), " Monthly Reconciliation ");
    EXPECT_EQ(f.console.text(1, 47, 9), std::string(9, '\xC4'));

    f.block.handoverMenu = 3;
    f.block.handoverItem = 3;
    showChoice(f.context, f.bar);
    EXPECT_EQ(f.console.text(1, 66, 14), " Write Checks ");
    EXPECT_EQ(f.console.text(1, 57, 9), std::string(9, '\xC4'));

    showMenuHome(f.context, f.bar);
    // The 20 line cells reach back to column 41, far enough to wipe out the longer entry shown
    // earlier from column 56.
    EXPECT_EQ(f.console.text(1, 41, 39), std::string(20, '\xC4') + " Transaction Entry ");
    EXPECT_EQ(f.context.state.helpText, help::kMenuBar);
    EXPECT_EQ(f.context.state.message, "");
}

TEST(TitleFrame, MonochromeShowsBlackOnWhiteAndWhiteOnBlack) {
    ProgramFixture f(ProgramId::Reghub);
    // Set before the frame is drawn, because the checks read the attributes that the drawing left
    // on the screen.
    f.block.monochrome = 1;
    drawTitleFrame(f.context, " Transaction Entry ");
    EXPECT_EQ(f.console.attribute(1, 61), kReverse);
    EXPECT_EQ(f.console.attribute(1, 1), kNormal);
}

TEST(FramedBox, DrawsTheFrameAndPutsBackTheScreenAndColour) {
    ProgramFixture f(ProgramId::Regacct);
    printAt(f.context, "underneath", 14, 3, 31);
    Screen before = f.console.screen();
    // Selected before the box opens and changed while it is open, so the last check shows that
    // closing brings back the earlier colour.
    panelColour(f.context);
    FramedBox box = openFramedBox(f.context, 13, 2, 42, 8);
    normalColour(f.context);
    EXPECT_EQ(f.console.text(13, 2, 42), "\xDA" + std::string(40, '\xC4') + "\xBF");
    EXPECT_EQ(f.console.text(14, 2, 42), "\xB3" + std::string(40, ' ') + "\xB3");
    // A box of height 8 from row 13 has its bottom line on row 20.
    EXPECT_EQ(f.console.text(20, 2, 42), "\xC0" + std::string(40, '\xC4') + "\xD9");
    EXPECT_EQ(f.console.attribute(14, 3), kNormal);
    closeFramedBox(f.context, box);
    EXPECT_EQ(f.console.screen(), before);
    EXPECT_EQ(f.context.state.colour, attribute(15, 1));
}

}  // namespace
}  // namespace homefin
