/*
 * Plays typed keys into HOLDHUB and checks what its reorganisation leaves on drive B and on the
 * screen. A test lays the disk, runs the program until the key script is used up, then looks at
 * the files and at the message on which the program was waiting. The old record numbers are
 * carried in the costs, so the new order can be read back after the records have been renumbered.
 * Some tests put a full disk, a read error or a missing transaction file in the way and check what
 * is kept.
 */
#include "programs/holdhub/reorganize.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/code_lists.h"
#include "formats/sequential_items.h"
#include "programs/holdhub/holdhub.h"
#include "startup/check/data_check.h"
#include "startup/fresh_data_disk.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"

namespace homefin::holdhub {
namespace {

using testing::assetRecord;
using testing::assetRecordAt;
using testing::HookedConsole;

// Leads from the menu to the sort question; a test appends its answer and the keys that follow.
const std::string kReorganize = "{Enter}{Down*2}{Enter}";

struct ReorganizeFixture : testing::BasicProgramFixture<HookedConsole> {
    ReorganizeFixture() : BasicProgramFixture(ProgramId::Holdhub) {
        block.menuPositionKept = 1;
        // Even empty, this file lets drive B pass as the transaction disk, so the index list is
        // written without a prompt.
        drives.write('B', "TRANSACT.DAT", "");
    }
    // Five records, 2 and 4 deleted, with the index numbers given; a last search of 2.
    void layFive(const std::vector<std::string>& indexes) {
        std::vector<std::string> records;
        for (int i = 0; i < 5; ++i) {
            // The cost is 100 times the record number, the mark by which origins() finds the old
            // record again.
            std::string record = assetRecord(i + 1, "ITEM " + std::to_string(i + 1),
                                             indexes[static_cast<std::size_t>(i)], 100 * (i + 1));
            records.push_back(i == 1 || i == 3 ? deletedAssetRecord(record) : record);
        }
        // The last search of 2 has to be gone after a reorganisation, while the spare 7 has to be
        // carried over.
        testing::layAssetDisk(drives, records, 2, 7);
        original = drives.read('B', "ASSTLIAB.DAT");
    }
    // Runs HOLDHUB from its menu until the script is used up.
    void run(const std::string& script) {
        console.type(script);
        // KeyScriptEnded is the normal end of a run: the program asked for a key after the last
        // one typed. A run that returned by itself would fail here.
        EXPECT_THROW(runHoldhub(context), KeyScriptEnded) << script;
        drives.drives().closeAll();
    }
    std::string file() { return drives.read('B', "ASSTLIAB.DAT"); }
    RecordCounters counters() { return decodeCounters(drives.read('B', "ARECORD.CNT")); }
    // The old record each new record came from, by its cost.
    std::vector<int> origins() {
        std::vector<int> result;
        std::string now = file();
        // The count from ARECORD.CNT ends the loop, so the blank record behind the last one is not
        // taken for a record.
        for (int n = 1; n <= counters().records; ++n) {
            std::string record = assetRecordAt(now, n);
            EXPECT_EQ(assetRecordNumber(record), n);
            // A cost of 300 gives 3: this record was number 3 in the old file.
            result.push_back(static_cast<int>(assetMoney(record, kAssetCostField) / 100));
        }
        return result;
    }
    std::string original;
};

// With "Y", records 1, 3 and 5 are left with the indexes 3100, 2050 and 2050. Sorted they come
// from 3, 5 and 1: the two equal indexes keep their file order. With "N" the order stays 1, 3, 5.
TEST(Reorganize, DeletedRecordsDropOutAndTheRestAreRenumbered) {
    struct Case {
        const char* answer;
        std::vector<std::string> indexes;
        std::vector<int> origins;
    } cases[] = {
        {"N", {"2000", "2001", "2002", "2003", "2004"}, {1, 3, 5}},
        {"Y", {"3100", "2000", "2050", "2000", "2050"}, {3, 5, 1}},
    };
    for (const Case& c : cases) {
        ReorganizeFixture f;
        f.layFive(c.indexes);
        f.run(kReorganize + c.answer + "{Enter}");
        EXPECT_EQ(f.origins(), c.origins) << c.answer;
        RecordCounters counters = f.counters();
        EXPECT_EQ(counters.records, 3);
        EXPECT_EQ(counters.spare, 7);
        EXPECT_EQ(counters.lastSearch, 0);  // the last search named the old numbers
        // Three records and the blank one behind them; no temporary file is left.
        EXPECT_EQ(f.file().size(), 4 * kAssetRecordLength);
        EXPECT_EQ(assetRecordAt(f.file(), 4), std::string(kAssetRecordLength, ' '));
        EXPECT_FALSE(f.drives.exists('B', "ASSTLIAB.TMP"));
        // Records moved: ALCAT.DAT holds the short entries of the new file.
        std::vector<std::string> items = sequentialItems(f.drives.read('B', "ALCAT.DAT"));
        // A leading "1" and ten entries: the three records fill items 1 to 3, and item 4 is a
        // single blank.
        ASSERT_EQ(items.size(), 11u) << c.answer;
        EXPECT_EQ(items[0], "1");
        // The entry is the index, a blank and the description in 16 characters: "ITEM 3" has six,
        // so ten blanks follow.
        EXPECT_EQ(items[1], c.indexes[static_cast<std::size_t>(c.origins[0] - 1)] + " ITEM " +
                                std::to_string(c.origins[0]) + std::string(10, ' '));
        EXPECT_EQ(items[4], " ");
        EXPECT_EQ(f.console.text(2, 3, 31), "RECORD REORGANIZATION COMPLETED");
    }
}

// The file the reorganisation leaves, with the blank record behind its last one, is what the
// data check calls sound.
TEST(Reorganize, TheDataCheckFindsTheReorganisedDiskSound) {
    ReorganizeFixture f;
    const std::filesystem::path data = f.drives.directory('B');
    std::filesystem::remove(data / "TRANSACT.DAT");  // a fresh disk is laid only on an empty one
    ASSERT_EQ(createFreshDataDisk(
                  data, std::filesystem::path(HOMEFIN_SOURCE_DIR) / "startup/files/TRCAT.DAT"),
              "");
    // Laid after the fresh disk, so that the five records replace its asset files while the check
    // still finds the other files it wants.
    f.layFive({"2000", "2001", "2002", "2003", "2004"});
    f.run(kReorganize + "Y{Enter}");
    ASSERT_EQ(f.counters().records, 3);
    ASSERT_EQ(f.file().size(), 4 * kAssetRecordLength);
    std::ostringstream said;
    EXPECT_EQ(checkCommand(data, said), 0) << said.str();
}

TEST(Reorganize, AnOrderedFileWithoutDeletionsKeepsItsNumbersAndTheIndexList) {
    ReorganizeFixture f;
    testing::layAssetDisk(f.drives, {assetRecord(1, "HOUSE", "2000"), assetRecord(2, "CAR", "2100"),
                                     assetRecord(3, "LOAN", "3000")});
    f.drives.write('B', "ALCAT.DAT", "untouched");
    const std::string before = f.file();
    f.run(kReorganize + "Yx");
    // Although no record moves, the blank record is still added, so three records become a file of
    // four record lengths.
    EXPECT_EQ(f.file(), before + std::string(kAssetRecordLength, ' '));
    // Any writing of the list would have replaced this text; with the numbers unchanged the old
    // list still fits.
    EXPECT_EQ(f.drives.read('B', "ALCAT.DAT"), "untouched");
    EXPECT_EQ(f.counters().records, 3);
}

TEST(Reorganize, TheProgressScreenShowsTheCountAndThePass) {
    ReorganizeFixture f;
    testing::layAssetDisk(f.drives, {assetRecord(1, "HOUSE", "2000"), assetRecord(2, "CAR", "2100"),
                                     assetRecord(3, "LOAN", "3000")});
    f.run(kReorganize + "N");  // waits on "COMPLETED"
    // The arguments are row, column and length: 59 characters from column 10 of row 5.
    EXPECT_EQ(f.console.text(5, 10, 59),
              "There are    3 records in your ASSET/LIABILITIES Data File.");
    EXPECT_EQ(f.console.text(7, 20, 41), "PROCESSING   RECORD:     3        PASS: 2");
}

// Without records the program says so before it asks anything; "x" is no answer and leaves the
// question standing; Esc goes back to the menu.
TEST(Reorganize, QuestionsAndEmptyFilesChangeNothing) {
    struct Case {
        int records;
        const char* script;
        const char* message;  // where the program waits when the script ends
    } cases[] = {
        {0, "x", "NO RECORDS FOUND"},
        {2, "x", "DO YOU WANT TO SORT THE FILE BY INDEX NUMBER?(Y/N)"},
        {2, "{Esc}", "   FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"},
    };
    for (const Case& c : cases) {
        ReorganizeFixture f;
        std::vector<std::string> records;
        for (int i = 1; i <= c.records; ++i) records.push_back(assetRecord(i, "ITEM", "2000"));
        testing::layAssetDisk(f.drives, records);
        const std::string before = f.file();
        f.run(kReorganize + c.script);
        EXPECT_EQ(f.context.state.message, c.message) << c.script;
        EXPECT_EQ(f.file(), before) << c.script;
        EXPECT_FALSE(f.drives.exists('B', "ASSTLIAB.TMP"));
    }
}

TEST(Reorganize, AWrongDiskIsAskedForUntilEsc) {
    ReorganizeFixture f;
    // No asset file has been laid on drive B, so the disk check fails before the sort question is
    // reached.
    f.run(kReorganize);
    EXPECT_EQ(f.context.state.message,
              "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(f.context.state.helpText, "<Esc> MENU");
}

TEST(Reorganize, AFullDiskLeavesTheFileAsItWas) {
    ReorganizeFixture f;
    f.layFive({"2000", "2001", "2002", "2003", "2004"});
    const std::string counters = f.drives.read('B', "ARECORD.CNT");
    {
        // The new file needs four record lengths, three records and the blank one, so its writing
        // breaks off after two. The old files are laid before the limit starts.
        testing::FileSizeLimit limit(2 * kAssetRecordLength);
        f.run(kReorganize + "N");
        EXPECT_EQ(f.context.state.message,
                  "INSUFFICIENT STORAGE SPACE ON DISK - FILE REORGANIZTION DISCONTINUED");
    }
    EXPECT_EQ(f.file(), f.original);
    EXPECT_EQ(f.drives.read('B', "ARECORD.CNT"), counters);
    EXPECT_FALSE(f.drives.exists('B', "ASSTLIAB.TMP"));
    EXPECT_FALSE(f.drives.exists('B', "ALCAT.DAT"));
}

TEST(Reorganize, AReadErrorInTheFirstPassStartsAgainFromTheCheck) {
    ReorganizeFixture f;
    f.layFive({"2000", "2001", "2002", "2003", "2004"});
    DriveFaults failing;
    failing.failReads = true;
    // Counts the answers to the sort question. Two of them show that the program went back to the
    // disk check and asked again instead of resuming the pass.
    int answers = 0;
    // The message is the one standing when the key is taken, which tells the hook which prompt the
    // key answers.
    f.console.onKey = [&](const std::string& keyText) {
        const std::string& message = f.context.state.message;
        // The first answer to the sort question meets a disk that cannot be read...
        if (keyText == "N" && message.find("SORT THE FILE") != std::string::npos && ++answers == 1)
            f.drives.drives().setFaults('B', failing);
        // ...which the user puts right at the data-disk prompt.
        if (message.find("INSERT YOUR ASSET") != std::string::npos)
            f.drives.drives().clearFaults('B');
    };
    f.run(kReorganize + "N{Enter}{Enter}N{Enter}");
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(f.origins(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(f.console.text(2, 3, 31), "RECORD REORGANIZATION COMPLETED");
}

TEST(Reorganize, TheIndexListWaitsForATransactionDisk) {
    ReorganizeFixture f;
    f.layFive({"2000", "2001", "2002", "2003", "2004"});
    std::filesystem::remove(f.drives.directory('B') / "TRANSACT.DAT");
    // Without TRANSACT.DAT the disk is refused and asked for again; Esc gives up on the list.
    f.run(kReorganize + "N{Enter}{Enter}{Esc}");
    // Giving up costs the list alone: the reorganised file and its count of 3 stay as they are.
    EXPECT_FALSE(f.drives.exists('B', "ALCAT.DAT"));
    EXPECT_EQ(f.counters().records, 3);
    EXPECT_EQ(f.console.text(2, 3, 31), "RECORD REORGANIZATION COMPLETED");
}

TEST(Reorganize, TheRebuiltIndexListFillsThePickListOfTheTransactionPrograms) {
    ReorganizeFixture f;
    // Records 2 and 4 drop out, and the sort puts 2050, 2051 and 3100 into the first three entries
    // of the asset page, with a blank entry behind them.
    f.layFive({"3100", "2000", "2050", "2000", "2051"});
    f.run(kReorganize + "Y{Enter}x");
    IndexPickList list =
        loadIndexPickList(testing::shippedFile("TRCAT.DAT"), f.drives.read('B', "ALCAT.DAT"));
    ASSERT_EQ(list.pages.size(), 15u);
    const PickPage& page = list.pages.back();
    EXPECT_EQ(page.number, kFirstAssetPickPage);
    EXPECT_EQ(page.title, kAssetPickTitle);
    EXPECT_EQ(pickEntryCode(page.entries[0]), "2050");
    EXPECT_EQ(pickEntryCode(page.entries[1]), "2051");
    EXPECT_EQ(pickEntryCode(page.entries[2]), "3100");
    EXPECT_EQ(page.entries[3], " ");
}

}  // namespace
}  // namespace homefin::holdhub
