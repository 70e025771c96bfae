// A cheque in a real terminal, from the start-up program: the transaction menu's PRINT / Write
// Checks, the payer typed in, the last transaction chosen, printed to the printer file, and the
// cheque mark in byte 127 of that record alone.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "programs/regprint/cheque_layout.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using ChequeInTerminal = testing::TerminalTest;

using testing::TmuxSession;

// The terminal takes key names, so each character becomes a key of its own and a blank is sent as
// "Space".
std::vector<std::string> letters(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.push_back(c == ' ' ? "Space" : std::string(1, c));
    return keys;
}

TEST_F(ChequeInTerminal, AChequeForAStoredTransactionGoesToThePrinterFile) {
    // The second record is the one to be printed. The list opens on its last row, so the test
    // needs no arrow key to reach it.
    const std::vector<std::string> records = {
        testing::recordWithSplits({{2500, 101}}, "GROCER", "070326", "01", "1001"),
        testing::recordWithSplits({{12345, 201}, {1000, 0}}, "CITY WATER", "070426", "01", "1002"),
    };
    const std::string stored = testing::joinRecords(records);
    home.write('B', "GENERAL.INF", testing::accountFile({{1, {"01", "FIRST CHECKING", 0}}}));
    home.write('B', "TRANSACT.DAT", stored);
    // The count has to agree with the two records stored above.
    home.write('B', "TRECORD.CNT", testing::counterFile(2));

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    session.sendKeysSlowly({"Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << testing::screenText(session);

    // PRINT / Write Checks.
    session.sendKeysSlowly({"Right", "Right", "Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("PAYER INFORMATION")) << testing::screenText(session);
    // The test stores no PAYER.INF, so the typed text goes into blank lines, and F1 creates the
    // file that is checked at the end.
    session.sendKeysSlowly(letters("JANE DOE"));
    session.sendKeysSlowly({"Down"});
    session.sendKeysSlowly(letters("1 MAIN ST"));
    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("ALL TRANSACTIONS OR LAST SEARCH?(A/L)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"a"});
    ASSERT_TRUE(session.waitForText("DO YOU WANT TO PRINT CHECK NUMBERS?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForText("CITY WATER")) << testing::screenText(session);
    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("PAYEE INFORMATION")) << testing::screenText(session);
    session.sendKeysSlowly({"Down"});
    session.sendKeysSlowly(letters("PO BOX 9"));
    session.sendKeysSlowly({"F1"});
    ASSERT_TRUE(session.waitForText("IS YOUR PRINTER READY?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    // writeCheque shows this prompt again as its last step, after printing and marking. Waiting
    // for it means that the printer file and the register are complete when they are read below.
    ASSERT_TRUE(session.waitForText("USE THE COMMAND KEYS SHOWN BELOW"))
        << testing::screenText(session);

    // The expected text comes from the same chequeLines the program uses, so this checks the
    // inputs and the way to the printer, not the layout itself. The default for `numbers` is
    // Printed, which matches the "y" typed above.
    regprint::Cheque cheque;
    cheque.recordNumber = 2;
    // The record as it was before the mark, which is also what the program prints from.
    cheque.record = records[1];
    cheque.payer = {regprint::boxLine("JANE DOE"), regprint::boxLine("1 MAIN ST"),
                    regprint::boxLine(""), regprint::boxLine(""), regprint::boxLine("")};
    cheque.payee = {regprint::boxLine("CITY WATER"), regprint::boxLine("PO BOX 9"),
                    regprint::boxLine(""), regprint::boxLine(""), regprint::boxLine("")};
    std::string expected;
    for (const std::string& line : regprint::chequeLines(cheque)) expected += line + "\r\n";
    // Opened as binary so that the CR LF line ends are compared as they were written.
    std::ifstream printer(home.path() / "printer.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(printer), {}), expected);

    std::string marked = stored;
    // Index 128 + 126 = 254 is byte 127 of the second record. Comparing the whole file also proves
    // that no other byte changed.
    marked[128 + 126] = '+';
    EXPECT_EQ(home.read('B', "TRANSACT.DAT"), marked);

    // Esc twice: the list, the payer box, back in the transaction menu.
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("PAYER INFORMATION")) << testing::screenText(session);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"))
        << testing::screenText(session);
    // Two lines of the file make 68 characters: each has 30 characters of text, two quotes and CR
    // LF, 34 together. JANE DOE is 8 characters and so gets 22 blanks.
    EXPECT_EQ(home.read('B', "PAYER.INF").substr(0, 68), "\"JANE DOE" + std::string(22, ' ') +
                                                             "\"\r\n\"1 MAIN ST" +
                                                             std::string(21, ' ') + "\"\r\n");
}

}  // namespace
}  // namespace homefin
