// REGACCT.PRG in a real terminal: a new account typed in, kept with F1, written to GENERAL.INF
// when the program is left, and the hand-over back to REGHUB.PRG.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using RegacctInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;

// The terminal session runs the real program files, so each step waits for its text on the screen
// before more keys are sent.
TEST_F(RegacctInTerminal, NewChargeAccountIsWrittenWhenLeaving) {
    home.linkPrograms({"REGHUB.PRG", "REGACCT.PRG"});
    home.write('A', "HF1.EXE", "");
    // The test expects the blank data disk to hold fifteen records of 146 blanks, so slot 6 starts
    // as (empty).
    home.blankDataDisk();
    TmuxSession session((home.drive('A') / "REGACCT.PRG").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("MODIFY INFORMATION")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText(" 6. Charge   (empty)"));

    // Slot 1 is selected at the start, so five Downs lead to slot 6.
    for (int i = 0; i < 5; ++i) session.sendKeys({"Down"});
    ASSERT_TRUE(session.waitForText("CHARGE ACCOUNT")) << testing::screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("ENTER ACCOUNT IDENTIFICATION CODE"))
        << testing::screenText(session);
    session.sendText("VI");
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("ENTER ACCOUNT NUMBER")) << testing::screenText(session);
    session.sendText("4000 1234");
    // The slot was empty, so its ID still belongs to the round: the first Up goes back to it, the
    // second wraps to the last field.
    session.sendKeys({"Up", "Up"});  // round to the credit limit
    ASSERT_TRUE(session.waitForText("ENTER ACCOUNT CREDIT LIMIT")) << testing::screenText(session);
    session.sendText("1500");
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitForText(" 6. Charge   ( VI  )")) << testing::screenText(session);
    EXPECT_EQ(home.read('B', "GENERAL.INF"), std::string(15 * 146, ' '));

    // Esc on the list leaves REGACCT. Waiting for REGHUB's menu makes sure the accounts are
    // written before the file is read.
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"))
        << testing::screenText(session);
    // Slot 6 starts at byte 730, after five records of 146. The limit typed as 1500 is
    // right-aligned in ten columns with two decimals.
    std::string record = home.read('B', "GENERAL.INF").substr(5 * 146, 146);
    EXPECT_EQ(record.substr(0, 11), "VI4000 1234");
    EXPECT_EQ(record.substr(101, 10), "   1500.00");

    session.sendKeys({"Right", "Right", "Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Return to System")) << testing::screenText(session);
    session.sendKeys({"Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO OPERATING SYSTEM?(Y/N)"))
        << testing::screenText(session);
    session.sendKeys({"y"});
    ASSERT_TRUE(session.waitForExit()) << testing::screenText(session);
}

}  // namespace
}  // namespace homefin
