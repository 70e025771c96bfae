// The balance sheet in a real terminal, from the start-up program: PRINT, Balance Sheet, to the
// screen, and back to FINHUB's menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using BalshtInTerminal = testing::TerminalTest;

using testing::TmuxSession;

// The program runs in a process of its own, so each group of keys is sent only after the text it
// answers has appeared.
TEST_F(BalshtInTerminal, TheBalanceSheetOnTheScreen) {
    // Amounts are in cents: 150000 in checking less 35075 on the card is 114925, the 1,149.25
    // expected below.
    testing::layTransactionDisk(
        home, {{1, {"CH", "FIRST CHECKING", 150000}}, {6, {"VI", "VISA CARD", 35075}}},
        {testing::storedRecord("CH", "d", "070126", "SALARY", 150000, 150000),
         testing::storedRecord("VI", " ", "070226", "GROCER", 35075, 35075)});

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    // Two steps right lead from INIT to PRINT, and Down goes to the Balance Sheet entry.
    session.sendKeysSlowly({"Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("SCREEN OR PRINTER?(S/P)")) << testing::screenText(session);
    session.sendKeysSlowly({"s"});
    ASSERT_TRUE(session.waitForText("NET WORTH")) << testing::screenText(session);
    // A wrong amount does not stop the test, so the way back to the menu is still tried.
    EXPECT_TRUE(session.waitForText("1,149.25")) << testing::screenText(session);
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"))
        << testing::screenText(session);
}

}  // namespace
}  // namespace homefin
