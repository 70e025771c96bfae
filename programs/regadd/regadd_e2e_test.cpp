// REGADD.PRG started on its own in a real terminal: a cheque is added and stored.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using RegaddInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST_F(RegaddInTerminal, AddsAChequeToARegisterWithOneCheckingAccount) {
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

// REGADD on a register with checking account 01, in a terminal with the given setting for
// keys typed ahead; waits on the new-transaction row.
class RegaddTerminal {
  public:
    explicit RegaddTerminal(const std::string& typeAhead) {
        home_.linkPrograms({"REGADD.PRG"});
        home_.standInProgram("REGHUB.PRG");
        testing::layTransactionDisk(home_, {{1, {"01", "HOUSEHOLD CHECKING", 100000}}});
        session_ = std::make_unique<TmuxSession>(
            (home_.drive('A') / "REGADD.PRG").string(),
            std::map<std::string, std::string>{{"HOMEFIN_HOME", home_.path().string()},
                                               {"HOMEFIN_DATE", "07-04-26"},
                                               {"HOMEFIN_TYPE_AHEAD", typeAhead}});
        EXPECT_TRUE(session_->waitForText("DO YOU WANT TO USE AUTOMATIC TRANSACTIONS?(Y/N)"));
        session_->sendKeys({"n"});
        EXPECT_TRUE(session_->waitForText("<F1> ADD TRANSACTION"));
    }
    TmuxSession& session() { return *session_; }
    std::string screen() { return testing::screenText(*session_); }
    // Leaves REGADD with Esc from the list; the count of records it stored.
    int leave() {
        session_->sendKeys({"Escape"});
        EXPECT_TRUE(session_->waitForText("MENU REACHED")) << screen();
        return decodeCounters(home_.read('B', "TRECORD.CNT")).records;
    }
    std::string transactions() { return home_.read('B', "TRANSACT.DAT"); }

  private:
    testing::TerminalHome home_;
    std::unique_ptr<TmuxSession> session_;
};

const char* const kAccountHelp = "ENTER THE ACCOUNT ID";
const char* const kReferenceHelp = "CHECK # OR CODE";

TEST_F(RegaddInTerminal, EscAndTheKeyAfterItAreTwoKeysHoweverFastTheyCome) {
    RegaddTerminal regadd("keep");
    TmuxSession& session = regadd.session();

    // Esc, then "1" at once: the entry is cancelled, not stored as Alt-1 (F1) would store it.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText(kAccountHelp));
    session.sendText("01");
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText(kReferenceHelp));
    // The digit follows about 15 ms after the Esc, well within the 25 ms in which a terminal
    // library would still take the two as one Alt key; a program kept from running for longer
    // than that would read both at once, which no program can tell from Alt-1.
    session.sendKeys({"Escape"});
    std::this_thread::sleep_for(std::chrono::milliseconds(12));
    session.sendKeys({"1"});
    ASSERT_TRUE(session.waitForText("<F1> ADD TRANSACTION")) << regadd.screen();

    // Esc and Enter in one write: Esc cancels the entry and Enter starts a fresh one, on the
    // account field.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText(kAccountHelp));
    session.sendText("01");
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText(kReferenceHelp));
    session.sendKeysTogether({"Escape", "Enter"});
    ASSERT_TRUE(session.waitForText(kAccountHelp)) << regadd.screen();
    EXPECT_NE(regadd.screen().find("Acct ID     "), std::string::npos) << regadd.screen();

    // Alt-1, one key press, stores like F1.
    session.sendText("01");
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText(kReferenceHelp));
    session.sendKeys({"M-1"});
    ASSERT_TRUE(session.waitForText("0002")) << regadd.screen();  // on to the next entry
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("<F1> ADD TRANSACTION"));
    EXPECT_EQ(regadd.leave(), 1);
}

// Keys that reach the terminal in one burst (text pasted where the terminal does not mark a
// paste, or sent by another program) are all taken, although the calculator throws away keys
// typed ahead of each of its keys.
TEST_F(RegaddInTerminal, TheCalculatorTakesKeysThatArriveTogether) {
    RegaddTerminal regadd("discard");
    TmuxSession& session = regadd.session();
    session.sendKeys({"F7"});
    ASSERT_TRUE(session.waitForText("<Esc> EXIT"));
    session.sendKeysTogether({"C", "4", "5", "+", "5", "5", "="});
    ASSERT_TRUE(session.waitForText("100 ")) << regadd.screen();
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("REF #     DATE")) << regadd.screen();
}

TEST_F(RegaddInTerminal, PastedTextFillsEveryKindOfFieldAlsoWhereTypeAheadIsThrownAway) {
    RegaddTerminal regadd("discard");
    TmuxSession& session = regadd.session();

    // The calculator takes a pasted sum although it throws away keys typed ahead of each key.
    session.sendKeys({"F7"});
    ASSERT_TRUE(session.waitForText("<Esc> EXIT"));
    session.paste("12+30=");
    ASSERT_TRUE(session.waitForText("42 ")) << regadd.screen();
    session.sendKeys({"Escape"});
    // Keys typed ahead are thrown away here: the next one waits until the list is back.
    ASSERT_TRUE(session.waitForText("REF #     DATE")) << regadd.screen();

    // One paste walks through the form: account, reference and payee (text), date, amount,
    // split (a) and its index code; every field start and end throws type-ahead away.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText(kAccountHelp));
    session.paste("01\n1001\n07/01/26\nACME PAINT & PAPER\n1000\n\n0101\n");
    ASSERT_TRUE(session.waitForText("Amount     Index")) << regadd.screen();
    ASSERT_TRUE(session.waitForText("1000.00    0101")) << regadd.screen();
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitForText("0002")) << regadd.screen();
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("<F1> ADD TRANSACTION"));
    EXPECT_EQ(regadd.leave(), 1);

    const std::string record = regadd.transactions().substr(0, 128);
    EXPECT_EQ(transactionField(record, kAccountIdField), "01");
    EXPECT_EQ(transactionField(record, kReferenceField), "1001 ");
    EXPECT_EQ(transactionField(record, kDateField), "070126");
    EXPECT_EQ(transactionField(record, kPayeeField), "ACME PAINT & PAPER" + std::string(12, ' '));
    EXPECT_EQ(transactionMoney(record, kAmountField), 100000);  // 1000 typed, not 10000.00
    EXPECT_EQ(transactionMoney(record, splitAmountField(0)), 100000);
    EXPECT_EQ(splitIndex(record, 0), 101);
}

// REGADD started from a shell in tmux that notes the program's process number and the terminal
// settings before and after it, on a register of `records` cheques from account 01 (each
// 1.00, the chain starting from 1000.00).
class RegaddUnderShell {
  public:
    explicit RegaddUnderShell(int records = 0) {
        home_.linkPrograms({"REGADD.PRG"});
        home_.standInProgram("REGHUB.PRG");
        std::vector<std::string> stored;
        std::int64_t balance = 100000;
        for (int n = 1; n <= records; ++n) {
            balance -= 100;
            stored.push_back(
                testing::storedRecord("01", "0001", "070126", "OLD CHEQUE", 100, balance));
        }
        testing::layTransactionDisk(home_, {{1, {"01", "HOUSEHOLD CHECKING", balance}}}, stored);
    }
    void start() {
        const std::string dir = home_.path().string();
        const std::string command =
            "stty -g > '" + dir + "/stty.before'; sh -c 'echo $$ > \"" + dir +
            "/pid\"; exec \"$0\"' '" + (home_.drive('A') / "REGADD.PRG").string() +
            "'; status=$?; stty -g > '" + dir + "/stty.after'; echo SHELL-BACK $status; sleep 30";
        session_ = std::make_unique<testing::TmuxSession>(
            command, std::map<std::string, std::string>{{"HOMEFIN_HOME", dir},
                                                        {"HOMEFIN_DATE", "07-04-26"}});
        EXPECT_TRUE(session_->waitForText("DO YOU WANT TO USE AUTOMATIC TRANSACTIONS?(Y/N)"));
        session_->sendKeys({"n"});
        EXPECT_TRUE(session_->waitForText("<F1> ADD TRANSACTION"));
        session_->sendKeys({"Enter"});
        EXPECT_TRUE(session_->waitForText("ENTER THE ACCOUNT ID"));
    }
    // One cheque of 10.00 from account 01, stored with F1; waits for the next entry's number.
    void cheque(int nextNumber) {
        session_->sendText("01");
        session_->sendKeys({"Enter"});
        session_->sendText("2002");
        session_->sendKeys({"Enter", "Enter"});
        session_->sendText("NEW CHEQUE");
        session_->sendKeys({"Enter", "Home"});
        session_->sendText("10");
        session_->sendKeys({"Enter", "F1"});
        char number[8];
        std::snprintf(number, sizeof number, "%04d", nextNumber);
        EXPECT_TRUE(session_->waitForText(std::string("Transaction #  ") + number))
            << testing::screenText(*session_);
    }
    pid_t pid() const { return static_cast<pid_t>(std::stol(home_.read('A', "../pid"))); }
    bool shellBack(int status) {
        return session_->waitForText("SHELL-BACK " + std::to_string(status));
    }
    std::string stty(const std::string& when) const { return home_.read('A', "../stty." + when); }
    testing::TerminalHome& home() { return home_; }
    std::string screen() { return testing::screenText(*session_); }

  private:
    testing::TerminalHome home_;
    std::unique_ptr<testing::TmuxSession> session_;
};

// Closing the window sends SIGHUP: the cheque stored with F1 is written with its count and
// balance, and the terminal is as the shell had it.
TEST_F(RegaddInTerminal, AHangUpWritesTheStoredChequeAndGivesTheTerminalBack) {
    RegaddUnderShell regadd;
    regadd.start();
    regadd.cheque(2);
    ASSERT_EQ(kill(regadd.pid(), SIGHUP), 0);
    ASSERT_TRUE(regadd.shellBack(128 + SIGHUP)) << regadd.screen();

    const std::string transactions = regadd.home().read('B', "TRANSACT.DAT");
    ASSERT_EQ(transactions.size(), 128u);
    EXPECT_EQ(transactionField(transactions, kPayeeField).substr(0, 10), "NEW CHEQUE");
    EXPECT_EQ(decodeCounters(regadd.home().read('B', "TRECORD.CNT")).records, 1);
    EXPECT_EQ(accountBalance(regadd.home().read('B', "GENERAL.INF").substr(0, 146), 1), 99000);
    EXPECT_FALSE(regadd.stty("before").empty());
    EXPECT_EQ(regadd.stty("after"), regadd.stty("before"));
    EXPECT_EQ(regadd.screen().find("Transaction #"), std::string::npos) << regadd.screen();
}

// A kill -9 after a batch of five on a long register, then a new session: its entry continues
// the balance chain of the records on the disk, not the balance from before the killed session.
TEST_F(RegaddInTerminal, AfterAKillTheNextEntryContinuesTheBalanceChain) {
    constexpr int kRecords = 3000;
    RegaddUnderShell regadd(kRecords);
    regadd.start();
    for (int n = 1; n <= 5; ++n) regadd.cheque(kRecords + n + 1);
    ASSERT_EQ(decodeCounters(regadd.home().read('B', "TRECORD.CNT")).records, kRecords + 5);
    ASSERT_EQ(kill(regadd.pid(), SIGKILL), 0);
    ASSERT_TRUE(regadd.shellBack(128 + SIGKILL));

    regadd.start();
    regadd.cheque(kRecords + 7);
    // Leaving writes the last entry.
    ASSERT_EQ(kill(regadd.pid(), SIGTERM), 0);
    ASSERT_TRUE(regadd.shellBack(128 + SIGTERM)) << regadd.screen();
    const std::string transactions = regadd.home().read('B', "TRANSACT.DAT");
    ASSERT_EQ(transactions.size(), (kRecords + 6) * 128u);
    const std::int64_t before =
        transactionMoney(testing::recordAt(transactions, kRecords + 5), kBalanceField);
    const std::int64_t last =
        transactionMoney(testing::recordAt(transactions, kRecords + 6), kBalanceField);
    EXPECT_EQ(before, 100000 - kRecords * 100 - 5 * 1000);
    EXPECT_EQ(last, before - 1000);
    EXPECT_EQ(accountBalance(regadd.home().read('B', "GENERAL.INF").substr(0, 146), 1), last);
}

}  // namespace
}  // namespace homefin
