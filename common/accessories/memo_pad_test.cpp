/*
 * Runs memoPad from opening to closing against simulated drives and a scripted console. Keys are
 * queued before the call, because memoPad does not return until its script has led it out. What
 * shows while the window is open is checked in a watch callback, which receives the number of the
 * key about to be read, counted from 0. After the return the tests look at the file on drive B,
 * the restored screen and the program state.
 */
#include "common/accessories/memo_pad.h"

#include <fstream>

#include <gtest/gtest.h>

#include "common/accessories/calculator_test_console.h"
#include "common/accessories/memo_pad_editor.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;
using testing::WatchedConsole;

// A file as the memo pad writes it: at least 11 quoted lines of 42 characters.
std::string memoFile(std::vector<std::string> rows) {
    // Longer lists keep their length, so a test can also build a file with more rows than the page
    // holds.
    if (rows.size() < 11) rows.resize(11);
    std::string text;
    for (std::string row : rows) {
        // Pads short rows with blanks and cuts long ones, so each row is exactly 42 characters.
        row.resize(42, ' ');
        text += "\"" + row + "\"\r\n";
    }
    return text;
}

const std::string kEmptyPage = memoFile(std::vector<std::string>(11, ""));

// Adds a second context, memo, which uses the watched console but shares the drives, block and
// settings of the base fixture. The member watched stands before memo because memo is constructed
// from it.
struct MemoFixture : ProgramFixture {
    WatchedConsole watched;
    ProgramContext memo;

    explicit MemoFixture(ProgramId program = ProgramId::Regadd)
        : ProgramFixture(program), memo{program, watched, drives.drives(), block, settings} {
        // Needed by the test that opens the memo pad through waitKey; the others call memoPad
        // directly.
        memo.hotKeys = standardHotKeys();
        // Something under the window to be put back.
        for (int row = 1; row <= 25; ++row)
            printAt(memo, std::string(80, static_cast<char>('A' + row)), row, 1,
                    static_cast<std::uint8_t>(row * 3));
        showMessage(memo, "A MESSAGE");
        showHelpLine(memo, help::kMenu);
        // Differs from the cursor memoEditorOpen sets in position, visibility and scan lines, so a
        // field that is not restored is noticed.
        watched.cursor() = CursorState{22, 40, false, 6, 7};
    }
    // The keys must include those that leave the memo pad, normally a final {Esc}.
    void run(const std::string& keys) {
        watched.type(keys);
        memoPad(memo);
    }
    std::string saved() { return drives.read('B', "MEMO.DAT"); }
};

TEST(MemoPad, EmptyFileOpensAnEmptyPageAndEscWritesElevenBlankLines) {
    MemoFixture f;
    // The file exists but has no lines, so loadMemo stops at its first readLine with InputPastEnd
    // and still counts the page as loaded.
    f.drives.write('B', "MEMO.DAT", "");
    f.run("{Esc}");
    EXPECT_EQ(f.saved(), kEmptyPage);
    // 11 rows of 46 bytes: two quotes, 42 characters, carriage return and line feed.
    EXPECT_EQ(f.saved().size(), 506u);
    EXPECT_EQ(f.memo.state.errorFlag, 0);
}

TEST(MemoPad, DrawsTheWindowWithTheNoteAndTheCursorShape) {
    MemoFixture f;
    f.drives.write('B', "MEMO.DAT", memoFile({"Call the bank", "", "Pay rent"}));
    f.watched.type("{Esc}");
    // The checks have to run at the key wait, since memoPad has removed the window again by the
    // time it returns.
    f.watched.watch([&](int) {
        EXPECT_EQ(f.watched.text(6, 5, 44), " " + std::string(42, '\xC4') + " ");
        EXPECT_EQ(f.watched.text(7, 5, 44), " Call the bank" + std::string(30, ' '));
        EXPECT_EQ(f.watched.text(9, 6, 8), "Pay rent");
        EXPECT_EQ(f.watched.text(18, 6, 42), std::string(42, '\xC4'));
        EXPECT_EQ(f.watched.text(19, 5, 44), " <Esc> EXIT MEMO PAD" + std::string(24, ' '));
        for (int row = 6; row <= 19; ++row) {
            // Columns 5 and 48 are the window's outer columns.
            EXPECT_EQ(f.watched.attribute(row, 5), 31) << row;
            EXPECT_EQ(f.watched.attribute(row, 48), 31) << row;
        }
        // The fixture fills row 6 with "G", which is 'A' + 6, and column 49 is the first one right
        // of the window.
        EXPECT_EQ(f.watched.text(6, 49, 2), "GG") << "outside the window";
        const CursorState& cursor = f.watched.cursor();
        EXPECT_EQ(cursor.row, 7);
        EXPECT_EQ(cursor.column, 6);
        EXPECT_EQ(cursor.startLine, 3);
        EXPECT_EQ(cursor.endLine, 11);
        EXPECT_TRUE(cursor.visible);
    });
    memoPad(f.memo);
    EXPECT_EQ(f.saved(), memoFile({"Call the bank", "", "Pay rent"}));
}

TEST(MemoPad, MonochromeWindowIsBlackOnWhite) {
    MemoFixture f;
    f.block.monochrome = 1;
    f.drives.write('B', "MEMO.DAT", "");
    f.watched.type("{Esc}");
    // 112 is 7 * 16 + 0: white background, black foreground.
    f.watched.watch([&](int) { EXPECT_EQ(f.watched.attribute(12, 20), 112); });
    memoPad(f.memo);
}

TEST(MemoPad, ScreenAndCursorBeneathAreRestoredExactly) {
    MemoFixture f;
    f.drives.write('B', "MEMO.DAT", "");
    // memoPad saves these three state fields on entry and puts them back on exit.
    f.memo.state.colour = 45;
    f.memo.state.fieldRow = 21;
    f.memo.state.fieldColumn = 12;
    Screen before = f.watched.screen();
    CursorState cursor = f.watched.cursor();
    f.run("scribble{Down}{Home}{Esc}");
    EXPECT_EQ(f.watched.screen(), before);
    EXPECT_EQ(f.watched.cursor(), cursor);
    EXPECT_EQ(f.memo.state.colour, 45);
    EXPECT_EQ(f.memo.state.fieldRow, 21);
    EXPECT_EQ(f.memo.state.fieldColumn, 12);
}

TEST(MemoPad, TypingPastTheLastCellContinuesAtTheFirst) {
    MemoFixture f;
    f.drives.write('B', "MEMO.DAT", "");
    // {Up} wraps from row 7 to row 17 and 41 steps right reach column 47. There "x" fills the last
    // cell, and "yz" lands at the start of row 7.
    f.run("{Up}{Right*41}xyz{Esc}");
    std::vector<std::string> rows(11, "");
    rows[10] = std::string(41, ' ') + "x";
    rows[0] = "yz";
    EXPECT_EQ(f.saved(), memoFile(rows));
}

TEST(MemoPad, InsAndDelOnTheLastColumn) {
    MemoFixture f;
    const std::string full(42, '#');
    f.drives.write('B', "MEMO.DAT", memoFile({full, full}));
    // {Ins} in column 47 blanks the last cell of the first row. {Down} keeps the column, so {Del}
    // does the same to the second row.
    f.run("{Right*41}{Ins}{Down}{Del}{Esc}");
    EXPECT_EQ(f.saved(), memoFile({full.substr(0, 41), full.substr(0, 41)}));
}

TEST(MemoPad, LinesAreCutAndQuotesInsideTheTextComeBack) {
    MemoFixture f;
    // Three shapes of line: inner quotes, kept because the text runs to the last quote; 50
    // characters, cut to 42; and no quotes at all, taken whole with its comma.
    f.drives.write('B', "MEMO.DAT",
                   "\"say \"hi\" now\"\r\n" + std::string("\"") + std::string(50, 'L') +
                       "\"\r\nno quotes, at all\r\n");
    f.run("{Esc}");
    EXPECT_EQ(f.saved(), memoFile({"say \"hi\" now", std::string(42, 'L'), "no quotes, at all"}));
    // A quote typed on the page survives a second opening.
    f.run("\"{Esc}");
    // The typed quote replaces the "s" in column 6 and is written as it stands, inside the outer
    // pair.
    EXPECT_EQ(f.saved(), memoFile({"\"ay \"hi\" now", std::string(42, 'L'), "no quotes, at all"}));
}

TEST(MemoPad, ElevenLinesAtMost) {
    MemoFixture f;
    std::vector<std::string> rows;
    for (int k = 1; k <= 13; ++k) rows.push_back("line " + std::to_string(k));
    f.drives.write('B', "MEMO.DAT", memoFile(rows));
    f.run("{Esc}");
    rows.resize(11);
    EXPECT_EQ(f.saved(), memoFile(rows));
}

TEST(MemoPad, WithoutTheFileAnEmptyPageOpensAndTheFirstCloseCreatesIt) {
    // Both spellings of the file name take the same path: loadMemo treats FileNotFound as an empty
    // page and clears errorFlag, and saveMemo creates the file.
    for (ProgramId program : {ProgramId::Regadd, ProgramId::Finhub}) {
        MemoFixture f(program);
        f.run("first note{Esc}");
        const std::string name = program == ProgramId::Finhub ? "memo.dat" : "MEMO.DAT";
        EXPECT_EQ(f.drives.read('B', name), memoFile({"first note"}));
        EXPECT_EQ(f.watched.text(2, 3, 9), "A MESSAGE") << "no disk prompt";
        EXPECT_EQ(f.memo.state.errorFlag, 0);
    }
}

TEST(MemoPad, EmptyDriveAskedForAndEscWritesNothing) {
    MemoFixture f;
    f.drives.eject('B');
    const std::string expected =
        "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY";
    std::string prompt, help;
    f.watched.type("x{Esc}");  // the error box, then the prompt
    f.watched.watch([&](int n) {
        // Wait 0 belongs to the error box, wait 1 to the prompt.
        if (n != 1) return;
        // Reads one character more than expected, so that a longer prompt would fail the
        // comparison.
        prompt = f.watched.text(2, 3, static_cast<int>(expected.size()) + 1);
        help = f.watched.text(25, 3, 12);
    });
    Screen before = f.watched.screen();
    memoPad(f.memo);
    EXPECT_EQ(prompt, expected + " ");
    EXPECT_EQ(help, "<Esc> ESCAPE");
    // The disk goes back in so that the drive can be searched. Nothing was written, because
    // memoPad skips saveMemo when the page was never loaded.
    f.drives.insert('B');
    EXPECT_FALSE(f.drives.exists('B', "MEMO.DAT"));
    EXPECT_EQ(f.watched.screen(), before);
    EXPECT_EQ(f.memo.state.errorFlag, 0);
}

TEST(MemoPad, AnyOtherKeyAtThePromptTriesAgain) {
    MemoFixture f;
    f.drives.write('B', "MEMO.DAT", memoFile({"old"}));
    f.drives.eject('B');
    // "x" answers the error box and the blank answers the prompt, so the text typed on the page is
    // "note", whose four letters cover "old".
    f.watched.type("x note{Esc}");
    f.watched.watch([&](int n) {
        if (n == 1) f.drives.insert('B');  // the disk goes in before the key at the prompt
    });
    memoPad(f.memo);
    EXPECT_EQ(f.saved(), memoFile({"note"}));  // typed over "old"
}

TEST(MemoPad, EmptyDriveShowsTheErrorBoxThenThePrompt) {
    MemoFixture f;
    f.drives.eject('B');
    std::string box, prompt;
    f.watched.type("x{Esc}");
    f.watched.watch([&](int n) {
        // The box is up at the first wait, before the prompt has appeared on the message line.
        if (n == 0) box = f.watched.text(13, 26, 29);
        if (n == 1) prompt = f.watched.text(2, 3, 10);
    });
    memoPad(f.memo);
    EXPECT_EQ(box, "      DISK DRIVE NOT READY   ");
    EXPECT_EQ(prompt, "INSERT TRA");
}

TEST(MemoPad, UnreadableFileIsNotOverwritten) {
    MemoFixture f;
    const std::string note = memoFile({"keep me"});
    f.drives.write('B', "MEMO.DAT", note);
    DriveFaults failingReads;
    // The disk is in and the file is there, but its contents cannot be read. Saving the page now
    // would replace the note with blanks, so leaving at the prompt must not write.
    failingReads.failReads = true;
    f.drives.drives().setFaults('B', failingReads);
    f.watched.type("x{Esc}");  // "x" answers the error box, Esc the prompt
    memoPad(f.memo);
    f.drives.drives().clearFaults('B');
    EXPECT_EQ(f.saved(), note);
}

DriveFaults fullAfter(std::int64_t bytes) {
    DriveFaults faults;
    faults.fullAfterBytes = bytes;
    return faults;
}

DriveFaults writeProtected() {
    DriveFaults faults;
    faults.writeProtected = true;
    return faults;
}

TEST(MemoPad, WriteFailureAsksForTheDiskAndWritesTheWholeFileAgain) {
    struct Case {
        const char* name;
        DriveFaults faults;
        const char* boxText;
    };
    // A limit of 200 bytes falls inside the fifth row, since four rows take 184; the failure then
    // comes with part of the note already sent.
    const Case cases[] = {
        {"full", fullAfter(0), "          DISK FULL          "},
        {"half full", fullAfter(200), "          DISK FULL          "},
        {"write-protected", writeProtected(), "   DISK IS WRITE-PROTECTED   "},
    };
    for (const Case& c : cases) {
        MemoFixture f;
        const std::string old = memoFile({"old note"});
        f.drives.write('B', "MEMO.DAT", old);
        std::string box, prompt, fileDuringPrompt;
        f.watched.type("{Home}new note{Esc}xy");  // "x" answers the box, "y" the prompt
        // Key numbers in the script: {Home} is 0, "new note" is 1 to 8, {Esc} is 9, "x" is 10 and
        // "y" is 11.
        const int escKey = 9, boxKey = 10, promptKey = 11;
        f.watched.watch([&](int n) {
            // Set only when the last key on the page is awaited; an earlier fault could disturb
            // the loading.
            if (n == escKey) f.drives.drives().setFaults('B', c.faults);  // the note is read
            if (n == boxKey) box = f.watched.text(13, 26, 29);
            if (n == promptKey) {
                prompt = f.watched.text(2, 3, 10);
                // Read while the prompt is waiting, between the failed attempt and the next one.
                fileDuringPrompt = f.saved();
                // Cleared before the prompt is answered, so the next pass of the loop in saveMemo
                // succeeds.
                f.drives.drives().clearFaults('B');
            }
        });
        memoPad(f.memo);
        EXPECT_EQ(box, c.boxText) << c.name;
        EXPECT_EQ(prompt, "INSERT TRA") << c.name;
        EXPECT_EQ(fileDuringPrompt, old) << c.name << ": the old note stays until the new is whole";
        EXPECT_EQ(f.saved(), memoFile({"new note"})) << c.name;
        EXPECT_EQ(f.memo.state.errorFlag, 0) << c.name;
    }
}

TEST(MemoPad, PrintScreenInsideReturnsToTheSameCursorPosition) {
    MemoFixture f;
    f.drives.write('B', "MEMO.DAT", "");
    const auto paper = f.drives.root() / "printer.txt";
    // Sends the printer output to a file that the test can read back.
    f.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, paper, ""});
    // The first {F9} is answered with "y" and prints, the second with "n" and prints nothing.
    // Neither answer reaches the page, and typing goes on behind the last letter, which gives
    // "abcde".
    f.run("ab{F9}ycd{F9}ne{Esc}");
    EXPECT_EQ(f.saved().substr(0, 8), "\"abcde  ");
    std::ifstream in(paper, std::ios::binary);
    std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Row 7 as printed: "H" from the fixture in columns 1 to 4, the blank margin, "ab", then 40
    // blanks of the page and the right margin, and "H" again from column 49.
    EXPECT_NE(printed.find("HHHH ab" + std::string(41, ' ') + "H"), std::string::npos);
    EXPECT_NE(printed.find(" <Esc> EXIT MEMO PAD "), std::string::npos);
}

TEST(MemoPad, HotKeysOtherThanPrintScreenDoNothingInside) {
    MemoFixture f;
    f.drives.write('B', "MEMO.DAT", "");
    Screen before = f.watched.screen();
    // {F8} is taken by waitKey and opens the memo pad. Inside it {F7} and {F10} are ignored
    // between the letters, {Esc} closes it, and "z" is left for waitKey to return.
    f.watched.type("{F8}a{F7}b{F10}{Esc}z");
    EXPECT_EQ(waitKey(f.memo), "z");  // F8 from the key wait opens it, a new key is awaited
    EXPECT_EQ(f.saved().substr(0, 4), "\"ab ");
    EXPECT_EQ(f.watched.screen(), before);
    EXPECT_FALSE(f.memo.state.memoPadRunning);
    EXPECT_EQ(f.block.calcDisplay, std::string(12, ' ') + "0") << "no calculator ran";
}

TEST(MemoPad, FinhubUsesItsOwnNameAndPrompt) {
    MemoFixture f(ProgramId::Finhub);
    f.drives.eject('B');
    std::string prompt;
    f.watched.type("x{Esc}");  // the error box, then the prompt
    const std::string expected =
        "INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";
    f.watched.watch([&](int n) {
        // As in the other programs, the prompt stands at the second wait.
        if (n == 1) prompt = f.watched.text(2, 3, static_cast<int>(expected.size()) + 1);
    });
    memoPad(f.memo);
    EXPECT_EQ(prompt, expected + " ");

    // With the disk in, the same fixture opens the file under its lower-case name and saves it
    // back unchanged.
    f.drives.insert('B');
    f.drives.write('B', "memo.dat", memoFile({"plan"}));
    f.run("{Esc}");
    EXPECT_EQ(f.drives.read('B', "memo.dat"), memoFile({"plan"}));
}

}  // namespace
}  // namespace homefin
