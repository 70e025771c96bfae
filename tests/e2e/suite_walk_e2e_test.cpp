// The suite as a user meets it, from the start-up program in a real terminal: the main menu,
// the transaction menu, setting up checking account 01, adding a cheque with the calculator's
// result pasted into its amount and a note in the memo pad, back to the main menu and out.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using SuiteInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;


std::vector<std::string> letters(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.push_back(c == ' ' ? "Space" : std::string(1, c));
    return keys;
}

TEST_F(SuiteInTerminal, AccountChequeCalculatorAndMemoFromTheMainMenuAndBack) {
    // empty: the start-up program lays out the drives
    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program"));

    // FUNCTIONS / Transaction Entry.
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));

    // SEARCH/MODIFY / General Information: checking account 01.
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("CHECKING ACCOUNT"));
    session.sendKeysSlowly({"F1", "0", "1", "Enter"});
    session.sendKeysSlowly(letters("Family"));
    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("( 01  )"));
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));
    // Back in the transaction menu, the bar stands on SEARCH/MODIFY.
    EXPECT_NE(session.captureWithColours().find("\x1b[30m\x1b[47m SEARCH/MODIFY "),
              std::string::npos);

    // FUNCTIONS / Add Records, without automatic transactions.
    session.sendKeysSlowly({"Left", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("AUTOMATIC TRANSACTIONS?(Y/N)"));
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("ADD TRANSACTION"));

    // The calculator: 12.5, kept when it closes.
    session.sendKeysSlowly({"F7"});
    ASSERT_TRUE(session.waitForText("<Esc> EXIT"));
    session.sendKeysSlowly(letters("12.5"));
    ASSERT_TRUE(session.waitForText("12.5 "));
    session.sendKeysSlowly({"Escape"});

    // A cheque: account 01, number 101, today, a payee, the amount pasted with F10.
    session.sendKeysSlowly({"F1", "0", "1", "Enter", "1", "0", "1", "Enter", "Enter"});
    session.sendKeysSlowly(letters("Grocer"));
    session.sendKeysSlowly({"Enter", "F10"});
    ASSERT_TRUE(session.waitForText("Transaction Amount        12.5"));

    // A note in the memo pad.
    session.sendKeysSlowly({"F8"});
    ASSERT_TRUE(session.waitForText("<Esc> EXIT MEMO PAD"));
    session.sendKeysSlowly(letters("Pay the rent"));
    session.sendKeysSlowly({"Escape"});
    // The page is written when the memo pad closes, which a busy machine may take a while to do.
    const std::string note = "\"Pay the rent" + std::string(30, ' ') + "\"\r\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (home.read('B', "MEMO.DAT").substr(0, 46) != note &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(home.read('B', "MEMO.DAT").substr(0, 46), note);

    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("Grocer                             12.50      -12.50"));

    // Leave: back to the transaction menu, then EXIT / Return to Main Menu.
    for (int i = 0; i < 3 && !session.waitForText("Transaction Entry", std::chrono::seconds(1));
         ++i)
        session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("Transaction Entry"));
    session.sendKeysSlowly({"Right", "Right", "Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Main Program"));
    EXPECT_NE(session.captureWithColours().find("\x1b[30m\x1b[47m FUNCTIONS "), std::string::npos);

    // EXIT / Return To System.
    session.sendKeysSlowly({"Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO THE OPERATING SYSTEM?(Y/N)"));
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(session.exitStatus(), 0);

    std::string record = "U01101  070426" + std::string("Grocer") + std::string(24, ' ') +
                         "   1250" + "    -1250" + "   1250" + "0000";
    for (int split = 0; split < 5; ++split)
        record +=
            "    000"
            "0000";
    record += "  ";
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), record);
    EXPECT_EQ(home.read('B', "TRECORD.CNT"), std::string("\x01\0\0\0\0\0", 6));
    std::string accounts = home.read('B', "GENERAL.INF");
    ASSERT_EQ(accounts.size(), 15u * 146);
    EXPECT_EQ(accounts.substr(0, 8), "01Family");
    EXPECT_NE(accounts.substr(0, 146).find("07/04/26    -12.50"), std::string::npos)
        << accounts.substr(0, 146);
    EXPECT_EQ(accounts.substr(146), std::string(14 * 146, ' '));
}

}  // namespace
}  // namespace homefin
