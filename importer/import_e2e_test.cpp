// An imported statement as the rest of the suite sees it, in a real terminal: REGFIND finds the
// imported payees, the reconciliation balances with every imported transaction cleared, and
// the balance forward leaves the register and the balance as the import wrote them; a file of
// a bank's and a card's statement, imported in a zone far from the bank's, is on both accounts
// on the bank's days.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "formats/account_file.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/statement_texts.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/terminal_walks.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using ImportInTerminal = testing::TerminalTest;

using testing::storedRecord;
using testing::TmuxSession;

int runImport(const testing::TerminalHome& home, const std::string& statement) {
    std::string command = "HOMEFIN_HOME='" + home.path().string() + "' HOMEFIN_DATE=12-24-26 '" +
                          testing::builtProgram("homefin-startup").string() + "' import '" +
                          statement + "' >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ImportInTerminal, ImportedTransactionsAreFoundClearedAndCarriedForward) {
    // An opening balance of 1000.00 carried by record 1, and cheque 1001 entered by hand.
    std::string opening = storedRecord("CH", "", "120126", "OPENING BALANCE", 0, 100000);
    setRecordMark(opening, kBalanceForwardMark);
    testing::layTransactionDisk(
        home, {{1, {"CH", "FAMILY CHECKING", 95500}}},
        {opening, storedRecord("CH", "1001", "120226", "WATER", 4500, 95500)});
    std::string accounts = home.read('B', "GENERAL.INF");
    accounts.replace(2, 20, "12-3456-78          ");
    home.write('B', "GENERAL.INF", accounts);

    // The cheque matches and is cleared; the salary and the cafe are added.
    ASSERT_EQ(runImport(home, HOMEFIN_SOURCE_DIR "/importer/samples/checking.ofx"), 0);
    const std::string imported = home.read('B', "TRANSACT.DAT");
    ASSERT_EQ(imported.size(), 4u * 128);
    EXPECT_EQ(home.read('B', "GENERAL.INF").substr(136, 10), "   3442.50");

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "12-24-26"}});
    ASSERT_TRUE(session.waitForText("Main Program"));
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));

    // SEARCH/MODIFY / Transaction Search for the payee ACME.
    session.sendKeysSlowly({"Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR SEARCH?(A/S)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"s", "Enter", "Enter", "Enter", "Enter", "A", "C", "M", "E", "F1"});
    ASSERT_TRUE(session.waitForText("SEARCH BY CLEARANCE STATUS?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("<F1> MODIFY TRANSACTION")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("Payroll ACME")) << testing::screenText(session);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("DO ANOTHER SEARCH?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("<Enter> PULL-DOWN MENU")) << testing::screenText(session);

    // FUNCTIONS / Monthly Reconciliation: nothing outstanding, the bank's 3442.50 balances.
    session.sendKeysSlowly({"Left", "Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(testing::reconcileFirstAccount(session, {}, "3442.50"));
    ASSERT_TRUE(testing::leaveBalancedReconciliation(session));

    // FUNCTIONS / Balance Forward: the chain the import wrote is the one it recomputes.
    ASSERT_TRUE(testing::runBalanceForward(session));
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), imported);
    EXPECT_EQ(home.read('B', "GENERAL.INF").substr(136, 10), "   3442.50");
}

// A refusal that quotes a statement holding an escape sequence that clears the screen and one
// that sets the window's title, in a real terminal: the screen keeps what the shell showed
// before, and the message shows the bytes as escapes, whole.
TEST_F(ImportInTerminal, AStatementsEscapeSequencesDoNotReachTheTerminal) {
    testing::layTransactionDisk(home, {{1, {"CH", "FAMILY CHECKING", 0}}}, {});
    const std::string statement = (home.path() / "bad.qif").string();
    std::ofstream(statement, std::ios::binary)
        << std::string("!Type:Bank\r\nD12/01/26\r\nT1\x1b[2J\x1b[H\x1b]2;owned\x07") << '\0'
        << "2.00\r\n^\r\n";
    TmuxSession session("echo BEFORE THE IMPORT; '" +
                            testing::builtProgram("homefin-startup").string() + "' import '" +
                            statement + "' --account CH",
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "12-24-26"}});
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(session.exitStatus(), 1);
    const std::string screen = testing::screenText(session);
    const std::vector<std::string> lines = session.capture();
    EXPECT_EQ(lines[0], "BEFORE THE IMPORT") << screen;
    // The message as one text: the terminal wraps it at 80 columns.
    std::string message;
    for (std::size_t row = 1; row < lines.size(); ++row) message += lines[row];
    EXPECT_NE(message.find("line 3: \"1\\x1b[2J\\x1b[H\\x1b]2;owned\\x07\\02.00\" is not an amo"),
              std::string::npos)
        << screen;
    EXPECT_NE(message.find("; nothing was written"), std::string::npos) << screen;
}

TEST_F(ImportInTerminal, AFileOfTwoStatementsIsOnBothAccountsOnTheBanksDays) {
    std::string opening = storedRecord("CH", "", "120126", "OPENING BALANCE", 0, 100000);
    setRecordMark(opening, kBalanceForwardMark);
    std::string cardOpening = storedRecord("VI", "", "120126", "OPENING BALANCE", 0, 0);
    setRecordMark(cardOpening, kBalanceForwardMark);
    testing::layTransactionDisk(
        home, {{1, {"CH", "FAMILY CHECKING", 100000}}, {6, {"VI", "VISA", 0}}},
        {opening, cardOpening});
    std::string accounts = home.read('B', "GENERAL.INF");
    accounts.replace(2, 20, "12-3456-78          ");
    accounts.replace(5 * 146 + 2, 20, "4111222233334444    ");
    home.write('B', "GENERAL.INF", accounts);
    const std::string statement = (home.path() / "both.ofx").string();
    std::ofstream(statement, std::ios::binary) << testing::sgmlOfx(
        testing::ofxBankMessages(testing::ofxStatement(
            false, "12-3456-78",
            testing::ofxTransaction("20261220120000.000[-8:PST]", "-80.00", "LANDLORD",
                                    "<CHECKNUM>1001"),
            "920.00")) +
        testing::ofxCardMessages(testing::ofxStatement(
            true, "4111222233334444",
            testing::ofxTransaction("20261205235959[-5:EST]", "-25.00", "BOOKSHOP"), "-25.00")));

    TmuxSession import("'" + testing::builtProgram("homefin-startup").string() + "' import '" +
                           statement + "'",
                       {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "12-24-26"},
                        {"TZ", "Pacific/Auckland"}});
    ASSERT_TRUE(import.waitForExit()) << testing::screenText(import);
    EXPECT_EQ(import.exitStatus(), 0) << testing::screenText(import);
    const std::string said = testing::screenText(import);
    for (const char* line : {"account CH (checking), the statement of account number",
                             "account VI (charge), the statement of account number",
                             "statement closing balance: 920.00\nbalance of the cleared records: "
                             "920.00 (they agree)",
                             "statement closing balance: 25.00\nbalance of the cleared records: "
                             "25.00 (they agree)"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;

    // FUNCTIONS / Monthly Reconciliation lists every record with its day.
    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "12-24-26"}});
    ASSERT_TRUE(session.waitForText("Main Program"));
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));
    session.sendKeysSlowly({"Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR LAST SEARCH?(A/L)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"a"});
    ASSERT_TRUE(session.waitForText("LANDLORD")) << testing::screenText(session);
    const std::string screen = testing::screenText(session);
    EXPECT_NE(screen.find("1001    12/20/26  LANDLORD"), std::string::npos) << screen;
    EXPECT_NE(screen.find("12/05/26  BOOKSHOP"), std::string::npos) << screen;
}

}  // namespace
}  // namespace homefin
