/*
 * Runs the category report against a test disk, a scripted console and a printer that is a plain
 * file, then checks the printed text, the message standing at each key and the program that comes
 * next. A test builds a RegcatFixture, which lays the register and sets the scope, then changes
 * the disk, the printer or the hooks where it needs to, and only then calls run with the keys to
 * type. Hooks and recorded messages share one index, the zero-based position of the key in reading
 * order. The last test calls gatherSplits directly instead of running the program.
 */
#include "programs/regcat/regcat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/register/record_source.h"
#include "formats/code_lists.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/regcat/category_report.h"
#include "programs/regcat/split_gathering.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using regcat::CategoryCollection;
using testing::recordWithSplits;

// A memory console that notes the message line at every key the program reads, can run a hook
// before a key, and can have Esc typed at the n-th look at the keyboard (while printing).
struct RegcatConsole : MemoryConsole {
    std::vector<std::string> messagesAtKeys;
    // Keyed by the position of the key from 0: a hook at 1 runs after the second message is
    // recorded and before the second key is returned.
    std::map<int, std::function<void()>> beforeKey;
    // Looks are counted from 1, so the default 0 matches no look and Esc is not typed.
    int escapeAtLook = 0;
    int looks = 0;
    std::string readKey() override {
        // Recorded before the hook and the key, so the entry shows what the user saw when asked,
        // not what the key led to.
        messagesAtKeys.push_back(row(2).substr(2));
        if (auto hook = beforeKey.find(static_cast<int>(messagesAtKeys.size()) - 1);
            hook != beforeKey.end())
            hook->second();
        return MemoryConsole::readKey();
    }
    bool keyWaiting() override {
        // The key is typed before the base class looks, so this same look can already find it.
        if (++looks == escapeAtLook) typeKey(key::Esc);
        return MemoryConsole::keyWaiting();
    }
    bool shown(const std::string& message) const {
        for (const std::string& line : messagesAtKeys)
            if (line.find(message) != std::string::npos) return true;
        return false;
    }
};

struct RegcatFixture : testing::BasicProgramFixture<RegcatConsole> {
    // The scope is "A" for the whole register or "L" for the last search; it reaches the program
    // through the handover text.
    explicit RegcatFixture(const std::vector<std::string>& records, const char* scope = "A")
        : BasicProgramFixture(ProgramId::Regcat) {
        installPrograms({"REGHUB.PRG"});
        testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 0}}}, records);
        block.handoverText[searchScope] = scope;
        printTo(printerFile());
    }
    void printTo(const std::filesystem::path& file) {
        drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, file, ""});
    }
    // Stores the entries in the given order and then their number. The counters are read, changed
    // in one field and written back, so the other counts on the disk stay as they were laid.
    void lastSearch(const std::vector<int>& entries) {
        std::string file;
        for (int entry : entries) file += encodeSearchEntry(entry);
        drives.write('B', "LSTSEARC.DAT", file);
        RecordCounters counters = decodeCounters(drives.read('B', "TRECORD.CNT"));
        counters.lastSearch = static_cast<int>(entries.size());
        drives.write('B', "TRECORD.CNT", encodeCounters(counters));
    }
    std::filesystem::path printerFile() { return drives.root() / "printer.txt"; }
    std::string printed() {
        // Binary mode keeps each "\r\n" as printed. A file that was never created reads as an
        // empty string, which the tests without a printout rely on.
        std::ifstream in(printerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    NextProgram run(const std::string& script) {
        return runFresh(runRegcat, ProgramId::Regcat, script);
    }
    // Every file of the data drive, to show that the report changes none.
    std::map<std::string, std::string> dataFiles() {
        // Name mapped to content, so comparing two snapshots also reveals a file that was added or
        // removed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(drives.directory('B')))
            files[entry.path().filename().string()] = drives.read('B', entry.path().filename());
        return files;
    }
};

std::string printerText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The report the program should print for these records (all of them, in this order).
std::string expectedReport(const std::vector<std::pair<int, std::string>>& records,
                           const CategoryNames& names) {
    CategoryCollection collection;
    // Uses the same collectRecord and reportLines as the regcat code, so a comparison with it
    // checks which records are gathered and how they are sent, not the layout. Tests that care
    // about the layout look for literal text as well.
    for (const auto& [number, record] : records) regcat::collectRecord(collection, number, record);
    return printerText(regcat::reportLines(collection, names));
}

CategoryNames shippedNames() {
    return readCategoryNames(testing::shippedFile("TRCAT.DAT"));
}

const NextProgram kBackToMenu = NextProgram::handOver("REGHUB.PRG");

// Each split is an amount in cents and a category code: {3000, 101} is 30.00 under code 0101. The
// third record carries the transfer mark in its payee and must not appear by that text in the
// report.
std::vector<std::string> threeRecords() {
    std::string transferred = recordWithSplits({{700, 101}}, "* Transferred to a 2nd disk");
    return {recordWithSplits({{3000, 101}, {2000, 102}}, "GROCER"),
            recordWithSplits({{5, 101}, {-50, 305}, {800, 1500}}, "CAFE"), transferred};
}

TEST(Regcat, AllTransactionsArePrintedAndNoFileChanges) {
    RegcatFixture f(threeRecords());
    // Taken after the fixture has laid the disk and before the run, so only changes made by the
    // program can show.
    const auto before = f.dataFiles();
    EXPECT_EQ(f.run("y"), kBackToMenu);
    EXPECT_FALSE(f.scriptEnded);
    const std::vector<std::string> records = threeRecords();
    const std::string expected =
        expectedReport({{1, records[0]}, {2, records[1]}, {3, records[2]}}, shippedNames());
    EXPECT_EQ(f.printed(), expected);
    // Literal checks on the expected text, which was just found equal to the printout: they would
    // catch a mistake in the shared layout code that the comparison cannot see.
    EXPECT_NE(expected.find("\r\n0101  Rent/Mortgage\r\n"), std::string::npos);
    EXPECT_NE(expected.find("\r\nTotal FOOD"), std::string::npos);
    EXPECT_EQ(expected.find("Transferred"), std::string::npos);
    EXPECT_EQ(f.dataFiles(), before);
    EXPECT_TRUE(f.console.shown("IS YOUR PRINTER READY?(Y/N)"));
    // Every channel must be closed again when the program hands over.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        EXPECT_FALSE(f.drives.drives().isOpen(channel));
}

TEST(Regcat, LastSearchReportsItsRecordsInItsOrder) {
    std::vector<std::string> records;
    for (const char* payee : {"ONE", "TWO", "THREE", "FOUR"})
        records.push_back(recordWithSplits({{100, 101}}, payee));
    RegcatFixture f(records, "L");
    f.lastSearch({4, 2, 9});  // 9 names no record and is left out
    EXPECT_EQ(f.run("y"), kBackToMenu);
    EXPECT_EQ(f.printed(), expectedReport({{4, records[3]}, {2, records[1]}}, shippedNames()));
    const std::string text = f.printed();
    // Checks the order without the shared report code: entry 4 comes before entry 2, though its
    // record number is higher.
    EXPECT_LT(text.find("FOUR"), text.find("TWO"));
    EXPECT_EQ(text.find("ONE"), std::string::npos);
}

TEST(Regcat, NothingToReport) {
    struct Case {
        const char* what;
        std::vector<std::string> records;
        const char* scope;
        std::vector<int> lastSearch;
    };
    // The third case stores entries 5 and 7 for a register of one record, so the stored count is 2
    // but no entry can be used.
    const std::vector<Case> cases = {
        {"an empty register", {}, "A", {}},
        {"no last search", {recordWithSplits({{100, 101}})}, "L", {}},
        {"a last search of records that are gone", {recordWithSplits({{100, 101}})}, "L", {5, 7}},
    };
    for (const Case& c : cases) {
        RegcatFixture f(c.records, c.scope);
        if (!c.lastSearch.empty()) f.lastSearch(c.lastSearch);
        EXPECT_EQ(f.run(" "), kBackToMenu) << c.what;
        EXPECT_FALSE(f.scriptEnded) << c.what;
        // Exactly one key means the printer question was never asked. It is an ASSERT because the
        // next line indexes the vector.
        ASSERT_EQ(f.console.messagesAtKeys.size(), 1u) << c.what;
        EXPECT_EQ(f.console.messagesAtKeys[0].substr(0, 44),
                  "NO RECORDS FOUND - PRESS ANY KEY TO CONTINUE")
            << c.what;
        EXPECT_EQ(f.printed(), "") << c.what;
    }
}

TEST(Regcat, TheReadyQuestion) {
    struct Case {
        const char* keys;
        bool prints;
    };
    // Both cases of a letter count. In the last script "x" and Enter are passed over and the
    // question waits on until "Y".
    const Case cases[] = {{"n", false}, {"N", false}, {"{Esc}", false}, {"x{Enter}Y", true}};
    for (const Case& c : cases) {
        RegcatFixture f({recordWithSplits({{100, 101}})});
        EXPECT_EQ(f.run(c.keys), kBackToMenu) << c.keys;
        EXPECT_FALSE(f.scriptEnded) << c.keys;
        EXPECT_EQ(f.printed().empty(), !c.prints) << c.keys;
    }
}

TEST(Regcat, EscEndsTheReportAtOnce) {
    struct Case {
        const char* what;
        int escapeAtLook;
        std::size_t linesPrinted;
    };
    // The first case expects one line after one look, so a line goes out before the keyboard is
    // checked. The second expects 66 + 5 + 3 = 74 lines after 66 + 3 = 69 looks: five lines go out
    // without a look.
    const Case cases[] = {
        {"on the title page", 1, 1},
        {"on the third body line", 66 + 3, 66 + 5 + 3},
    };
    for (const Case& c : cases) {
        RegcatFixture f({recordWithSplits({{100, 101}})});
        f.console.escapeAtLook = c.escapeAtLook;
        EXPECT_EQ(f.run("y"), kBackToMenu) << c.what;
        const std::string text = f.printed();
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
                  c.linesPrinted)
            << c.what;
    }
}

TEST(Regcat, APrinterThatTakesNothingBringsTheQuestionBack) {
    // A line that does not go out (the error box takes a key), or a printer that cannot be
    // reached: the question again, then no.
    for (const char* device : {"/dev/full", ""}) {
        RegcatFixture f({recordWithSplits({{100, 101}})});
        // /dev/full can be opened but refuses every write, which gives the failing line. The
        // fixture sets up LPT1: only, so LPT3: gives the printer that cannot be reached.
        if (*device)
            f.printTo(device);
        else
            f.block.handoverText[printerDevice] = "LPT3:";
        // The three keys are "y" to the question, a space for the error and "n" to the repeated
        // question, which is why the question is expected again at index 2.
        EXPECT_EQ(f.run("y n"), kBackToMenu) << device;
        EXPECT_FALSE(f.scriptEnded) << device;
        ASSERT_EQ(f.console.messagesAtKeys.size(), 3u) << device;
        EXPECT_EQ(f.console.messagesAtKeys[2].substr(0, 27), "IS YOUR PRINTER READY?(Y/N)");
    }
}

TEST(Regcat, AMissingDataDiskIsAskedForUntilItIsThere) {
    RegcatFixture f({recordWithSplits({{100, 101}})});
    f.drives.eject('B');
    // The disk returns only before the second key, so the first retry still fails and the same
    // prompt must appear twice. The "y" is then left for the printer question.
    f.console.beforeKey[1] = [&] { f.drives.insert('B'); };
    EXPECT_EQ(f.run("  y"), kBackToMenu);
    EXPECT_EQ(f.console.messagesAtKeys[0].substr(0, 65),
              "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(f.console.messagesAtKeys[1], f.console.messagesAtKeys[0]);
    EXPECT_NE(f.printed().find("0101  Rent/Mortgage"), std::string::npos);
}

TEST(Regcat, WithoutCategoryNamesTheCodesStand) {
    RegcatFixture f({recordWithSplits({{100, 101}})});
    std::filesystem::remove(f.drives.directory('B') / "TRCAT.DAT");
    EXPECT_EQ(f.run("y"), kBackToMenu);
    // The two blanks after the code stay even when no name follows.
    EXPECT_NE(f.printed().find("\r\n0101  \r\n"), std::string::npos);
    // "Total " and 61 blanks fill 67 columns and the ten dashes end at column 77, the same column
    // where the amounts of the large register end (63 + 14).
    EXPECT_NE(f.printed().find("\r\nTotal " + std::string(61, ' ') + "----------\r\n"),
              std::string::npos);
}

TEST(Regcat, EverySplitOfALargeRegisterCounts) {
    // 1400 records of six splits: 8400 splits, more than a table of 8000 would hold.
    std::vector<std::string> records(
        1400,
        recordWithSplits({{100, 101}, {100, 102}, {100, 103}, {100, 104}, {100, 105}, {100, 106}}));
    RegcatFixture f(records);
    EXPECT_EQ(f.run("y"), kBackToMenu);
    const std::string text = f.printed();
    // Each category gets one split of 1.00 from each of 1400 records, hence 1,400.00. The run of
    // 63 blanks restricts the match to lines with nothing else before the amount.
    const std::string categoryTotal = std::string(63, ' ') + "      1,400.00\r\n";
    std::size_t totals = 0;
    for (std::size_t at = text.find(categoryTotal); at != std::string::npos;
         at = text.find(categoryTotal, at + 1))
        ++totals;
    EXPECT_EQ(totals, 6u);
    // The grand total, 6 x 1,400.00; splits dropped at a table limit would make it smaller.
    EXPECT_NE(text.find(std::string(63, ' ') + "      8,400.00\r\n"), std::string::npos);
}

TEST(SplitGathering, AFailedReadStartsThePassAgain) {
    RegcatFixture f({recordWithSplits({{100, 101}}), recordWithSplits({{200, 101}})});
    RecordSource source;
    source.recordCount = 2;
    // A failing read: the error box, the data-disk prompt, and the pass again.
    DriveFaults failing;
    failing.failReads = true;
    f.drives.drives().setFaults('B', failing);
    // Key 0 answers the error box and key 1 the disk prompt. Clearing the fault just before key 1
    // lets the next pass succeed.
    f.console.beforeKey[1] = [&] { f.drives.drives().clearFaults('B'); };
    f.console.type("  ");
    const CategoryCollection collection = regcat::gatherSplits(f.context, 1, source);
    EXPECT_EQ(collection.list(1).size(), 2u);
    // Each record is kept once and in order, although the pass was started twice.
    EXPECT_EQ(collection.keptNumbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.console.messagesAtKeys[1].substr(0, 40),
              "INSERT TRANSACTION DATA DISK INTO DRIVE ");
    EXPECT_FALSE(f.drives.drives().isOpen(1));
}

}  // namespace
}  // namespace homefin
