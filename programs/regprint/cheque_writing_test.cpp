// Write Checks: the payer box and PAYER.INF, the questions, the transaction list, the payee box,
// the cheque on the printer (a file here) and the cheque mark in byte 127.

#include "programs/regprint/cheque_writing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/screen/colours.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/key_script.h"
#include "platform/keys.h"
#include "programs/regprint/cheque_layout.h"
#include "programs/regprint/regprint.h"
#include "programs/regprint/regprint_test_fixture.h"

namespace homefin::regprint {
namespace {

using testing::recordWithSplits;

// Esc is typed at the n-th look at the keyboard while a cheque prints; otherwise the keyboard
// holds nothing while printing (the script is for the questions).
struct ChequeConsole : testing::BeforeKeyConsole {
    // The look, counted from 1, at which Esc is typed; 0 means that no look finds a key.
    int escapeAtLook = 0;
    // Has to be set back to 0 together with a new escapeAtLook, or the count goes on from the
    // cheque before.
    int looks = 0;
    // With escapeAtLook at 0 the short circuit leaves looks uncounted. Otherwise only the look
    // that equals it types Esc: with 10, looks 1 to 9 return false, look 10 returns true, and look
    // 11 is false again.
    bool keyWaiting() override {
        if (escapeAtLook == 0 || ++looks != escapeAtLook) return false;
        typeKey(key::Esc);
        return true;
    }
};

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Record i gets the payee "PAYEE i", the amount 1000 * i and the cheque number 100 + i, so a row
// or a printed line shows which record it came from: record 4 is PAYEE 4 with number 104.
std::vector<std::string> registerOf(int count) {
    std::vector<std::string> records;
    for (int i = 1; i <= count; ++i)
        records.push_back(recordWithSplits({{1000 * i, 101}}, "PAYEE " + std::to_string(i),
                                           "070426", "01", std::to_string(100 + i)));
    return records;
}

// Each test starts with four records and LPT1: sent to printer.txt on the fixture's drives. A test
// that needs another register or printer lays it again before it runs the program.
class ChequeTest : public testing::RegprintTestBase<ChequeConsole> {
  protected:
    ChequeTest() : RegprintTestBase(3, {{1, {"01", "CHECKING", 0}}}) {
        fixture.installPrograms({"REGHUB.PRG"});
        printTo(fixture.drives.root() / "printer.txt");
        layRegister(registerOf(4));
    }
    void printTo(const std::filesystem::path& file) {
        fixture.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, file, ""});
    }
    std::string row(int number) { return fixture.console.row(number); }
    // Gives an empty string when the file does not exist, which the tests read as nothing printed.
    // Binary mode keeps the CR LF pairs as they were written.
    std::string printed() {
        std::ifstream in(fixture.drives.root() / "printer.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string transactions() { return fixture.drives.read('B', "TRANSACT.DAT"); }
    // The row (0-5) of the list that is highlighted, -1 for none.
    int highlightedRow() {
        // The list takes screen rows 7 to 12. The colour at column 2 is enough to tell the
        // highlighted row, so row 10 gives 3.
        for (int line = 0; line < 6; ++line)
            if (fixture.console.attribute(7 + line, 2) == kFieldHighlight) return line;
        return -1;
    }
};

std::string printerText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Lines that are not given become blank lines of full width, as an untouched line of the box does.
BoxLines boxOf(std::vector<std::string> lines) {
    BoxLines box;
    for (std::size_t line = 0; line < box.size(); ++line)
        box[line] = boxLine(line < lines.size() ? lines[line] : "");
    return box;
}

// The payer typed into the empty box, all transactions, cheque numbers, the last transaction,
// the payee box as it opens, printed; then Esc from the list and Esc from the payer box.
const std::string kWriteLast = "JANE \"J\" DOE{F1}ay{F1}{F1}y{Esc}{Esc}";

// The keys given to at are each a longer prefix of kWriteLast, so the checks follow one cheque
// through the list, the payee box, the printer question and back to the list.
TEST_F(ChequeTest, AChequeForTheLastTransactionIsPrintedAndMarked) {
    const std::string before = transactions();
    at("JANE \"J\" DOE{F1}ay", [&] {
        EXPECT_EQ(message(), "USE THE COMMAND KEYS SHOWN BELOW");
        EXPECT_EQ(row(25).substr(2, 41), "<Esc> ESCAPE  <\x18 \x19> SELECT  <F1> CONTINUE");
        EXPECT_EQ(highlightedRow(), 3);
        EXPECT_EQ(row(10).substr(26, 7), "PAYEE 4");
        EXPECT_EQ(row(15)[22], ' ');
    });
    at("JANE \"J\" DOE{F1}ay{F1}", [&] {
        EXPECT_EQ(message(), "ENTER THE PAYEE'S INFORMATION THAT YOU WANT PRINTED ON THE CHECK");
        EXPECT_EQ(row(13).substr(19, 18), "\xDAPAYEE INFORMATION");
        EXPECT_EQ(row(15).substr(21, 30), boxLine("PAYEE 4"));
        EXPECT_EQ(row(25).substr(2, 30), "<Esc> ESCAPE  <F1> WRITE CHECK");
    });
    at("JANE \"J\" DOE{F1}ay{F1}{F1}",
       [&] { EXPECT_EQ(message(), "IS YOUR PRINTER READY?(Y/N)"); });
    at("JANE \"J\" DOE{F1}ay{F1}{F1}y", [&] {
        // The same place was blank before the cheque was printed. The list has to show the new
        // mark without being left and opened again.
        EXPECT_EQ(row(15)[22], '+');
        EXPECT_EQ(row(13).substr(19, 18), blanks(18));  // the box is gone
    });
    EXPECT_EQ(run(kWriteLast), NextProgram::handOver("REGHUB.PRG"));

    Cheque cheque;
    cheque.recordNumber = 4;
    cheque.record = testing::recordAt(before, 4);
    // The payer was typed with double quotes, but single ones are expected here and in PAYER.INF,
    // where double quotes enclose each line and one inside the text would end it early.
    cheque.payer = boxOf({"JANE 'J' DOE"});
    cheque.payee = boxOf({"PAYEE 4"});
    EXPECT_EQ(printed(), printerText(chequeLines(cheque)));

    // Byte 127 of record 4, and nothing else.
    std::string marked = before;
    // Record 4 starts at 3 * 128 = 384, so its byte 127 is at offset 510.
    marked[3 * 128 + 126] = '+';
    EXPECT_EQ(transactions(), marked);
    std::string payerFile = "\"JANE 'J' DOE" + blanks(18) + "\"\r\n";
    for (int line = 2; line <= 5; ++line) payerFile += "\"" + blanks(30) + "\"\r\n";
    EXPECT_EQ(fixture.drives.read('B', "PAYER.INF"), payerFile);
}

TEST_F(ChequeTest, ThePayerFileIsReadAndKept) {
    // The file is short in two ways: it has two lines instead of five, and neither is padded to
    // the full 30 characters. The missing lines have to open blank and the short ones padded.
    fixture.drives.write('B', "PAYER.INF", "\"ACME CO" + blanks(22) + "\"\r\n\"2 ELM ST\"\r\n");
    at("", [&] {
        EXPECT_EQ(row(7).substr(21, 30), boxLine("ACME CO"));
        EXPECT_EQ(row(8).substr(21, 30), boxLine("2 ELM ST"));
        EXPECT_EQ(row(9).substr(21, 30), blanks(30));
    });
    // Down to line 5, round to line 1 (the wrap), and a change there.
    EXPECT_EQ(run("{Down*5}X{F1}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    // Typing replaces the character under the cursor, so X takes the place of A. The 7 characters
    // now have 23 blanks after them, one more than in the file laid above, because the line is
    // written at full width.
    EXPECT_EQ(fixture.drives.read('B', "PAYER.INF").substr(0, 34),
              "\"XCME CO" + blanks(23) + "\"\r\n");
}

TEST_F(ChequeTest, ThePayerBoxWrapsUpward) {
    // Up from line 1 goes to line 5.
    EXPECT_EQ(run("{Up}Z{F1}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    const std::string file = fixture.drives.read('B', "PAYER.INF");
    EXPECT_EQ(file.substr(4 * 34, 34), "\"Z" + blanks(29) + "\"\r\n");
}

TEST_F(ChequeTest, TheListWindows) {
    struct Case {
        int records;
        std::string keys;
        std::vector<int> shown;  // record numbers on the rows
        int highlighted;
    };
    // With 9 records the list opens on 4 to 9, with 9 highlighted. Five Ups reach record 4, and
    // the sixth shows 1 to 6 with the highlight on the last row, record 6. Down from there shows 4
    // to 9 again, since a full group from 7 would run past the end, and highlights the top row,
    // record 4. Twelve Ups stop on record 1.
    const std::vector<Case> cases = {
        {4, "", {1, 2, 3, 4}, 3},
        {4, "{Up*3}", {1, 2, 3, 4}, 0},
        {4, "{Up*4}", {1, 2, 3, 4}, 0},  // Up on the first line changes nothing
        {4, "{Down}", {1, 2, 3, 4}, 3},  // nor Down on the last
        {9, "", {4, 5, 6, 7, 8, 9}, 5},
        {9, "{Up*6}", {1, 2, 3, 4, 5, 6}, 5},        // Up from the first line: the group before
        {9, "{Up*6}{Down}", {4, 5, 6, 7, 8, 9}, 0},  // the last group overlaps
        {9, "{Up*12}", {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        checkpoints.restart();
        layRegister(registerOf(c.records));
        const std::string ready = "{F1}ay" + c.keys;
        // The checks stand in a hook that runs only if the program asks for that key. Without this
        // flag a run that ended sooner would pass with nothing checked.
        bool seen = false;
        // The number of keys in the script is the index of the key after it, so the hook looks at
        // the screen when all of ready has been used and before the first Esc.
        fixture.console.beforeKey[static_cast<int>(parseKeyScript(ready).size())] = [&] {
            seen = true;
            // Rows past the end of shown are compared too and have to be blank.
            for (std::size_t line = 0; line < 6; ++line) {
                const std::string expected =
                    line < c.shown.size() ? "PAYEE " + std::to_string(c.shown[line]) : "";
                EXPECT_EQ(row(7 + static_cast<int>(line)).substr(26, 30), boxLine(expected))
                    << c.records << " " << c.keys << " row " << line;
            }
            EXPECT_EQ(highlightedRow(), c.highlighted) << c.records << " " << c.keys;
        };
        EXPECT_EQ(run(ready + "{Esc}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
        EXPECT_TRUE(seen) << c.records << " " << c.keys;
    }
}

TEST_F(ChequeTest, ALastSearchListsItsTransactions) {
    // Records 2 and 5 are the last search. They have to stand on adjoining rows, with the
    // highlight on the second as the last of the list.
    layRegister(registerOf(5), {2, 5});
    at("{F1}ln", [&] {
        EXPECT_EQ(row(7).substr(26, 7), "PAYEE 2");
        EXPECT_EQ(row(8).substr(26, 7), "PAYEE 5");
        EXPECT_EQ(row(9).substr(26, 7), blanks(7));
        EXPECT_EQ(highlightedRow(), 1);
    });
    EXPECT_EQ(run("{F1}ln{Esc}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
}

TEST_F(ChequeTest, WithoutChequeNumbersTheNumberLinesStayBlank) {
    EXPECT_EQ(run("{F1}an{F1}{F1}y{Esc}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    const std::string text = printed();
    // An empty output would also be free of "104", so the search below means something only once
    // text was printed.
    ASSERT_FALSE(text.empty());
    // The first line of the form is 74 blanks and CR LF, 76 bytes, when the number is left out.
    EXPECT_EQ(text.substr(0, 76), blanks(74) + "\r\n");
    EXPECT_EQ(text.find("104"), std::string::npos);
}

TEST_F(ChequeTest, AChequeThatDidNotGoOutWholeLeavesNoMark) {
    struct Case {
        const char* what;
        const char* keys;
        int escapeAtLook;
        bool fullPrinter;
        bool printedSomething;
    };
    const Case cases[] = {
        {"the payee box left with Esc", "{F1}ay{F1}{Esc}{Esc}{Esc}", 0, false, false},
        {"not ready", "{F1}ay{F1}{F1}n{Esc}{Esc}", 0, false, false},
        {"Esc after the tenth line", "{F1}ay{F1}{F1}y{Esc}{Esc}", 10, false, true},
        // Every line fails: the error box, the question again, then no.
        {"a printer that takes nothing", "{F1}ay{F1}{F1}y n{Esc}{Esc}", 0, true, false},
    };
    for (const Case& c : cases) {
        checkpoints.restart();
        layRegister(registerOf(4));
        // Removes what an earlier case printed, since printed() would otherwise count it for this
        // one.
        std::filesystem::remove(fixture.drives.root() / "printer.txt");
        printTo(c.fullPrinter ? std::filesystem::path("/dev/full")
                              : fixture.drives.root() / "printer.txt");
        fixture.console.escapeAtLook = c.escapeAtLook;
        fixture.console.looks = 0;
        const std::string before = transactions();
        EXPECT_EQ(run(c.keys), NextProgram::handOver("REGHUB.PRG")) << c.what;
        // Keys left over would mean that a question expected by the script was not asked.
        EXPECT_EQ(fixture.console.keysLeft(), 0u) << c.what;
        EXPECT_EQ(transactions(), before) << c.what;
        const std::string text = printed();
        EXPECT_EQ(!text.empty(), c.printedSomething) << c.what;
        if (c.printedSomething) {
            // Esc at look 10 leaves ten lines on the paper, so the keyboard is looked at once
            // after each line.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << c.what;
        }
    }
}

TEST_F(ChequeTest, AChequePrintedAgainKeepsItsMark) {
    std::vector<std::string> records = registerOf(4);
    setChequeMark(records[3], kChequePrinted);
    layRegister(records);
    const std::string before = transactions();
    at("{F1}ay", [&] { EXPECT_EQ(row(15)[22], '+'); });
    EXPECT_EQ(run("{F1}ay{F1}{F1}y{Esc}{Esc}"), NextProgram::handOver("REGHUB.PRG"));
    const std::string text = printed();
    // A whole cheque is 42 lines; the earlier mark must not keep it from being printed again in
    // full.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 42);
    EXPECT_EQ(transactions(), before);
}

TEST_F(ChequeTest, AFailedPayerWriteKeepsTheOldFileAndWritesAgain) {
    const std::string old = "\"OLD PAYER" + blanks(21) + "\"\r\n";
    fixture.drives.write('B', "PAYER.INF", old);
    fixture.drives.drives().setFaults('B', testing::fullAfterBytes(20));
    // X, F1: the write fails (the error box's key), the data-disk prompt (its key), again.
    at("X{F1} ", [&] {
        EXPECT_EQ(message(),
                  "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
        EXPECT_EQ(fixture.drives.read('B', "PAYER.INF"), old);
        // The fault is lifted while the prompt waits, so the next try can succeed.
        fixture.drives.drives().clearFaults('B');
    });
    EXPECT_EQ(run("X{F1}  {Esc}"), NextProgram::handOver("REGHUB.PRG"));
    EXPECT_EQ(fixture.drives.read('B', "PAYER.INF").substr(0, 34),
              "\"XLD PAYER" + blanks(21) + "\"\r\n");
    // The old file held one line; the rewritten one holds all five, 170 bytes.
    EXPECT_EQ(fixture.drives.read('B', "PAYER.INF").size(), 5u * 34);
}

}  // namespace
}  // namespace homefin::regprint
