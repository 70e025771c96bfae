/*
 * Checks the key waits against queued keys: type() lines them up and each wait takes the next.
 * Keys that a hot key reads for itself, such as the N after F9, stand in the same string.
 */
#include "common/screen/key_wait.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "platform/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_assertions.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

TEST(KeyWait, GetKeyUpperCasesOneLetter) {
    ProgramFixture f;
    f.console.type("yY1{Up}");
    EXPECT_EQ(getKey(f.context), "Y");
    EXPECT_EQ(getKey(f.context), "Y");
    EXPECT_EQ(getKey(f.context), "1");
    EXPECT_EQ(getKey(f.context), key::Up);
}

TEST(KeyWait, PrintScreenAnsweredNoLeavesTheScreenAndGivesAnEmptyKey) {
    ProgramFixture f;
    showMessage(f.context, "CHOOSE ONE");
    showHelpLine(f.context, help::kMenu);
    Screen before = f.console.screen();
    f.console.type("{F9}Nx");
    EXPECT_EQ(waitKey(f.context), "");
    EXPECT_TRUE(testing::sameScreen(before, f.console.screen()));
    EXPECT_EQ(f.context.state.message, "CHOOSE ONE");
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
    // The N went to the print screen question, so x is the next key left.
    EXPECT_EQ(waitKey(f.context), "x");
}

TEST(KeyWait, HotKeysAreGuardedAgainstRunningTwice) {
    ProgramFixture f;
    // Setting the flags by hand imitates hot keys in progress, so F7 and F8 must come back as
    // plain keys.
    f.context.state.calculatorRunning = true;
    f.context.state.memoPadRunning = true;
    f.console.type("{F7}{F8}");
    EXPECT_EQ(waitKey(f.context), key::F7);
    EXPECT_EQ(waitKey(f.context), key::F8);
}

TEST(KeyWait, InnerWaitKnowsOnlyPrintScreen) {
    ProgramFixture f;
    f.console.type("{F7}{F9}n");
    // F7 comes back although calculatorRunning is not set, which sets this wait apart from
    // waitKey.
    EXPECT_EQ(waitKeyInner(f.context), key::F7);
    EXPECT_EQ(waitKeyInner(f.context), "");
}

TEST(KeyWait, CalculatorKeepsTheFieldPosition) {
    ProgramFixture f;
    f.context.state.fieldRow = 20;
    f.context.state.fieldColumn = 25;
    // Cursor column 27 differs from field column 25, so a cursor rebuilt from the field position
    // would be noticed.
    f.context.console.cursor() = CursorState{20, 27, true, 6, 7};
    f.console.type("{F7}{Esc}");
    EXPECT_EQ(waitKey(f.context), "");
    EXPECT_EQ(f.context.state.fieldRow, 20);
    EXPECT_EQ(f.context.state.fieldColumn, 25);
    EXPECT_EQ(f.context.console.cursor(), (CursorState{20, 27, true, 6, 7}));
    EXPECT_FALSE(f.context.state.calculatorRunning);
}

}  // namespace
}  // namespace homefin
