// REGBAL in a real terminal, reached from the start-up program through the main menu and the
// transaction menu: a reconciliation out of balance by one cheque that has cleared, the hint
// that names it, the mark that balances it, then the balance forward and its bytes on disk.

#include <gtest/gtest.h>

#include "formats/account_file.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/terminal_walks.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using RegbalInTerminal = testing::TerminalTest;

using testing::storedRecord;
using testing::TmuxSession;

TEST_F(RegbalInTerminal, ReconcileWithTheHintMarkTheChequeAndCarryTheBalancesForward) {
    // The opening balance of 1000.00 is carried forward by record 1; the balance fields of the
    // others are stale.
    std::string opening = storedRecord("01", "", "010126", "OPENING BALANCE", 0, 100000);
    setRecordMark(opening, kBalanceForwardMark);
    testing::layTransactionDisk(home, {{1, {"01", "FAMILY CHECKING", 110450}}},
                                {opening, storedRecord("01", "d", "030126", "SALARY", 20000, 0),
                                 storedRecord("01", "1001", "030226", "RENT", 5000, 0),
                                 storedRecord("01", "1002", "030326", "GROCER", 2550, 0),
                                 storedRecord("01", "c", "030426", "CASH", 2000, 0)});
    const std::string before = home.read('B', "TRANSACT.DAT");

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program"));
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));

    // FUNCTIONS / Monthly Reconciliation of account 01 against the statement's 974.50; the bank
    // has already paid cheque 1002.
    session.sendKeysSlowly({"Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(testing::reconcileFirstAccount(session, {}, "974.50"));
    ASSERT_TRUE(session.waitForText("CHECKBOOK OUT OF BALANCE")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("1 MARK 0004 1002 03/03/26 25.50"))
        << testing::screenText(session);

    // Start over, mark cheque 1002 (one row up from the last) and reconcile again.
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(testing::reconcileFirstAccount(session, {"Up", "Enter"}, "974.50"));
    ASSERT_TRUE(testing::leaveBalancedReconciliation(session));

    // FUNCTIONS / Balance Forward: the bar stands on FUNCTIONS again.
    ASSERT_TRUE(testing::runBalanceForward(session));

    const std::string after = home.read('B', "TRANSACT.DAT");
    ASSERT_EQ(after.size(), before.size());
    const std::vector<std::string> balances{"   100000", "   120000", "   115000", "   112450",
                                            "   110450"};
    for (int number = 1; number <= 5; ++number) {
        std::string expected = before.substr((number - 1) * 128, 128);
        if (number == 4) expected[0] = 'R';
        if (number > 1) expected.replace(51, 9, balances[number - 1]);
        EXPECT_EQ(after.substr((number - 1) * 128, 128), expected) << "record " << number;
    }
    EXPECT_EQ(home.read('B', "GENERAL.INF").substr(136, 10), "   1104.50");
}

}  // namespace
}  // namespace homefin
