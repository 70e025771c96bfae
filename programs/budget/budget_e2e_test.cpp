// Budgeting in a real terminal, from the start-up program: a budget entered in BU.PRG, a
// cheque entered in REGADD, the actual amounts updated by BT.PRG, the month's report showing
// both; then a budget disk laid on another drive by INIT.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "formats/budget_file.h"
#include "tests/support/budget_test_disk.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using testing::TmuxSession;

// A failed wait prints the screen as it stood and, being a fatal assertion, ends the test there,
// so that no later keys go to a screen other than the expected one. The macro works on a local
// variable that must be named session.
#define SHOWS(text) ASSERT_TRUE(session.waitForText(text)) << testing::screenText(session)

TEST(BudgetInTerminal, ABudgetTheUpdateAndTheReportThenABudgetDisk) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    // Declared before the session and so destroyed after it: the data folder outlives the terminal
    // session that works in it.
    testing::TerminalHome home;
    testing::layTransactionDisk(home, {{1, {"CH", "FIRST CHECKING", 0}}});
    std::filesystem::create_directory(home.path() / "C");
    // Drive C becomes the folder C made just above. The INIT step near the end writes there, and
    // the last two checks look there.
    std::ofstream(home.path() / "homefin.conf") << "drive.C = C\n";

    // The fixed date keeps the run repeatable: the budget year offered is 2026 and the cheque
    // falls in July, on which the check of the stored amount relies.
    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    SHOWS("Main Program");

    // FUNCTIONS, Budgeting, N: the year offered, created; 100.00 every month for 0101.
    session.sendKeysSlowly({"Right", "Enter", "Down", "Enter"});
    SHOWS("DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)");
    session.sendKeysSlowly({"n"});
    SHOWS("BUDGET FOR WHICH YEAR?");
    session.sendKeysSlowly({"Enter"});
    SHOWS("NO BUDGET FOR 2026 - CREATE IT?(Y/N)");
    session.sendKeysSlowly({"y"});
    SHOWS("YEAR 2026");
    session.sendKeysSlowly({"Enter", "Enter"});
    SHOWS("CATEGORY CODE?");
    session.sendText("0101");
    session.sendKeysSlowly({"Enter"});
    SHOWS("CATEGORY 0101 Rent/Mortgage");
    // F2 takes the typed 100 as January's 100.00 and copies it to the other eleven months, then F1
    // stores the year: 12 x 100.00 is the 1,200.00 awaited below.
    session.sendText("100");
    session.sendKeysSlowly({"F2", "F1"});
    SHOWS("0101 STORED");
    SHOWS("YEAR TOTAL        1,200.00");
    // The first Esc leaves the category form for the code question and the second leaves the
    // question; the remaining keys work through the menus.
    session.sendKeysSlowly({"Escape", "Escape", "Right", "Right", "Enter", "Enter"});
    SHOWS("Main Program");

    // The rent paid, in REGADD: a cheque of 125.00 coded 0101.
    session.sendKeysSlowly({"Enter", "Enter"});
    SHOWS("SEARCH/MODIFY");
    session.sendKeysSlowly({"Enter", "Enter"});
    SHOWS("DO YOU WANT TO USE AUTOMATIC TRANSACTIONS?(Y/N)");
    session.sendKeysSlowly({"n"});
    SHOWS("<F1> ADD TRANSACTION");
    session.sendKeysSlowly({"Enter"});
    SHOWS("<F2> TRANSFER");
    session.sendText("CH");
    session.sendKeysSlowly({"Enter"});
    session.sendText("1001");
    session.sendKeysSlowly({"Enter", "Enter"});
    session.sendText("LANDLORD");
    session.sendKeysSlowly({"Enter", "Home"});
    session.sendText("125");
    session.sendKeysSlowly({"Enter", "Enter"});
    session.sendText("0101");
    session.sendKeysSlowly({"Enter", "F1"});
    // Esc waits until the screen has answered F1, so that the two keys do not run together.
    SHOWS("0002");
    session.sendKeysSlowly({"Escape"});
    SHOWS("<F1> ADD TRANSACTION");
    session.sendKeysSlowly({"Escape"});
    SHOWS("SEARCH/MODIFY");
    session.sendKeysSlowly({"Right", "Right", "Right", "Enter"});
    SHOWS("Return to Main Menu");
    session.sendKeysSlowly({"Enter"});
    SHOWS("Main Program");

    // Budgeting, Y: the update.
    session.sendKeysSlowly({"Enter", "Down", "Enter", "y"});
    SHOWS("UPDATE THE ACTUAL AMOUNTS OF WHICH YEAR?");
    session.sendKeysSlowly({"Enter"});
    SHOWS("DO YOU WANT TO LOAD ADDITIONAL DATA FROM ANOTHER TRANSACTION FILE?(Y/N)");
    session.sendKeysSlowly({"n"});
    // The count is 1 for the LANDLORD cheque entered above.
    SHOWS("ACTUAL AMOUNTS OF 2026 UPDATED FROM 1 TRANSACTIONS - PRESS ANY KEY");
    session.sendKeysSlowly({"Enter"});
    SHOWS("Main Program");

    // Budgeting, N: the month's report, July offered, shows the budget beside the cheque.
    session.sendKeysSlowly({"Enter", "Down", "Enter", "n"});
    SHOWS("BUDGET FOR WHICH YEAR?");
    session.sendKeysSlowly({"Enter"});
    SHOWS("YEAR 2026");
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    SHOWS("REPORT FOR WHICH MONTH (1-12)?");
    session.sendText("7");
    session.sendKeysSlowly({"Enter", "s"});
    SHOWS("JULY 2026");
    // The expense's difference is budget less actual, 100.00 - 125.00 = -25.00, and the share used
    // is 125 / 100 = 125%.
    SHOWS("0101 Rent/Mortgage         100.00      125.00      -25.00 125%");
    // At 125% the bar stops at its ten cells and the mark after it tells that the budget is
    // passed.
    SHOWS("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588>");
    session.sendKeysSlowly({"Enter", "Right", "Enter", "Enter"});
    SHOWS("Main Program");
    EXPECT_EQ(testing::storedBudget(home, 2026).lines[0].actual[6], 12500);

    // INIT, "Initialize Budget Disk" on drive C.
    session.sendKeysSlowly({"Left", "Enter", "Down", "Enter"});
    SHOWS("INITIALIZE WHICH DRIVE?");
    session.sendKeysSlowly({"c"});
    SHOWS("MAKE DRIVE C A NEW BUDGET DATA DISK?(Y/N)");
    SHOWS("BUDGET26.DAT");
    session.sendKeysSlowly({"y"});
    SHOWS("BUDGET DATA DISK READY IN DRIVE C");
    session.sendKeysSlowly({"Enter"});
    SHOWS("Main Program");
    // These two look for the files by name; their contents are not compared.
    EXPECT_TRUE(std::filesystem::exists(home.path() / "C" / "BUDGET26.DAT"));
    EXPECT_TRUE(std::filesystem::exists(home.path() / "C" / "TRCAT.DAT"));
}

}  // namespace
}  // namespace homefin
