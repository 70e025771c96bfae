// The income statement in a real terminal, from the start-up program: PRINT, Income Statement,
// the year offered, all transactions, to the screen, its chart, and back to FINHUB's menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using IncstInTerminal = testing::TerminalTest;

using testing::TmuxSession;

TEST_F(IncstInTerminal, TheIncomeStatementOnTheScreen) {
    // Amounts are in cents: 3,000.00 and 50.00 of income in January, 1,200.00 of expenses in
    // February, which leaves the net of 1,850.00 looked for below.
    testing::layTransactionDisk(
        home, {{1, {"CH", "FIRST CHECKING", 0}}},
        {testing::recordWithSplits({{300000, 1301}, {5000, 1304}}, "EMPLOYER", "010526", "CH",
                                   "d"),
         testing::recordWithSplits({{120000, 101}}, "LANDLORD", "020126", "CH", "101")});

    // The fixed date makes the year offered 26 whatever day the test runs.
    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    // Two steps right lead from INIT to PRINT, then one Enter opens the menu and the next picks
    // the statement.
    session.sendKeysSlowly({"Right", "Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("STATEMENT FROM (MM/DD/YY)?")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("01/01/26")) << testing::screenText(session);
    // Both offered dates are accepted as they stand, and "a" takes all transactions.
    session.sendKeysSlowly({"Enter", "Enter", "a"});
    ASSERT_TRUE(session.waitForText("SCREEN OR PRINTER?(S/P)")) << testing::screenText(session);
    session.sendKeysSlowly({"s"});
    ASSERT_TRUE(session.waitForText("NET INCOME")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("1,850.00")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("\u2588\u2588\u2588\u2588")) << testing::screenText(session);
    session.sendKeysSlowly({"PgDn"});
    ASSERT_TRUE(session.waitForText("INCOME AND EXPENSES BY MONTH")) << testing::screenText(session);
    // The amount is right-aligned in 14 columns after the month, hence six blanks before 3,050.00.
    EXPECT_TRUE(session.waitForText("JAN 26      3,050.00")) << testing::screenText(session);
    // January has income only, so its bar is made of upper halves.
    EXPECT_TRUE(session.waitForText("\u2580\u2580")) << testing::screenText(session);
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"))
        << testing::screenText(session);
}

}  // namespace
}  // namespace homefin
