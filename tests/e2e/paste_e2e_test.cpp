// Text pasted into a real terminal reaches the fields of the programs as typed keys, also where
// the suite throws away keys typed ahead of a key wait (the setting of a fresh machine).

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin::testing {
namespace {

using PasteInTerminal = testing::TerminalTest;

// Waits until the screen, with its colours, holds `text` (a pull-down's current entry shows
// only in its colours); false after a few seconds.
bool waitForColouredText(TmuxSession& session, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (session.captureWithColours().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST_F(PasteInTerminal, ADigitsFieldAndATextFieldTakePastedText) {
    home.linkPrograms({"REGHUB.PRG", "REGFIND.PRG"});
    layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", 100000}}},
                       {storedRecord("01", "1001 ", "070126", "GROCER", 2500, 97500)});
    TmuxSession session((home.drive('A') / "REGHUB.PRG").string(),
                        {{"HOMEFIN_HOME", home.path().string()},
                         {"HOMEFIN_DATE", "07-04-26"},
                         {"HOMEFIN_TYPE_AHEAD", "discard"}});
    // SEARCH/MODIFY / "Transaction Search"; each key waits for the screen it is meant for.
    ASSERT_TRUE(session.waitForText("SEARCH/MODIFY")) << screenText(session);
    session.sendKeys({"Right"});
    ASSERT_TRUE(waitForColouredText(session, "\x1b[30m\x1b[47m SEARCH/MODIFY "))
        << screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Search")) << screenText(session);
    session.sendKeys({"Down"});
    ASSERT_TRUE(waitForColouredText(session, "\x1b[40m Transaction Search")) << screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR SEARCH?(A/S)")) << screenText(session);
    session.sendKeys({"s"});
    ASSERT_TRUE(session.waitForText("TRANSACTION NUMBER")) << screenText(session);
    // The transaction number (digits only), then the account ID (text).
    session.paste("12a3\n01\n");
    ASSERT_TRUE(session.waitForText("Transaction #  123")) << screenText(session);
    EXPECT_TRUE(session.waitForText("Acct ID  01")) << screenText(session);
}

}  // namespace
}  // namespace homefin::testing
