/*
 * Checks the message and help lines in two places: the cells of rows 2 and 25, and the texts kept
 * in the state. Keys are queued before a call that waits, and keysLeft() then tells how many it
 * took.
 */
#include "common/screen/messages.h"

#include <gtest/gtest.h>

#include "common/screen/colours.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

TEST(Messages, MessageLineFromColumnThree) {
    ProgramFixture f;
    // Marks the whole row, so the cells that showMessage leaves alone can be seen at columns 1 and
    // 80.
    printAt(f.context, std::string(80, '#'), 2, 1, 31);
    showMessage(f.context, "HELLO");
    EXPECT_EQ(f.console.row(2), "# HELLO" + std::string(72, ' ') + "#");
    EXPECT_EQ(f.console.attribute(2, 2), 7);
    EXPECT_EQ(f.console.attribute(2, 80), 31);
    EXPECT_EQ(f.context.state.message, "HELLO");
}

TEST(Messages, HelpLineOverTheWholeRow) {
    ProgramFixture f;
    showHelpLine(f.context, help::kMenu);
    // Two blanks before column 3, 10 characters of text and 68 blanks make up the 80 columns.
    EXPECT_EQ(f.console.row(25), "  <Esc> MENU" + std::string(68, ' '));
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(f.console.attribute(25, c), 31);
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    // From here on 31, being above 15, is written as 112.
    f.block.monochrome = 1;
    showHelpLine(f.context, help::kEscape);
    EXPECT_EQ(f.console.attribute(25, 1), 112);
}

TEST(Messages, StandardTexts) {
    EXPECT_EQ(help::kLeftRightHint, "<\x1B \x1A>");
    EXPECT_EQ(help::kMenuBar, "<\x1B \x1A> SELECT MENU  <Enter> PULL-DOWN MENU");
    EXPECT_EQ(help::kPullDown, "<Esc> MENU  <\x18 \x19> SELECT  <Enter> ENTER SELECTION");
}

TEST(Messages, StandByClearsTheHelpLine) {
    ProgramFixture f;
    showHelpLine(f.context, help::kMenu);
    standBy(f.context);
    EXPECT_EQ(f.console.text(2, 3, 19), "PLEASE STAND BY....");
    EXPECT_EQ(f.console.row(25), std::string(80, ' '));
}

TEST(Messages, WaitEnterIgnoresOtherKeys) {
    ProgramFixture f;
    f.console.type("xy{Esc}{Enter}z");
    waitEnter(f.context);
    EXPECT_EQ(f.console.text(2, 3, 31), "PRESS THE ENTER KEY TO CONTINUE");
    // x, y, Esc and Enter have been taken, which leaves z.
    EXPECT_EQ(f.console.keysLeft(), 1u);
}

TEST(Messages, NoDataFoundWaitsOnAfterPrintScreen) {
    ProgramFixture f;
    showHelpLine(f.context, help::kMenu);
    f.console.type("{F9}Nx");  // print screen declined: still waiting, "x" dismisses
    noDataFound(f.context);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.context.state.message, kNoDataMessage);
    EXPECT_EQ(f.console.row(25), std::string(80, ' '));
}

TEST(Messages, SavedMessageLineComesBack) {
    ProgramFixture f;
    showMessage(f.context, "BAR");
    // showMessage writes 7 on this display, so finding 112 afterwards proves that the cells came
    // back and not just the text.
    fillAttribute(f.context, 2, 3, 3, 112);
    SavedMessageLine saved = saveMessageLine(f.context);
    EXPECT_FALSE(f.context.console.cursor().visible);
    showMessage(f.context, "SOMETHING ELSE");
    // saveMessageLine has hidden the cursor, and restoreMessageLine shows it again only when this
    // flag is set.
    f.context.state.cursorVisibleFlag = true;
    restoreMessageLine(f.context, saved);
    // The blank after BAR shows that the longer text is gone.
    EXPECT_EQ(f.console.text(2, 3, 4), "BAR ");
    EXPECT_EQ(f.console.attribute(2, 3), 112);
    EXPECT_EQ(f.context.state.message, "BAR");
    EXPECT_TRUE(f.context.console.cursor().visible);
}

}  // namespace
}  // namespace homefin
