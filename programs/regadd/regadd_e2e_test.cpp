// REGADD.PRG started on its own in a real terminal: a cheque is added and stored.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST(RegaddInTerminal, AddsAChequeToARegisterWithOneCheckingAccount) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TerminalHome home;
    home.linkPrograms({"REGADD.PRG"});
    // The menu REGADD hands back to: it only tells the test that it was reached.
    home.standInProgram("REGHUB.PRG");
    testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", 100000}}});

    TmuxSession session((home.drive('A') / "REGADD.PRG").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("DO YOU WANT TO USE AUTOMATIC TRANSACTIONS?(Y/N)"));
    session.sendKeys({"n"});
    ASSERT_TRUE(session.waitForText("<F1> ADD TRANSACTION"));
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("<F2> TRANSFER"));
    session.sendText("01");
    session.sendKeys({"Enter"});
    session.sendText("1001");
    session.sendKeys({"Enter", "Enter"});
    session.sendText("GROCER");
    session.sendKeys({"Enter", "Home"});
    session.sendText("25");
    session.sendKeys({"Enter", "F1"});
    ASSERT_TRUE(session.waitForText("0002"));  // the next entry starts on record 2
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("<F1> ADD TRANSACTION"));
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("MENU REACHED"));

    std::string expected = "U011001 070426GROCER" + std::string(24, ' ') + "   2500" + "    97500" +
                           "   2500" + "0000";
    for (int split = 1; split < 6; ++split) expected += "    000" + std::string("0000");
    expected += "  ";
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), expected);
    EXPECT_EQ(decodeCounters(home.read('B', "TRECORD.CNT")).records, 1);
    const std::string checking = home.read('B', "GENERAL.INF").substr(0, 146);
    EXPECT_EQ(checking.substr(136, 10), "    975.00");
    EXPECT_EQ(checking.substr(128, 8), "07/04/26");
}

}  // namespace
}  // namespace homefin
