// REGFIND in a real terminal, reached from the start-up program: the transaction menu,
// "Transaction Search" with a lower payee, a payee corrected in the result list, then "Last
// Search" showing the same matches; the data files byte by byte afterwards.

#include <gtest/gtest.h>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using RegfindInTerminal = testing::TerminalTest;

using testing::TmuxSession;


TEST_F(RegfindInTerminal, SearchesCorrectsAPayeeAndShowsTheLastSearchAgain) {
    const std::vector<std::string> records{
        testing::storedRecord("01", "100", "070126", "JOHN SMITH", 5000, 95000),
        testing::storedRecord("01", "101", "070226", "ACME", 2000, 93000),
        testing::storedRecord("01", "d", "070326", "SMITHSON", 10000, 103000),
    };
    testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", 103000}}}, records);
    const std::string accountsBefore = home.read('B', "GENERAL.INF");

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program"));
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));

    // SEARCH/MODIFY / Transaction Search: SMITH as the lower payee, F1, no clearance filter.
    session.sendKeysSlowly({"Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR SEARCH?(A/S)")) << screenText(session);
    session.sendKeysSlowly({"s", "Enter", "Enter", "Enter", "Enter", "S", "M", "I", "T", "H", "F1"});
    ASSERT_TRUE(session.waitForText("SEARCH BY CLEARANCE STATUS?(Y/N)")) << screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("<F1> MODIFY TRANSACTION")) << screenText(session);
    std::string screen = screenText(session);
    EXPECT_NE(screen.find("JOHN SMITH"), std::string::npos) << screen;
    EXPECT_NE(screen.find("SMITHSON"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("ACME"), std::string::npos) << screen;

    // The highlighted match (SMITHSON): a new payee, stored with F1, written when the list is left.
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("<F1> STORE TRANSACTION")) << screenText(session);
    session.sendKeysSlowly({"Down", "Down", "Down", "Home", "B", "A", "K", "E", "R", "F1"});
    ASSERT_TRUE(session.waitForText("<F1> MODIFY TRANSACTION")) << screenText(session);
    ASSERT_TRUE(session.waitForText("BAKER")) << screenText(session);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("DO ANOTHER SEARCH?(Y/N)")) << screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << screenText(session);

    std::string corrected = fitTransaction(records[2]);
    setTransactionField(corrected, kPayeeField, "BAKER");
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"),
              fitTransaction(records[0]) + fitTransaction(records[1]) + corrected);
    EXPECT_EQ(home.read('B', "LSTSEARC.DAT"), std::string("\x01\x00\x03\x00", 4));
    EXPECT_EQ(home.read('B', "TRECORD.CNT"), testing::counterFile(3, 0, 2));
    // The balance is as it was; the date of the change is today's.
    std::string account = accountsBefore.substr(0, 146);
    setAccountBalance(account, 1, 103000, "07/04/26");
    EXPECT_EQ(home.read('B', "GENERAL.INF"), account + accountsBefore.substr(146));

    // SEARCH/MODIFY / Last Search: the same two matches.
    session.sendKeysSlowly({"Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("<F1> MODIFY TRANSACTION")) << screenText(session);
    screen = screenText(session);
    EXPECT_NE(screen.find("JOHN SMITH"), std::string::npos) << screen;
    EXPECT_NE(screen.find("BAKER"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("ACME"), std::string::npos) << screen;
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("DO ANOTHER SEARCH?(Y/N)")) << screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << screenText(session);
}

}  // namespace
}  // namespace homefin
