// The financial planner in a real terminal, from the start-up program: FUNCTIONS, Financial
// Planner; a loan payment, its schedule to the printer file, a projection with its chart, and
// back to FINHUB's menu. Then a window closed after a calculation: the inputs are on the disk,
// whole, and offered at the next start.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using testing::TmuxSession;

// Income of 3,000.00 and rent of 1,200.00 on an account that starts at 0 leave 1,800.00, the net
// worth the projection must show; a twelfth of it is the 150.00 expected as the monthly average.
void layDisk(testing::TerminalHome& home) {
    testing::layTransactionDisk(
        home, {{1, {"CH", "FIRST CHECKING", 0}}},
        {testing::recordWithSplits({{300000, 1301}}, "EMPLOYER", "011526", "CH", "d"),
         testing::recordWithSplits({{120000, 101}}, "LANDLORD", "020126", "CH", "101")});
}

// The fixed date keeps the default payment dates, and so the expected text, the same on any day
// the test runs.
TmuxSession startSuite(const testing::TerminalHome& home) {
    return TmuxSession(testing::builtProgram("homefin-startup").string(),
                       {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
}

// Right and Enter open FUNCTIONS, and three Downs reach its fourth item. The function returns void
// because ASSERT_TRUE needs that.
void openPlanner(TmuxSession& session) {
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    session.sendKeysSlowly({"Right", "Enter", "Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("LOANS    SAVINGS    NET WORTH    EXIT"))
        << testing::screenText(session);
}

TEST(PlannerInTerminal, LoanScheduleAndProjectionThenTheMainMenu) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TerminalHome home;
    layDisk(home);
    TmuxSession session = startSuite(home);
    openPlanner(session);
    // A wait of 0 seconds looks at the screen as it is now instead of waiting for text that should
    // not come.
    EXPECT_FALSE(session.waitForText("NOT PART OF THE INSTALLED SUITE", std::chrono::seconds(0)));

    // The first Enter opens LOANS, the second takes Loan Payment.
    session.sendKeysSlowly({"Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("PRINCIPAL")) << testing::screenText(session);
    session.sendText("1000");
    session.sendKeysSlowly({"Enter"});
    session.sendText("12");
    session.sendKeysSlowly({"Enter"});
    session.sendText("12");
    // One Enter ends the months, one keeps the date offered, and the one on the extra payment, the
    // last field, calculates.
    session.sendKeysSlowly({"Enter", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("88.85")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("1,066.19")) << testing::screenText(session);

    // The schedule of the same loan to the printer file.
    session.sendKeysSlowly({"Escape", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("Amortization Schedule")) << testing::screenText(session);
    // Nothing is typed: both loan screens use the same inputs, so F1 calculates the loan entered
    // before.
    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("SCREEN, PRINTER OR FILE?(S/P/F)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"p", "y"});
    // The summary is drawn only after printSchedule has returned, so once it shows, the printer
    // file can be read.
    ASSERT_TRUE(session.waitForText("TOTAL INTEREST")) << testing::screenText(session);
    std::ifstream printer(home.path() / "printer.txt", std::ios::binary);
    const std::string printed{std::istreambuf_iterator<char>(printer), {}};
    EXPECT_NE(printed.find("AMORTIZATION SCHEDULE: 1,000.00 AT 12% OVER 12 MONTHS\r\n"),
              std::string::npos)
        << printed;
    // The last payment is a cent below the usual 88.85, as it pays just what is left.
    EXPECT_NE(printed.find("   12  07/01/27         88.84"), std::string::npos) << printed;

    // The projection from the disk's net worth, with its chart.
    session.sendKeysSlowly({"Escape", "Right", "Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("AVERAGE MONTHLY NET INCOME")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("150.00")) << testing::screenText(session);
    // Passes the first three fields as they are; 5, 0 and 3 go into the remaining ones, and the
    // Enter after the 3 calculates.
    session.sendKeysSlowly({"Down", "Down", "Down"});
    session.sendText("5");
    session.sendKeysSlowly({"Enter"});
    session.sendText("0");
    session.sendKeysSlowly({"Enter"});
    session.sendText("3");
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("SCREEN OR PRINTER?(S/P)")) << testing::screenText(session);
    session.sendKeysSlowly({"s"});
    ASSERT_TRUE(session.waitForText("NET WORTH PROJECTION")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("1,800.00")) << testing::screenText(session);
    session.sendKeysSlowly({"PgDn"});
    ASSERT_TRUE(session.waitForText("NET WORTH BY YEAR")) << testing::screenText(session);
    // Four full blocks in a row can only be part of a bar of the chart.
    EXPECT_TRUE(session.waitForText("\u2588\u2588\u2588\u2588")) << testing::screenText(session);

    session.sendKeysSlowly({"Enter", "Escape", "Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"))
        << testing::screenText(session);
}

TEST(PlannerInTerminal, AClosedWindowLeavesTheInputsWhole) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TerminalHome home;
    layDisk(home);
    {
        TmuxSession session = startSuite(home);
        openPlanner(session);
        session.sendKeysSlowly({"Right", "Enter", "Enter"});
        ASSERT_TRUE(session.waitForText("DEPOSIT A MONTH")) << testing::screenText(session);
        // The Enter after 120, in the last field, calculates.
        for (const char* text : {"0", "100", "5", "120"}) {
            session.sendText(text);
            session.sendKeysSlowly({"Enter"});
        }
        ASSERT_TRUE(session.waitForText("15,528.27")) << testing::screenText(session);
        // The form is still open here: no Escape and no Main Menu, so the inputs must reach the
        // disk without an orderly exit.
        session.closeWindow();
    }
    // The line ends on both sides make sure the line is complete, with nothing before or after it.
    EXPECT_NE(home.read('B', "PLANNER.DAT").find("\r\nSAVINGS|0|100|5|120\r\n"),
              std::string::npos);
    TmuxSession again = startSuite(home);
    openPlanner(again);
    // F1 without typing gives the same result only if the saved inputs were loaded into the form.
    again.sendKeysSlowly({"Right", "Enter", "Enter", "F1"});
    EXPECT_TRUE(again.waitForText("15,528.27")) << testing::screenText(again);
}

}  // namespace
}  // namespace homefin
