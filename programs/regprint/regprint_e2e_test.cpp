// The transaction report as a user meets it in a real terminal, from the start-up program: the
// transaction menu, PRINT, Transaction Report, a new format of four columns and the totals on
// the screen, then the same report as a worksheet and a DIF file on the data drive with the
// format saved; the files open in a spreadsheet program with the register's cells.

#include <gtest/gtest.h>

#include "tests/support/register_test_disk.h"
#include "tests/support/spreadsheet.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using RegprintInTerminal = testing::TerminalTest;

using testing::TmuxSession;


std::vector<std::string> letters(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.push_back(c == ' ' ? "Space" : std::string(1, c));
    return keys;
}

std::vector<std::string> repeated(const std::string& key, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

TEST_F(RegprintInTerminal, ATransactionReportOnScreenThenAsWorksheetAndDifFiles) {
    if (!testing::spreadsheetProgramInstalled()) GTEST_SKIP() << testing::kNoSpreadsheetProgram;
    testing::layTransactionDisk(
        home, {{1, {"01", "Checking", 0}}, {6, {"06", "Visa", 0}}},
        {testing::storedRecord("01", "101", "122226", "Grocer", 1234567, 0),
         testing::storedRecord("01", "d", "010186", "Salary", 250000, 0),
         testing::storedRecord("06", "p", "030199", "Card payment", 4500, 0)});
    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "12-24-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);

    // FUNCTIONS / Transaction Entry, then PRINT / Transaction Report.
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << testing::screenText(session);
    session.sendKeysSlowly({"Right", "Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR LAST SEARCH?(A/L)"))
        << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("Transaction Number             8"));

    // All transactions, a new format: number, date, payee, amount and the totals.
    session.sendKeysSlowly({"a", "n"});
    ASSERT_TRUE(session.waitForText("REPORT TITLE?"));
    session.sendKeysSlowly(letters("December"));
    session.sendKeysSlowly({"Enter", "Enter"});
    session.sendKeysSlowly(repeated("Down", 3));
    session.sendKeysSlowly({"Enter", "Down", "Enter", "Down", "Enter"});
    session.sendKeysSlowly(repeated("Down", 8));
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("Columns Used:    58")) << testing::screenText(session);
    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("PRINT TO SCREEN, PRINTER, OR DISK?(S/P/D)"));
    session.sendKeysSlowly({"s"});
    ASSERT_TRUE(session.waitForText("PRESS THE ENTER KEY TO CONTINUE"))
        << testing::screenText(session);
    const std::string screen = testing::screenText(session);
    EXPECT_NE(screen.find("    1   12/22/26 Grocer"), std::string::npos) << screen;
    EXPECT_NE(screen.find("12,345.67"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Total Checks/Withdrawals =        12,345.67"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Total Payments =            45.00"), std::string::npos) << screen;

    // The same report as a worksheet, saving the format afterwards.
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("WANT TO SAVE REPORT FORMAT?(Y/N)"));
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("WANT TO PRINT ANOTHER REPORT?(Y/N)"));
    session.sendKeysSlowly({"y", "a"});
    ASSERT_TRUE(session.waitForText("WANT TO USE PREVIOUS REPORT?(Y/N)"));
    session.sendKeysSlowly({"y", "d", "l"});
    ASSERT_TRUE(session.waitForText("PRINT REPORT TO TRANSACTION OR LOTUS DATA DISK?(T/L)"));
    session.sendKeysSlowly({"t"});
    ASSERT_TRUE(session.waitForText("DISK FILE NAME?"));
    session.sendKeysSlowly(letters("SHEET"));
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("WANT TO SAVE REPORT FORMAT?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForText("INSERT YOUR REPORT FORMAT DATA DISK IN DRIVE B"));
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("REPORT FILE NAME?"));
    session.sendKeysSlowly(letters("DECEMBER"));
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("WANT TO PRINT ANOTHER REPORT?(Y/N)"));

    // And as a DIF file; then back to the transaction menu.
    session.sendKeysSlowly({"y", "a", "y", "d", "d", "t"});
    ASSERT_TRUE(session.waitForText("DISK FILE NAME?"));
    session.sendKeysSlowly(letters("SHEET"));
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("WANT TO SAVE REPORT FORMAT?(Y/N)"));
    session.sendKeysSlowly({"n", "n"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << testing::screenText(session);

    EXPECT_EQ(home.read('B', "DECEMBER.RPT"),
              "December\r\n 5 \r\n 1 \r\n 4 \r\n 5 \r\n 6 \r\n 14 \r\n");
    const auto sheet = testing::openInSpreadsheet(home.drive('B') / "SHEET.WKS");
    ASSERT_EQ(sheet.size(), 5u);
    // Four columns: the title row's blank labels end where the four data columns do.
    EXPECT_EQ(sheet[0], (std::vector<std::string>{"December", " ", " ", " "}));
    EXPECT_EQ(sheet[1],
              (std::vector<std::string>{"Trans # ", "  Date   ", "Payee/Description              ",
                                        "  Amount  "}));
    ASSERT_EQ(sheet[2].size(), 4u);
    EXPECT_EQ(sheet[2][0], "1");
    EXPECT_EQ(sheet[2][1], "2026/12/22");
    EXPECT_EQ(sheet[2][2].substr(0, 7), "Grocer ");
    EXPECT_NEAR(testing::cellNumber(sheet[2][3]), 12345.67, 1e-6);
    EXPECT_EQ(sheet[3][1], "1986/01/01");
    EXPECT_EQ(sheet[4][1], "1999/03/01");
    EXPECT_NEAR(testing::cellNumber(sheet[4][3]), 45.0, 1e-6);
    const auto dif = testing::openInSpreadsheet(home.drive('B') / "SHEET.DIF");
    ASSERT_EQ(dif.size(), 5u);
    EXPECT_EQ(dif[0][0], "December");
    EXPECT_EQ(dif[3][0], "2");
    EXPECT_EQ(dif[3][2].substr(0, 7), "Salary ");
    EXPECT_NEAR(testing::cellNumber(dif[3][3]), 2500.0, 1e-6);
}

}  // namespace
}  // namespace homefin
