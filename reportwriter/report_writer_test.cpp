// The report writer's dialogue, format creation, .RPT files and outputs, run with key scripts
// on the in-memory console over a small host.

#include "reportwriter/report_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "common/screen/colours.h"
#include "common/screen/messages.h"
#include "platform/key_script.h"
#include "platform/keys.h"
#include "reportwriter/disk_dialogue.h"
#include "reportwriter/format_file.h"
#include "reportwriter/report_questions.h"
#include "reportwriter/report_test_host.h"
#include "reportwriter/worksheet_file.h"
#include "tests/support/key_checkpoints.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin::report {
namespace {

using homefin::testing::shippedFile;
using testing::numberedRecords;
using testing::TestHost;

// The keyboard poll after each record line finds a key only where a test puts an Esc; checks
// run before given keys are read (while the program waits for them).
struct PollingConsole : homefin::testing::BeforeKeyConsole {
    // 0 means no poll finds a key: polls is raised before the comparison, so the first poll
    // already compares 1.
    int escAtPoll = 0;  // the poll (from 1) that finds a key waiting
    int polls = 0;
    // True for one poll only. The key itself still comes from the script, so a test that sets
    // escAtPoll must put {Esc} at the matching place.
    bool keyWaiting() override { return ++polls == escAtPoll; }
};

// Item 1 to 4 of the test catalogue are Number (6), Name (11), Amount (10) and Date (9), item 5
// the totals, item 6 Add Spaces.
const std::string kNumberNameAmountTotals =
    "{Enter}{Down}{Enter}{Down}{Enter}{Down}{Down}{Enter}{F1}";

// Runs the whole dialogue from a typed key script and looks at the screen, the drives and the
// printer's file afterwards. Drive A is the program drive and B the data drive. Checks set with
// at() look at moments in the middle of a script, keyed by the keys read up to then, so a change
// in the dialogue's key order means changing scripts and prefixes together.
class ReportWriterTest : public ::testing::Test {
  protected:
    ReportWriterTest() {
        // The data file marks B as holding the host's data disk; only its presence matters, so it
        // is empty.
        fixture.drives.write('B', "TEST.DAT", "");
        // Printer output goes to a file, so printed() can compare it byte for byte.
        fixture.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, printerFile(), ""});
        loadWorksheetTemplateFrom(shippedFile("DEFAULT.WKS"));
        host.records = numberedRecords(3);
    }
    void loadWorksheetTemplateFrom(const std::string& bytes) {
        fixture.drives.write('A', "DEFAULT.WKS", bytes);
        loadWorksheetTemplate(fixture.context, state);
    }
    // Runs the report writer; false when the script ran out first (the screen then shows where
    // it stopped).
    bool run(const std::string& script) {
        fixture.console.type(script);
        try {
            runReportWriter(fixture.context, host, state);
            return true;
        } catch (const KeyScriptEnded&) {
            // The exception cuts the program off wherever it was waiting, perhaps with files open.
            // Closing them lets the same test call run() again.
            fixture.drives.drives().closeAll();
            return false;
        }
    }
    // Runs `check` when the keys of `prefix` have been read and the program waits for more.
    void at(const std::string& prefix, std::function<void()> check) {
        checkpoints.at(prefix, std::move(check));
    }
    void TearDown() override {
        // Without this, a check whose prefix does not match the keys really read would be skipped
        // and the test would still pass.
        EXPECT_EQ(checkpoints.reached(), checkpoints.set()) << "checks not reached";
    }
    std::string row(int number) { return fixture.console.row(number); }
    std::string message() { return trimmed(row(2)); }
    std::string helpLine() { return trimmed(row(25)); }
    static std::string trimRight(std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    static std::string trimmed(std::string text) {
        text = trimRight(text);
        // For blank text find_first_not_of gives npos; the min turns that into the text's length,
        // so the result is empty and substr does not throw.
        return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
    }
    int beeps() {
        int count = 0;
        for (const ToneRecord& tone : fixture.console.tones())
            if (tone.hertz == 440) ++count;
        return count;
    }
    // Every name in a drive's directory, hidden ones too.
    std::vector<std::string> filesOn(char drive) {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(fixture.drives.directory(drive)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path printerFile() { return fixture.drives.root() / "printer.txt"; }
    std::string printed() {
        // Opened in binary, so CR LF and control codes arrive as they were written.
        std::ifstream in(printerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            // Text after the last CR LF counts as a line, while a CR LF at the very end adds no
            // empty one.
            if (end == std::string::npos) end = text.size();
            result.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return result;
    }

    // Declared before checkpoints, which is built on this fixture's console.
    homefin::testing::BasicProgramFixture<PollingConsole> fixture{ProgramId::Regprint};
    homefin::testing::KeyCheckpoints checkpoints{fixture.console};
    TestHost host;
    WriterState state;
};

TEST_F(ReportWriterTest, TheCatalogueScreenListsTheItemsUnderTheirHeadings) {
    // An empty script stops at the first question, with the catalogue just drawn. Positions in the
    // row strings count from 0, so substr(18) starts at screen column 19.
    EXPECT_FALSE(run(""));
    EXPECT_EQ(row(4).substr(18, 39), "     Column Description          Length");
    EXPECT_EQ(row(5).substr(19, 38), "-------------------------       ------");
    EXPECT_EQ(row(6).substr(19, 36), " 1) Number                         6");
    EXPECT_EQ(row(10).substr(19, 14), " 5) Totals    ");
    EXPECT_EQ(row(11).substr(19, 14), " 6) Add Spaces");
    EXPECT_EQ(row(21).substr(1, 18), "Columns Used:    0");
    EXPECT_EQ(message(), "ALL RECORDS OR LAST SEARCH?(A/L)");
    EXPECT_EQ(helpLine(), "<Esc> MENU");
}

TEST_F(ReportWriterTest, ColumnSelectionShowsCursorRulerAndWidth) {
    // A takes all records, N a new format, then comes the title. Enter chooses Number, Down and
    // Enter choose Name, and three more Downs reach the totals. The width is 6 + 11 = 17, since
    // the totals add no column.
    EXPECT_FALSE(run("ANMy Report{Enter}{Enter}{Down}{Enter}{Down}{Down}{Down}{Enter}"));
    // Number and Name chosen, the cursor on the totals item, which is marked.
    EXPECT_EQ(row(22).substr(1, 17), "  No. Name       ");
    EXPECT_EQ(fixture.console.attribute(22, 2), kFieldHighlight);
    EXPECT_EQ(row(21).substr(1, 20), "Columns Used:    17 ");
    EXPECT_EQ(row(10)[18], '*');
    EXPECT_EQ(row(10).substr(22, 8), " Totals ");
    EXPECT_EQ(fixture.console.attribute(10, 23), kFieldHighlight);
    EXPECT_EQ(fixture.console.attribute(6, 23), kNormal);  // item 1 no longer under the cursor
    EXPECT_EQ(helpLine(),
              "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <Enter> CHOOSE  <F1> REPORT");
}

TEST_F(ReportWriterTest, OnAMonochromeDisplayTheCursorAndRulerAreReversed) {
    fixture.block.monochrome = 1;
    // The second Enter chooses item 1 and leaves the cursor on it, so both the item and its ruler
    // heading are marked.
    EXPECT_FALSE(run("ANMono{Enter}{Enter}"));
    EXPECT_EQ(fixture.console.attribute(6, 23), kReverse);  // the cursor on item 1
    EXPECT_EQ(fixture.console.attribute(22, 2), kReverse);  // its heading on the ruler
    EXPECT_EQ(fixture.console.attribute(7, 23), kNormal);
}

TEST_F(ReportWriterTest, FormatsNoWiderThanFiveAreNotAccepted) {
    // Five blanks of spacer: F1 is ignored; one more blank and F1 takes the format.
    const std::string fiveWide = "ANSpaces{Enter}{Up}{Enter}5{Enter}{F1}";
    at(fiveWide, [&] {
        EXPECT_EQ(helpLine().substr(0, 12), "<Esc> ESCAPE");
        EXPECT_FALSE(state.formatPresent);
    });
    EXPECT_FALSE(run(fiveWide + "{Enter}1{Enter}{F1}"));
    EXPECT_TRUE(state.formatPresent);
    // A spacer is stored as 100 plus its blanks: 5 and 1 give 105 and 101, 6 wide together, the
    // first width that F1 accepts.
    EXPECT_EQ(state.format.entries, (std::vector<int>{105, 101}));
    EXPECT_EQ(state.format.title, "Spaces");
    EXPECT_EQ(message(), "PRINT TO SCREEN, PRINTER, OR DISK?(S/P/D)");
}

TEST_F(ReportWriterTest, ListLimitsFortyEntriesAndThirtyNineForSpacers) {
    std::string spacers = "ANLimits{Enter}{Up}";
    // Each round adds a spacer of one blank. The cursor stays on Add Spaces, so the next Enter
    // asks for another.
    for (int spacer = 0; spacer < 39; ++spacer) spacers += "{Enter}1{Enter}";
    spacers += "{Enter}";  // a 40th spacer: refused
    at(spacers, [&] {
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(row(21).substr(18, 3), "39 ");
    });
    // Down wraps from item 6 to item 1. Number brings the width to 39 + 6 = 45 and the list to its
    // fortieth entry.
    const std::string fortieth = spacers + "{Down}{Enter}";  // the 40th entry is a column
    at(fortieth, [&] { EXPECT_EQ(row(21).substr(18, 3), "45 "); });
    EXPECT_FALSE(run(fortieth + "{Enter}{Down}{Down}{Down}{Down}{Enter}{F1}"));  // a 41st, totals
    // One beep each for the fortieth spacer, the column that would be entry 41 and the totals. The
    // totals take a place in the list too, so they are refused and stay unmarked.
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(row(10)[18], ' ');
    EXPECT_EQ(state.format.entries.size(), 40u);
}

TEST_F(ReportWriterTest, WidthStopsAt156) {
    // 80 blanks, then 81 (refused, asked again) and 76; then any column is too wide, and so is
    // any spacer.
    EXPECT_FALSE(
        run("ANWide{Enter}{Up}{Enter}80{Enter}{Enter}81{Enter}76{Enter}{Down}{Enter}"
            "{Up}{Enter}{F1}"));
    // The beeps are for 81 blanks, as 80 + 81 = 161 is over 156, then for Number and for another
    // spacer once 80 + 76 = 156 has filled the width.
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(row(21).substr(18, 3), "156");
    EXPECT_EQ(state.format.entries, (std::vector<int>{180, 176}));
}

TEST_F(ReportWriterTest, RulerHeadingsRunOnToTheSecondRowAndStopAtItsEnd) {
    // 70 blanks, then Name (11 wide): 8 characters end row 22, 3 start row 23.
    EXPECT_FALSE(run("ANRuler{Enter}{Up}{Enter}70{Enter}{Down}{Down}{Enter}"));
    EXPECT_EQ(row(22).substr(71, 8), "Name    ");
    EXPECT_EQ(row(23).substr(1, 3), "   ");
    EXPECT_EQ(fixture.console.attribute(23, 4), kFieldHighlight);
    EXPECT_EQ(fixture.console.attribute(23, 5), kNormal);
}

TEST_F(ReportWriterTest, ThreeRecordsOnScreenWithTheirTotals) {
    const std::string shown = "ANMy Report{Enter}" + kNumberNameAmountTotals + "S";
    at(shown, [&] {
        // The report is 6 + 11 + 10 = 27 wide, so the 9-character title is indented (27 - 9) / 2 =
        // 9, and the screen adds one blank column on the left.
        EXPECT_EQ(row(4), std::string(10, ' ') + "My Report" + std::string(61, ' '));
        EXPECT_EQ(trimRight(row(5)), "   No. Name         Amount");
        EXPECT_EQ(trimRight(row(6)), " " + std::string(27, '='));
        EXPECT_EQ(trimRight(row(7)), "     1 Item 1          1.00");
        EXPECT_EQ(trimRight(row(9)), "     3 Item 3          3.00");
        EXPECT_EQ(trimRight(row(10)), "");
        EXPECT_EQ(trimRight(row(11)), "");
        // Two blank rows and the total follow the last record: 1.00 + 2.00 + 3.00 = 6.00. The
        // host's unused total takes no row.
        EXPECT_EQ(trimRight(row(12)), " Total Amount =            6.00");
        EXPECT_EQ(message(), "PRESS THE ENTER KEY TO CONTINUE");
    });
    at(shown + "{Enter}", [&] { EXPECT_EQ(message(), "WANT TO SAVE REPORT FORMAT?(Y/N)"); });
    // The two N answers decline saving and another report, so the dialogue ends by itself and
    // run() returns true.
    EXPECT_TRUE(run(shown + "{Enter}NN"));
}

TEST_F(ReportWriterTest, TotalsThatDoNotFitGetAScreenOfTheirOwn) {
    host.records = numberedRecords(17);
    const std::string shown = "ANT{Enter}" + kNumberNameAmountTotals + "S";
    // Records start in row 7, so 17 of them reach row 23, and the three lines of the totals block
    // have no room left below.
    at(shown, [&] { EXPECT_EQ(trimRight(row(23)), "    17 Item 17        17.00"); });
    EXPECT_FALSE(run(shown + "{Enter}"));
    EXPECT_EQ(trimRight(row(7)), "");
    // 1 + 2 + ... + 17 = 17 * 18 / 2 = 153.
    EXPECT_EQ(trimRight(row(8)), " Total Amount =          153.00");
}

TEST_F(ReportWriterTest, ScreenPagesReadOnlyTheirOwnRecords) {
    host.records = numberedRecords(1000);
    const std::string shown = "ANT{Enter}" + kNumberNameAmountTotals + "S";
    // A page shows 17 records. The eighteenth is fetched only to learn whether the report goes on,
    // and it must then open the next page, not be lost.
    at(shown, [&] { EXPECT_EQ(host.fetched, 18); });  // the page and one record ahead
    EXPECT_FALSE(run(shown + "{Enter}"));
    EXPECT_EQ(trimRight(row(7)), "    18 Item 18        18.00");
}

TEST_F(ReportWriterTest, EscDuringOutputEndsItAndTheTotalsFollow) {
    host.records = numberedRecords(10);
    // The keyboard is polled after each record line, so the key is found once record 4 is on the
    // screen: 1 + 2 + 3 + 4 = 10.
    fixture.console.escAtPoll = 4;
    EXPECT_FALSE(run("ANT{Enter}" + kNumberNameAmountTotals + "S{Esc}"));
    EXPECT_EQ(message(), "WANT TO SAVE REPORT FORMAT?(Y/N)");
    EXPECT_EQ(trimRight(row(8)), " Total Amount =           10.00");  // the four shown
}

TEST_F(ReportWriterTest, AnEmptyLastSearchSaysSoAndAsksAgain) {
    at("L", [&] { EXPECT_EQ(message(), "NO RECORDS FOUND"); });
    at("Lx", [&] { EXPECT_EQ(message(), "NO RECORDS FOUND"); });
    // The x changes nothing, as the second check shows; only Enter brings back the source
    // question.
    EXPECT_FALSE(run("Lx{Enter}"));
    EXPECT_EQ(message(), "ALL RECORDS OR LAST SEARCH?(A/L)");
}

TEST_F(ReportWriterTest, LastSearchReportsFollowItsOrder) {
    // Record 3 comes first and keeps its own number. The total covers just the two records found:
    // 3.00 + 1.00 = 4.00.
    host.lastSearch = {3, 1};
    EXPECT_FALSE(run("LNT{Enter}" + kNumberNameAmountTotals + "S"));
    EXPECT_EQ(trimRight(row(7)), "     3 Item 3          3.00");
    EXPECT_EQ(trimRight(row(8)), "     1 Item 1          1.00");
    EXPECT_EQ(trimRight(row(11)), " Total Amount =            4.00");
}

TEST_F(ReportWriterTest, EscStepsBackThroughTheDialogue) {
    // Each script repeats all earlier keys, because a check is found by everything typed since the
    // start of the run.
    at("ANT{Enter}{Esc}",  // Esc in the selection: back to load-or-create
       [&] { EXPECT_EQ(message(), "LOAD OLD REPORT OR CREATE NEW?(O/N)"); });
    at("ANT{Enter}{Esc}N{Esc}",  // Esc at the title: back to the record source
       [&] { EXPECT_EQ(message(), "ALL RECORDS OR LAST SEARCH?(A/L)"); });
    const std::string backFromTarget =
        "ANT{Enter}{Esc}N{Esc}ANT{Enter}" + kNumberNameAmountTotals + "{Esc}";
    at(backFromTarget, [&] { EXPECT_EQ(message(), "ALL RECORDS OR LAST SEARCH?(A/L)"); });
    // The format is still there: offered again.
    at(backFromTarget + "A", [&] { EXPECT_EQ(message(), "WANT TO USE PREVIOUS REPORT?(Y/N)"); });
    // A reaches the offer of the previous report, the first Esc goes back to the record source and
    // the second leaves the report writer.
    EXPECT_TRUE(run(backFromTarget + "A{Esc}{Esc}"));
}

TEST_F(ReportWriterTest, AnotherReportOffersThePreviousFormat) {
    // After the report, N declines saving and Y asks for another, which draws the catalogue again.
    const std::string again = "ANT{Enter}" + kNumberNameAmountTotals + "S{Enter}NY";
    at(again, [&] { EXPECT_EQ(row(6).substr(19, 12), " 1) Number  "); });  // the catalogue
    // Y to the previous report goes straight to the output question, so S is the next key and no
    // title or columns are asked for.
    at(again + "AYS", [&] { EXPECT_EQ(trimRight(row(7)), "     1 Item 1          1.00"); });
    EXPECT_TRUE(run(again + "AYS{Enter}NN"));
    // A new run of the function forgets it.
    EXPECT_FALSE(run("A"));
    EXPECT_EQ(message(), "LOAD OLD REPORT OR CREATE NEW?(O/N)");
}

TEST_F(ReportWriterTest, SavedFormatsHoldTheirLines) {
    EXPECT_TRUE(run("ANT{Enter}" + kNumberNameAmountTotals + "S{Enter}Y{Enter}FIRST{Enter}N"));
    // The file holds the title, the number of entries and then one entry to a line. The totals are
    // saved as item 5 and count among the 4.
    EXPECT_EQ(fixture.drives.read('B', "FIRST.RPT"), "T\r\n 4 \r\n 1 \r\n 2 \r\n 3 \r\n 5 \r\n");
}

TEST_F(ReportWriterTest, SavingOverAFormatFileAsksFirst) {
    fixture.drives.write('B', "FIRST.RPT", "old");
    // N at the overwrite question goes back to the file name and leaves the old file as it was,
    // which the check confirms before a second try answers Y.
    const std::string refused =
        "ANT{Enter}" + kNumberNameAmountTotals + "S{Enter}Y{Enter}FIRST{Enter}N";
    at(refused, [&] {
        EXPECT_EQ(message(), "REPORT FILE NAME?");
        EXPECT_EQ(fixture.drives.read('B', "FIRST.RPT"), "old");
    });
    EXPECT_TRUE(run(refused + "FIRST{Enter}YN"));
    EXPECT_EQ(fixture.drives.read('B', "FIRST.RPT"), "T\r\n 4 \r\n 1 \r\n 2 \r\n 3 \r\n 5 \r\n");
}

TEST_F(ReportWriterTest, FileNamesAreBareNames) {
    // These fail for a path, a drive, an extension, a blank inside, a slash and a ninth character.
    // In the next list, "A-1  " passes because trailing blanks do not count.
    for (const char* name : {"../X", "A:X", "X.RPT", "a b", "/tmp", "NINECHARS"}) {
        EXPECT_FALSE(validBareName(name)) << name;
    }
    for (const char* name : {"X", "REPORT12", "my_rep", "A-1  "}) {
        EXPECT_TRUE(validBareName(name)) << name;
    }
    EXPECT_FALSE(run("AO{Enter}..{Enter}"));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(message(), "REPORT FILE NAME?");
}

TEST_F(ReportWriterTest, LoadedFormatsRecomputeWidthAndSpacers) {
    // Entries 1, 105 and 3 are Number, five blanks and Amount, so the width is 6 + 5 + 10 = 21.
    // The file holds no width, and the blanks around its title are dropped.
    fixture.drives.write('B', "SPACED.RPT", "  Spaced  \r\n 3 \r\n 1 \r\n 105 \r\n 3 \r\n");
    EXPECT_FALSE(run("AO{Enter}SPACED{Enter}S"));
    EXPECT_EQ(state.format.title, "Spaced");
    EXPECT_EQ(trimRight(row(6)), " " + std::string(21, '='));
    EXPECT_EQ(trimRight(row(7)), "     1           1.00");
}

TEST_F(ReportWriterTest, FormatFilesThatAreNoFormatsAreRefused) {
    struct Case {
        const char* name;
        std::string text;
    };
    std::string tooMany = "T\r\n 41 \r\n";
    for (int k = 0; k < 41; ++k) tooMany += " 1 \r\n";
    // In turn: 41 entries where 40 are allowed, item 6, which is a command and not a column, a
    // width of 80 + 77 = 157, fewer entries than the count announces, a count that is no number,
    // and no text at all.
    const Case cases[] = {
        {"TOOMANY", tooMany},
        {"UNKNOWN", "T\r\n 2 \r\n 1 \r\n 6 \r\n"},
        {"TOOWIDE", "T\r\n 2 \r\n 180 \r\n 177 \r\n"},
        {"SHORT", "T\r\n 3 \r\n 1 \r\n"},
        {"WORDS", "T\r\n two \r\n"},
        {"EMPTY", ""},
    };
    for (const Case& c : cases) {
        fixture.drives.write('B', std::string(c.name) + ".RPT", c.text);
        const std::string load = std::string("AO{Enter}") + c.name + "{Enter}";
        at(load, [&] { EXPECT_EQ(message(), kFormatRefused) << c.name; });
        EXPECT_FALSE(run(load + "{Enter}")) << c.name;
        EXPECT_EQ(message(), "REPORT FILE NAME?") << c.name;
        EXPECT_FALSE(state.formatPresent);
        // Each round is a script of its own, so the keys read so far must be forgotten before the
        // next prefix can match.
        checkpoints.restart();
    }
    EXPECT_FALSE(run("AO{Enter}MISSING{Enter}"));
    EXPECT_EQ(message(), "REPORT FORMAT FILE NOT FOUND - PRESS ANY KEY TO CONTINUE");
}

// A real limit on the size of the files this process writes.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Passing the limit raises this signal, which would end the test process. Ignored, it lets
        // the write fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor is allowed to
        // raise the soft one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

TEST_F(ReportWriterTest, AFailedSaveKeepsTheOldFormatFile) {
    fixture.drives.write('B', "KEEP.RPT", "Old\r\n 1 \r\n 1 \r\n");
    // The disk takes 10 bytes: the save stops at the error box, then says it failed.
    const std::string save =
        "ANA much longer title{Enter}" + kNumberNameAmountTotals + "S{Enter}Y{Enter}KEEP{Enter}Y";
    at(save + "{Enter}", [&] { EXPECT_EQ(message(), kFormatSaveFailed); });
    {
        // The limit covers only this block, so it is lifted before the files are examined.
        FileSizeLimit limit(10);
        EXPECT_FALSE(run(save + "{Enter}{Enter}"));
    }
    EXPECT_EQ(message(), "WANT TO PRINT ANOTHER REPORT?(Y/N)");
    EXPECT_EQ(fixture.drives.read('B', "KEEP.RPT"), "Old\r\n 1 \r\n 1 \r\n");
    // The full listing shows that the failed save leaves no partial or temporary file behind
    // either.
    EXPECT_EQ(filesOn('B'), (std::vector<std::string>{"KEEP.RPT", "TEST.DAT"}));
}

TEST_F(ReportWriterTest, PrintedPagesHaveMarginsFooterAndTotals) {
    // P chooses the printer and Y says it is ready; the two N answers decline saving and another
    // report.
    EXPECT_TRUE(run("ANMy Report{Enter}" + kNumberNameAmountTotals + "PYNN"));
    const std::vector<std::string> paper = lines(printed());
    // CR LF for the empty set-up string, 2 margin lines on the first page, the page, then the
    // reset string's CR LF.
    ASSERT_EQ(paper.size(), 1u + 64u + 1u);
    EXPECT_EQ(paper[0], "");
    EXPECT_EQ(paper[3], std::string(9, ' ') + "My Report");
    EXPECT_EQ(paper[6], "    1 Item 1          1.00 ");
    EXPECT_EQ(paper[9], " ");
    EXPECT_EQ(paper[11], "Total Amount =  $         6.00");
    EXPECT_EQ(paper[61], std::string(11, ' ') + "-1-");  // Q = round(27 / 2 - 3) = 11
    EXPECT_EQ(paper[65], "");
}

TEST_F(ReportWriterTest, FiftyRecordsPutTheTotalsOnTheNextPage) {
    host.records = numberedRecords(50);
    EXPECT_TRUE(run("ANT{Enter}" + kNumberNameAmountTotals + "PYNN"));
    const std::vector<std::string> paper = lines(printed());
    ASSERT_EQ(paper.size(), 1u + 64u + 66u + 1u);
    // The first record is at index 6, so the fiftieth is at 6 + 49 = 55.
    EXPECT_EQ(paper[55], "   50 Item 50        50.00 ");
    EXPECT_EQ(paper[61], std::string(11, ' ') + "-1-");
    EXPECT_EQ(paper[65], " ");
    // The second page starts at 1 + 64 = 65. Two blank lines put the total at 67, and 50 * 51 / 2
    // = 1,275.
    EXPECT_EQ(paper[67], "Total Amount =  $     1,275.00");
    // Page 1 prints two margin lines fewer, but later pages are a full 66 lines, so the footers
    // lie 66 apart: 61 + 66 = 127.
    EXPECT_EQ(paper[127], std::string(11, ' ') + "-2-");
}

TEST_F(ReportWriterTest, WideReportsAskForCompressedPrintAndItsCodes) {
    // 80 blanks and a Number: 86 wide. The code texts are offered again the next time.
    const std::string first =
        "ANWide{Enter}{Up}{Enter}80{Enter}{Down}{Enter}{F1}PY27, 15{Enter}27,18{Enter}YNY";
    at(first + "AYPY", [&] { EXPECT_EQ(row(2).substr(26, 6), "27, 15"); });
    EXPECT_FALSE(run(first + "AYPY"));
    const std::string paper = printed();
    // The codes are typed as decimal numbers, with or without a blank after the comma: 27, 15
    // becomes bytes 1b 0f before the report, and 27,18 becomes 1b 12 after it. Each is followed by
    // CR LF.
    EXPECT_EQ(paper.substr(0, 4), "\x1b\x0f\r\n");
    EXPECT_EQ(paper.substr(paper.size() - 4), "\x1b\x12\r\n");
}

TEST_F(ReportWriterTest, AnEightyWideReportAsksNoCompressedQuestion) {
    // 74 blanks and a Number.
    EXPECT_FALSE(run("ANW{Enter}{Up}{Enter}74{Enter}{Down}{Enter}{F1}P"));
    EXPECT_EQ(message(), kPrinterReadyMessage);
}

TEST_F(ReportWriterTest, NoReadyPrinterGoesBackToTheTarget) {
    const std::string notReady = "ANT{Enter}" + kNumberNameAmountTotals + "PN";
    at(notReady, [&] {
        EXPECT_EQ(message(), "PRINT TO SCREEN, PRINTER, OR DISK?(S/P/D)");
        // The new printer file lies in a directory that does not exist, so opening it fails on the
        // second try. The swap waits for the check because the first try must end with the user's
        // N.
        fixture.drives.drives().setPrinter(
            "LPT1:", {PrinterTarget::Kind::File, fixture.drives.root() / "no" / "such", ""});
    });
    EXPECT_FALSE(run(notReady + "PY{Enter}"));  // the device's error box
    EXPECT_EQ(message(), kPrinterReadyMessage);
}

TEST_F(ReportWriterTest, TextFilesHoldThePrintedPages) {
    EXPECT_TRUE(run("ANMy Report{Enter}" + kNumberNameAmountTotals + "DQTPAGES{Enter}NN"));
    const std::vector<std::string> text = lines(fixture.drives.read('B', "PAGES"));
    // A file has no set-up or reset line and keeps the first page's full top margin, so the page
    // has 66 lines. Two more margin lines less the set-up line put each line one index later than
    // on paper.
    ASSERT_EQ(text.size(), 66u);
    EXPECT_EQ(text[3], "");
    EXPECT_EQ(text[4], std::string(9, ' ') + "My Report");
    EXPECT_EQ(text[12], "Total Amount =  $         6.00");
    EXPECT_EQ(text[62], std::string(11, ' ') + "-1-");
}

TEST_F(ReportWriterTest, AWorksheetOfThreeRecordsAndSixEntries) {
    // Number, Name, Amount, Date, 5 blanks, totals: 6 entries.
    EXPECT_TRUE(
        run("ANSheet{Enter}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Enter}{Down}{Down}"
            "{Enter}5{Enter}{Up}{Enter}{F1}DLTSHEET{Enter}NN"));
    const std::string sheet = fixture.drives.read('B', "SHEET.WKS");
    const auto word = [&](std::size_t offset) {
        return static_cast<unsigned char>(sheet[offset]) |
               (static_cast<unsigned char>(sheet[offset + 1]) << 8);
    };
    // The range is what the rows hold: four columns of cells (the blanks and the totals are
    // no column), whatever the count of entries.
    EXPECT_EQ(word(14), 3);  // end column: the cells of a row - 1
    EXPECT_EQ(word(16), 4);  // end row: records + 1
    // The title row: the title and three blank labels; the heading row: four labels; three
    // records of an integer, a label, a number and a date.
    // A label record is 11 bytes and its text, an integer 11, a number 17, a date 30.
    const std::size_t title = (11 + 5) + 3 * (11 + 1);
    const std::size_t heading = (11 + 6) + (11 + 11) + (11 + 10) + (11 + 9);
    const std::size_t records = 3 * (11 + (11 + 11) + 17 + 30);
    const std::size_t content = kTemplateHeadLength + title + heading + records + 12;
    // Nothing follows the end-of-file record of the template's tail.
    EXPECT_EQ(sheet.size(), content);
    EXPECT_EQ(sheet.substr(content - 12, 12), shippedFile("DEFAULT.WKS").substr(1524));
}

TEST_F(ReportWriterTest, AWorksheetEndsAtItsLastRowAndSaysHowManyRecordsItHolds) {
    // The sheet has 32768 rows and its 16 blocks spend 2 each on title and headings, so 32768 - 32
    // = 32736 records fit and 31 of these do not.
    host.records = numberedRecords(32767);
    // Blocks of 2048 records behind their title and heading rows: 15 whole blocks hold 30720
    // records in rows 0 to 30749; the 16th block fills rows 30750 to 32767 with 2016 more.
    const std::string report = "ANT{Enter}{Enter}{F1}DLTFULL{Enter}";
    at(report, [&] {
        EXPECT_EQ(message(),
                  "THE WORKSHEET IS FULL: IT HOLDS 32736 RECORDS - PRESS ANY KEY TO CONTINUE");
    });
    EXPECT_FALSE(run(report + "{Enter}"));
    EXPECT_EQ(message(), "WANT TO SAVE REPORT FORMAT?(Y/N)");
    // Every cell record up to EOF: the highest row and the records (integer cells).
    const std::string sheet = fixture.drives.read('B', "FULL.WKS");
    const auto word = [&](std::size_t offset) {
        return static_cast<unsigned char>(sheet[offset]) |
               (static_cast<unsigned char>(sheet[offset + 1]) << 8);
    };
    int highestRow = 0, integers = 0;
    std::size_t offset = kTemplateHeadLength;
    // A record is an opcode word, a length word and then the body. The length leaves out those
    // first 4 bytes, hence the 4 added at each step. The size test keeps the header reads inside
    // the file if the end record is not found.
    while (offset + 4 <= sheet.size() && word(offset) != 0x01) {
        const int opcode = word(offset);
        if (opcode >= 0x0D && opcode <= 0x10) highestRow = std::max(highestRow, word(offset + 7));
        if (opcode == 0x0D) ++integers;
        offset += 4 + static_cast<std::size_t>(word(offset + 2));
    }
    EXPECT_EQ(highestRow, 32767);
    EXPECT_EQ(integers, 32736);
}

TEST_F(ReportWriterTest, ADifFileOfOneRecord) {
    host.records = numberedRecords(1);
    EXPECT_TRUE(run("ANOne{Enter}" + kNumberNameAmountTotals + "DDTONE{Enter}NN"));
    EXPECT_EQ(
        fixture.drives.read('B', "ONE.DIF"),
        "TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0,3\r\n\"\"\r\nTUPLES\r\n0,1\r\n\"\"\r\n"
        "DATA\r\n0,0\r\n\"\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"One\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"  No. \"\r\n1,0\r\n\"Name       \"\r\n1,0\r\n\"  Amount  \"\r\n"
        "-1,0\r\nBOT\r\n0,1\r\nV\r\n1,0\r\n\"Item 1     \"\r\n0,1\r\nV\r\n"
        "-1,0\r\nEOD\r\n");
}

TEST_F(ReportWriterTest, AReportFileCutShortByAFullDiskIsNotLeftBehind) {
    // A record takes 11 + 22 + 17 = 50 bytes in the sheet, so 2000 of them need about 100000 and
    // run into the limit of 20000 partway.
    host.records = numberedRecords(2000);
    fixture.drives.write('B', "BIG.WKS", "the old sheet");
    // The disk takes 20000 bytes: the report stops at the error box, then says it failed.
    const std::string report = "ANT{Enter}" + kNumberNameAmountTotals + "DLTBIG{Enter}Y";
    at(report + "{Enter}", [&] { EXPECT_EQ(message(), kDiskReportFailed); });
    {
        FileSizeLimit limit(20000);
        EXPECT_FALSE(run(report + "{Enter}{Enter}"));
    }
    EXPECT_EQ(message(), "WANT TO SAVE REPORT FORMAT?(Y/N)");
    // The old sheet survives although the user agreed to overwrite it, and the listing shows no
    // partial file beside it.
    EXPECT_EQ(fixture.drives.read('B', "BIG.WKS"), "the old sheet");
    EXPECT_EQ(filesOn('B'), (std::vector<std::string>{"BIG.WKS", "TEST.DAT"}));
}

TEST_F(ReportWriterTest, TheProgramDriveTakesTheUsersDiskAndGivesItBack) {
    // The program file must be on drive A, because its presence is what tells the writer that the
    // program disk is back.
    fixture.installPrograms({"REGPRINT.PRG"});
    const std::string destination = "ANT{Enter}" + kNumberNameAmountTotals + "DD";
    at(destination, [&] { EXPECT_EQ(message(), "PRINT REPORT TO TEST OR DIF DATA DISK?(T/D)"); });
    at(destination + "D", [&] {
        EXPECT_EQ(message(), "INSERT YOUR DIF DATA DISK IN DRIVE A AND PRESS ANY KEY");
        // Pointing A at the directory of C acts as the disk change: what the report writes to A
        // can then be found on C, and the program file is gone from A.
        fixture.drives.drives().map('A', fixture.drives.directory('C'));  // the user's disk
    });
    const std::string written = destination + "DxTODISK{Enter}";
    at(written, [&] {
        EXPECT_EQ(message(), "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS THE ENTER KEY");
        EXPECT_TRUE(fixture.drives.exists('C', "TODISK.DIF"));
        // Puts the program disk back before Enter is read; otherwise the prompt would come again.
        fixture.drives.insert('A');
    });
    EXPECT_FALSE(run(written + "{Enter}"));
    EXPECT_EQ(message(), "WANT TO SAVE REPORT FORMAT?(Y/N)");
}

TEST_F(ReportWriterTest, WithoutItsTemplateNoWorksheetIsOffered) {
    // The constructor has already loaded a good template, so this also shows that a failed load
    // drops the one before.
    loadWorksheetTemplateFrom("too short");
    EXPECT_FALSE(state.worksheetTemplate);
    const std::string chosen = "ANT{Enter}" + kNumberNameAmountTotals + "DL";
    at(chosen, [&] {
        EXPECT_EQ(message(),
                  "THE WORKSHEET TEMPLATE DEFAULT.WKS IS MISSING - PRESS ANY KEY TO CONTINUE");
    });
    // Any key closes the message, and the format question returns, so the user can still choose
    // another kind of file.
    EXPECT_FALSE(run(chosen + "x"));
    EXPECT_EQ(message(), "PRINT REPORT IN QUILLPAD, DIF, OR LOTUS WORKSHEET FORMAT?(Q/D/L)");
}

}  // namespace
}  // namespace homefin::report
