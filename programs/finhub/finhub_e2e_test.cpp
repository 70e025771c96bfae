// FINHUB.PRG in a real terminal: the bar, a real hand-over to REGHUB.PRG and back, and the
// return to the operating system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using FinhubInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST_F(FinhubInTerminal, ToTheTransactionMenuAndBackThenToTheSystem) {
    home.linkPrograms({"FINHUB.PRG", "REGHUB.PRG"});
    for (const char* marker : {"xc.prg", "HF1.EXE"}) home.write('A', marker, "");
    home.write('B', "GENERAL.INF", std::string(15 * 146, ' '));
    TmuxSession session((home.drive('A') / "FINHUB.PRG").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"));

    // FUNCTIONS / "Transaction Entry": REGHUB starts without a prompt.
    session.sendKeys({"Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Assets/Liabilities")) << testing::screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("SEARCH/MODIFY")) << testing::screenText(session);

    // EXIT / "Return to Main Menu": FINHUB again, on FUNCTIONS.
    session.sendKeys({"Right", "Right", "Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Return to Main Menu")) << testing::screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);

    // This program drive holds no BU.PRG: the message line says it is not installed, then Esc.
    session.sendKeys({"Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("UPDATE ACTUAL AMOUNTS?(Y/N)")) << testing::screenText(session);
    session.sendKeys({"n"});
    ASSERT_TRUE(session.waitForText(
        "BU.PRG IS NOT PART OF THE INSTALLED SUITE - PRESS ANY KEY TO TRY AGAIN"))
        << testing::screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);

    session.sendKeys({"Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO THE OPERATING SYSTEM?(Y/N)"))
        << testing::screenText(session);
    session.sendKeys({"y"});
    ASSERT_TRUE(session.waitForExit()) << testing::screenText(session);
    EXPECT_EQ(session.exitStatus(), 0);
}

}  // namespace
}  // namespace homefin
