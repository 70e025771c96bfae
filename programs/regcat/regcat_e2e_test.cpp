// The category report in a real terminal, from the start-up program: the main menu, the
// transaction menu's PRINT / Report By Category with "A", REGCAT's printer question, and the
// printed pages in the printer file; the register is left as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/code_lists.h"
#include "programs/regcat/category_report.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using RegcatInTerminal = testing::TerminalTest;

using testing::TmuxSession;

TEST_F(RegcatInTerminal, TheReportByCategoryGoesToThePrinterFile) {
    // Amounts are in cents, each followed by its category code. Code 101 occurs in both records,
    // with 30.00 and 0.05, so its total has to gather splits from two records, and 305 brings a
    // negative amount onto the page.
    const std::vector<std::string> records = {
        testing::recordWithSplits({{3000, 101}, {2000, 102}}, "GROCER"),
        testing::recordWithSplits({{5, 101}, {-50, 305}, {800, 1500}}, "CAFE", "070526"),
    };
    home.write('B', "GENERAL.INF", testing::accountFile({{1, {"01", "FIRST CHECKING", 0}}}));
    home.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    home.write('B', "TRECORD.CNT", testing::counterFile(2));
    home.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    // Each group of keys waits for the screen it is meant for; sent earlier, the keys could reach
    // the program that was running before the handover.
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << testing::screenText(session);

    // PRINT / Report By Category, all transactions.
    session.sendKeysSlowly({"Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("ALL OR LAST SEARCH?(A/L)")) << testing::screenText(session);
    session.sendKeysSlowly({"a"});
    ASSERT_TRUE(session.waitForText("IS YOUR PRINTER READY?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    // The transaction menu coming back shows that REGCAT has handed over, so printer.txt is not
    // read while the report is still being printed.
    ASSERT_TRUE(session.waitForText("FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"))
        << testing::screenText(session);

    // The expected pages come from REGCAT's own collecting and report functions, fed directly with
    // the records. The test therefore checks the way through menus, disk and printer, and not the
    // layout of the report.
    regcat::CategoryCollection collection;
    regcat::collectRecord(collection, 1, records[0]);
    regcat::collectRecord(collection, 2, records[1]);
    std::string expected;
    for (const std::string& line :
         regcat::reportLines(collection, readCategoryNames(testing::shippedFile("TRCAT.DAT"))))
        expected += line + "\r\n";
    std::ifstream printer(home.path() / "printer.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(printer), {}), expected);
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), testing::joinRecords(records));

    // One Right reaches EXIT because the menu comes back with PRINT still selected; from FUNCTIONS
    // it would stop at SEARCH/MODIFY.
    session.sendKeysSlowly({"Right", "Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO OPERATING SYSTEM?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForExit()) << testing::screenText(session);
}

}  // namespace
}  // namespace homefin
