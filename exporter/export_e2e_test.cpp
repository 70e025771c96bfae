// `homefin export` beside the suite in a real terminal: refused while the suite holds the data
// drive, at work once its window is closed, and its journal on the terminal in UTF-8.
#include <gtest/gtest.h>

#include "exporter/books_test_fixture.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_walks.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using testing::TmuxSession;

TEST(ExportInTerminal, WaitsForTheSuitesWindowToCloseAndShowsTheJournalInUtf8) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TerminalHome home;
    testing::layBooks(home);
    // A payee typed on the suite's screen with a character above 127: "Café" (0x82).
    std::string records = home.read('B', "TRANSACT.DAT");
    records.replace(1 * 128 + 14, 8, "Caf\x82    ");
    home.write('B', "TRANSACT.DAT", records);

    {
        // The pane's shell starts the suite and stays, as `bash -c './homefin; sleep 600'` does.
        TmuxSession suite("'" + testing::builtProgram("homefin-startup").string() + "'; sleep 600",
                          {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "01-31-26"}});
        ASSERT_TRUE(suite.waitForText("Main Program"));
        const testing::CommandRun refused = testing::homefinCommand(home.path(), "export ledger");
        EXPECT_EQ(refused.status, 2) << refused.output;
        EXPECT_NE(refused.output.find("in use"), std::string::npos) << refused.output;
        suite.closeWindow();
    }
    // The suite ends with its window; then the drive is free.
    testing::CommandRun run;
    for (int attempt = 0; attempt < 100; ++attempt) {
        run = testing::homefinCommand(home.path(), "export ledger --output " + testing::quoted(home.path() / "books.journal"));
        if (run.status == 0) break;
        ::usleep(100 * 1000);
    }
    ASSERT_EQ(run.status, 0) << run.output;

    TmuxSession terminal("'" + testing::builtProgram("homefin-startup").string() +
                             "' export ledger --account CH | grep -A2 Caf; echo EXPORTED $?; sleep 60",
                         {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "01-31-26"}});
    ASSERT_TRUE(terminal.waitForText("EXPORTED 0")) << testing::screenText(terminal);
    EXPECT_TRUE(terminal.waitForText("2026-01-02 * Café  ; record 2")) << testing::screenText(terminal);
    EXPECT_TRUE(terminal.waitForText("Income:INCOME:Salary  -2000.00")) << testing::screenText(terminal);
}

}  // namespace
}  // namespace homefin
