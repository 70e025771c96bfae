// REGHUB.PRG in a real terminal: started on its own, a directory view, a real hand-over to
// REGACCT.PRG and back onto the same menu, and the return to the operating system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using ReghubInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST_F(ReghubInTerminal, DirectoryAccountsAndBackThenToTheSystem) {
    home.linkPrograms({"REGHUB.PRG", "REGACCT.PRG"});
    home.write('A', "HF1.EXE", "");
    home.blankDataDisk();
    TmuxSession session((home.drive('A') / "REGHUB.PRG").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"))
        << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("Transaction Entry"));

    // FUNCTIONS / "View Directory" of drive A, typed in lower case.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("View Directory")) << testing::screenText(session);
    for (int i = 0; i < 5; ++i) session.sendKeys({"Down"});
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("WHICH DISK DRIVE?(A/B/C/D)")) << testing::screenText(session);
    session.sendKeys({"a"});
    ASSERT_TRUE(session.waitForText("DIRECTORY OF DISK CURRENTLY IN DRIVE A"))
        << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("REGACCT.PRG")) << testing::screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("PULL-DOWN MENU")) << testing::screenText(session);

    // SEARCH/MODIFY / "General Information": REGACCT, then Esc back to REGHUB.
    session.sendKeys({"Right", "Enter"});
    ASSERT_TRUE(session.waitForText("General Information")) << testing::screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("TRANSACTION ACCOUNT")) << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("MODIFY INFORMATION")) << testing::screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("SEARCH/MODIFY    PRINT")) << testing::screenText(session);
    // The bar stands on SEARCH/MODIFY: Enter opens its pull-down.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Search")) << testing::screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("PULL-DOWN MENU")) << testing::screenText(session);

    session.sendKeys({"Right", "Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Return to System")) << testing::screenText(session);
    session.sendKeys({"Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("DO YOU WANT TO RETURN TO OPERATING SYSTEM?(Y/N)"))
        << testing::screenText(session);
    session.sendKeys({"y"});
    ASSERT_TRUE(session.waitForExit()) << testing::screenText(session);
    EXPECT_EQ(session.exitStatus(), 0);
}

}  // namespace
}  // namespace homefin
