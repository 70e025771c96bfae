// HOLDRPT with key scripts: the update from the transactions (values, marks, the list, the
// journals that carry it across a kill) and the asset/liability report.
#include "programs/holdrpt/holdrpt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/register/register_journal.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "programs/holdrpt/asset_columns.h"
#include "programs/holdrpt/update_journal.h"
#include "reportwriter/report_test_host.h"
#include "tests/support/key_checkpoints.h"
#include "tests/support/program_fixture.h"
#include "tests/support/real_faults.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/screen_assertions.h"
#include "tests/support/spreadsheet.h"

namespace homefin {
namespace {

using testing::storedRecord;

// The report's keyboard poll finds no key: the script is for the questions.
struct QuietPollConsole : testing::BeforeKeyConsole {
    bool keyWaiting() override { return false; }
};

std::string asset(int number, const std::string& description, const std::string& index,
                  std::int64_t value) {
    std::string record = newAssetRecord(number, "010126");
    setAssetField(record, kAssetDescriptionField, description);
    setAssetField(record, kAssetIndexField, index);
    setAssetMoney(record, kAssetCostField, value);
    setAssetMoney(record, kAssetValueField, value);
    return record;
}

std::string withSplit(std::string record, int split, std::int64_t cents, int index) {
    setTransactionMoney(record, splitAmountField(split), cents);
    setSplitIndex(record, split, index);
    return record;
}

std::string joinAssets(const std::vector<std::string>& records) {
    std::string file;
    for (const std::string& record : records) file += fitAssetRecord(record);
    return file;
}

const std::map<int, testing::TestAccount> kAccounts = {{1, {"CH", "Checking", 0}},
                                                       {6, {"VI", "Visa", 0}}};

// The house (2100), the car (2200, deleted), the mortgage (3200), a second house entry 2100.
std::vector<std::string> sampleAssets() {
    return {asset(1, "HOUSE", "2100", 10000000),
            deletedAssetRecord(asset(2, "CAR", "2200", 500000)),
            asset(3, "MORTGAGE", "3200", 8000000), asset(4, "HOUSE AGAIN", "2100", 0)};
}

std::vector<std::string> sampleRegister() {
    return {
        withSplit(storedRecord("CH", "1001", "120126", "ROOFER", 250000, 0), 0, 250000, 2100),
        withSplit(storedRecord("CH", "d", "120226", "SOLD SHED", 10000, 0), 0, 10000, 2100),
        withSplit(storedRecord("VI", "p", "120326", "MORTGAGE PAYMENT", 150000, 0), 0, 150000,
                  3200),
        withSplit(storedRecord("CH", "1002", "120426", "GROCER", 2500, 0), 0, 2500, 0),
        withSplit(storedRecord("CH", "1003", "120526", "GARAGE", 4000, 0), 0, 4000, 2200),
    };
}

class HoldrptTest : public ::testing::Test {
  protected:
    HoldrptTest() {
        fixture.installPrograms({"HOLDHUB.PRG", "HOLDRPT.PRG"});
        fixture.drives.write('A', "DEFAULT.WKS", testing::shippedFile("DEFAULT.WKS"));
        testing::layTransactionDisk(fixture.drives, kAccounts, sampleRegister());
        layAssets(sampleAssets());
        fixture.block.handoverMenu = 1;
        fixture.block.handoverItem = 2;
    }
    void layAssets(const std::vector<std::string>& records, std::vector<int> lastSearch = {}) {
        fixture.drives.write('B', "ASSTLIAB.DAT", joinAssets(records));
        std::string search;
        for (int number : lastSearch) search += encodeSearchEntry(number);
        fixture.drives.write('B', "ALSSEARC.DAT", search);
        fixture.drives.write('B', "ARECORD.CNT",
                             testing::counterFile(static_cast<int>(records.size()), 0,
                                                  static_cast<int>(lastSearch.size())));
    }
    NextProgram run(const std::string& script) {
        return fixture.runFresh(runHoldrpt, ProgramId::Holdrpt, script);
    }
    std::int64_t value(int record) {
        return assetMoney(testing::recordAt(fixture.drives.read('B', "ASSTLIAB.DAT"), record, 90),
                          kAssetValueField);
    }
    std::string transaction(int number) {
        return testing::recordAt(fixture.drives.read('B', "TRANSACT.DAT"), number);
    }
    std::string row(int number) {
        std::string text = fixture.console.row(number);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

    testing::BasicProgramFixture<QuietPollConsole> fixture{ProgramId::Holdrpt};
};

// F2 with every account, no printer, no second disk, Esc at the end.
const std::string kWholeUpdate = "{F2}NN{Esc}";

TEST_F(HoldrptTest, SplitsMoveTheirRecordsAndTheTransactionsAreMarked) {
    testing::KeyCheckpoints checkpoints{fixture.console};
    // The list: the heading, the grocer's 0000 split and the split of the deleted car.
    checkpoints.at("{F2}NN", [&] {
        EXPECT_EQ(row(5), "                          NON-TRANSFERABLE INDEX CODES");
        EXPECT_EQ(row(8), "                   0004      CH    1002        25.00     0000");
        EXPECT_EQ(row(9), "                   0005      CH    1003        40.00     2200");
        EXPECT_NE(row(2).find("ASSET AND LIABILITY UPDATE COMPLETED"), std::string::npos);
    });
    EXPECT_EQ(run(kWholeUpdate), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(checkpoints.reached(), 1);
    EXPECT_EQ(value(1), 10000000 + 250000 - 10000);  // the cheque adds, the deposit takes
    EXPECT_EQ(value(3), 8000000 + 150000);           // a payment to the card adds
    EXPECT_EQ(value(4), 0);                          // the second record of 2100 gets nothing
    for (int number : {1, 2, 3}) EXPECT_EQ(recordMark(transaction(number)), kAppliedMark);
    for (int number : {4, 5}) EXPECT_EQ(recordMark(transaction(number)), ' ');
    const std::string house = testing::recordAt(fixture.drives.read('B', "ASSTLIAB.DAT"), 1, 90);
    EXPECT_EQ(assetField(house, kAssetModifiedDateField), "070426");
    EXPECT_FALSE(fixture.drives.exists('B', kUpdatePassJournalFile));
    EXPECT_FALSE(fixture.drives.exists('B', kUpdateWriteJournalFile));

    // A second run applies nothing again.
    const std::string assets = fixture.drives.read('B', "ASSTLIAB.DAT");
    checkpoints.restart();
    EXPECT_EQ(run(kWholeUpdate), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(fixture.drives.read('B', "ASSTLIAB.DAT"), assets);
}

TEST_F(HoldrptTest, AnAccountLeftOutIsNotApplied) {
    // Line 1 (CH) to NO: only the card's payment moves.
    EXPECT_EQ(run("{Enter}{F2}NN{Esc}"), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(value(1), 10000000);
    EXPECT_EQ(value(3), 8150000);
    EXPECT_EQ(recordMark(transaction(1)), ' ');
}

TEST_F(HoldrptTest, EscBeforeAnyDiskWritesNothing) {
    const std::string before =
        fixture.drives.read('B', "ASSTLIAB.DAT") + fixture.drives.read('B', "TRANSACT.DAT");
    for (const std::string script : {"{Esc}", "{F2}{Esc}"}) {
        EXPECT_EQ(run(script), NextProgram::handOver("HOLDHUB.PRG"));
        EXPECT_EQ(
            fixture.drives.read('B', "ASSTLIAB.DAT") + fixture.drives.read('B', "TRANSACT.DAT"),
            before);
    }
}

TEST_F(HoldrptTest, AKillBetweenTheMarksAndTheValuesIsMadeGoodByTheNextUpdate) {
    // The keys end at the question for another disk: the program stops there, as a kill would,
    // with the transactions marked and the values not yet written.
    run("{F2}N");
    ASSERT_TRUE(fixture.scriptEnded);
    EXPECT_EQ(recordMark(transaction(1)), kAppliedMark);
    EXPECT_EQ(value(1), 10000000);
    ASSERT_TRUE(fixture.drives.exists('B', kUpdatePassJournalFile));

    EXPECT_EQ(run(kWholeUpdate), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(value(1), 10000000 + 250000 - 10000);
    EXPECT_EQ(value(3), 8150000);
    EXPECT_FALSE(fixture.drives.exists('B', kUpdatePassJournalFile));

    // And once more: nothing is applied twice.
    EXPECT_EQ(run(kWholeUpdate), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(value(1), 10000000 + 250000 - 10000);
}

TEST_F(HoldrptTest, AClosedWindowAfterThePassWritesTheValuesAsTheEndOfTheUpdateDoes) {
    EXPECT_EQ(run("{F2}N{Terminate}").kind, NextProgram::Kind::End);
    EXPECT_EQ(value(1), 10000000 + 250000 - 10000);
    EXPECT_EQ(value(3), 8150000);
    EXPECT_EQ(recordMark(transaction(1)), kAppliedMark);
    EXPECT_FALSE(fixture.drives.exists('B', kUpdatePassJournalFile));
}

TEST_F(HoldrptTest, AWriteBackCutShortIsFinishedAtTheNextStart) {
    holdrpt::WriteJournal journal{{"run-x"}, {{1, 12345}, {3, 67}}, "122426"};
    fixture.drives.write('B', kUpdateWriteJournalFile, holdrpt::writeJournalText(journal));
    fixture.block.handoverItem = 1;  // the report: the start finishes the write first
    run("{Esc}");
    EXPECT_EQ(value(1), 12345);
    EXPECT_EQ(value(3), 67);
    EXPECT_FALSE(fixture.drives.exists('B', kUpdateWriteJournalFile));
    EXPECT_EQ(fixture.drives.read('B', kUpdateDoneRunsFile), "run-x\r\n");
}

// --- a batch of the register waiting in its journal on a write-protected disk ---------------

const std::string kUnfinishedBatch =
    "UNFINISHED BATCH ON WRITE-PROTECTED DISK B: UNPROTECT IT, PRESS THE ENTER KEY";

// The batch of a sixth transaction, a cheque of 1,000.00 to the house, that a kill stopped
// before it reached TRANSACT.DAT.
RegisterJournal waitingBatch() {
    RegisterJournal batch;
    batch.records = {{6, withSplit(storedRecord("CH", "1004", "120626", "PAINTER", 100000, 0), 0,
                                   100000, 2100)}};
    batch.recordCount = 6;
    return batch;
}

class WaitingBatchTest : public HoldrptTest {
  protected:
    WaitingBatchTest() {
        EXPECT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, waitingBatch()), 0);
    }
    // What the user is shown before key `key` of the script.
    void noteBefore(int key, std::vector<std::string>& said, bool unprotect = false) {
        fixture.console.beforeKey[key] = [this, &said, unprotect] {
            said.push_back(testing::messageAndHelp(fixture.console));
            if (unprotect) fixture.drives.drives().clearFaults('B');
        };
    }
    const std::int64_t kHouseAfterTheRegister = 10000000 + 250000 - 10000;
};

// The update opens the register as every writer of it does: the batch is named, Enter once the
// disk can be written finishes it, and its cheque is applied with the others.
TEST_F(WaitingBatchTest, TheUpdateNamesTheBatchAndTakesItUpOnceTheDiskCanBeWritten) {
    fixture.drives.drives().setFaults('B', testing::writeProtected());
    std::vector<std::string> said;
    noteBefore(2, said, true);
    EXPECT_EQ(run("{F2}N{Enter}N{Esc}"), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(said, std::vector<std::string>{kUnfinishedBatch + "|<Esc> MENU"});
    EXPECT_FALSE(fixture.drives.exists('B', kJournalFile));
    EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 6);
    EXPECT_EQ(value(1), kHouseAfterTheRegister + 100000);
    EXPECT_EQ(recordMark(transaction(6)), kAppliedMark);
}

// Esc at the first disk ends the update with nothing written, as Esc before it does; at a later
// disk the disks read before are written back. The batch waits for the next opening either way.
TEST_F(WaitingBatchTest, EscLeavesTheBatchWaitingAndWritesBackWhatWasReadBefore) {
    const auto before = fixture.dataFiles();
    fixture.drives.drives().setFaults('B', testing::writeProtected());
    std::vector<std::string> said;
    noteBefore(2, said);
    EXPECT_EQ(run("{F2}N{Esc}"), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(said, std::vector<std::string>{kUnfinishedBatch + "|<Esc> MENU"});
    fixture.drives.drives().clearFaults('B');
    EXPECT_EQ(fixture.dataFiles(), before);

    // A first disk without the batch, then a second one that holds it, protected.
    const std::string journal = fixture.drives.read('B', kJournalFile);
    std::filesystem::remove(fixture.drives.directory('B') / kJournalFile);
    said.clear();
    fixture.console.beforeKey.clear();
    fixture.console.keysRead = 0;
    fixture.console.beforeKey[3] = [&] {
        fixture.drives.write('B', kJournalFile, journal);
        fixture.drives.drives().setFaults('B', testing::writeProtected());
    };
    noteBefore(4, said, true);
    testing::KeyCheckpoints checkpoints{fixture.console};
    checkpoints.at("{F2}NY{Enter}{Esc}", [&] {
        EXPECT_NE(row(2).find("ASSET AND LIABILITY UPDATE COMPLETED"), std::string::npos);
    });
    EXPECT_EQ(run("{F2}NY{Enter}{Esc}{Esc}"), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(said, std::vector<std::string>{kUnfinishedBatch + "|<Esc> MENU"});
    EXPECT_EQ(checkpoints.reached(), 1);
    EXPECT_EQ(value(1), kHouseAfterTheRegister);
    EXPECT_EQ(fixture.drives.read('B', kJournalFile), journal);
    EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 5);
}

// Without a register in the drive the opening asks for the transaction disk by name, with the
// way back to the menu, and goes on once it is there.
TEST_F(HoldrptTest, WithoutTheRegisterTheUpdateAsksForTheTransactionDisk) {
    const std::string transactions = fixture.drives.read('B', "TRANSACT.DAT");
    std::filesystem::remove(fixture.drives.directory('B') / "TRANSACT.DAT");
    std::string said;
    fixture.console.beforeKey[2] = [&] {
        said = fixture.console.text(2, 3, 68) + "|" + fixture.console.text(25, 3, 10);
        fixture.drives.write('B', "TRANSACT.DAT", transactions);
    };
    EXPECT_EQ(run("{F2}N{Enter}N{Esc}"), NextProgram::handOver("HOLDHUB.PRG"));
    EXPECT_EQ(said,
              "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY|<Esc> MENU");
    EXPECT_EQ(value(1), 10000000 + 250000 - 10000);
}

// The same on a real fault: the data drive's directory and files read-only for a user they bind.
TEST_F(WaitingBatchTest, OnAReadOnlyDriveTheUpdateNamesTheBatchAndWritesNothing) {
    const auto before = fixture.dataFiles();
    const testing::Child ran = testing::inChild([&] {
        testing::asNormalUser(fixture.drives.root());
        testing::makeReadOnly(fixture.drives.directory('B'));
        std::vector<std::string> said;
        noteBefore(2, said);
        EXPECT_EQ(run("{F2}N{Esc}"), NextProgram::handOver("HOLDHUB.PRG"));
        EXPECT_EQ(said, std::vector<std::string>{kUnfinishedBatch + "|<Esc> MENU"});
        EXPECT_EQ(fixture.dataFiles(), before);
        std::filesystem::permissions(fixture.drives.directory('B'),
                                     std::filesystem::perms::owner_all);
    });
    if (ran == testing::Child::Skipped) GTEST_SKIP() << "no user the permissions bind";
}

TEST_F(HoldrptTest, TheReportLeavesOutDeletedRecordsAndTotalsByIndex) {
    fixture.block.handoverMenu = 3;
    fixture.block.handoverItem = 1;
    std::vector<std::string> assets = sampleAssets();
    assets.push_back(asset(5, "BOAT", "2999", 100));
    assets.push_back(asset(6, "LOAN", "3000", 200));
    assets.push_back(asset(7, "NO INDEX", "    ", 300));
    layAssets(assets);
    // Record number, current value and the totals, on the screen.
    run("ANAssets{Enter}{Enter}{Down*6}{Enter}{Down}{Enter}{F1}S");
    EXPECT_EQ(row(7), "  0001  100,000.00");
    EXPECT_EQ(row(8), "  0003   80,000.00");  // record 2 is deleted: no line
    EXPECT_EQ(row(10), "  0005        1.00");
    std::string screen;
    for (const std::string& line : fixture.console.lines()) screen += line + "\n";
    EXPECT_NE(screen.find("     Current Value of Assets:  $    100,001.00"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Current Value of Liabilities:  $     80,002.00"), std::string::npos)
        << screen;
}

// A worksheet of the report opens with the dates as date cells (the column's text stands behind a
// blank, which the worksheet's date cells once failed to read, leaving them empty).
TEST_F(HoldrptTest, AWorksheetOfTheReportHoldsItsDatesAsDates) {
    if (!testing::spreadsheetProgramInstalled()) GTEST_SKIP() << testing::kNoSpreadsheetProgram;
    fixture.block.handoverMenu = 3;
    fixture.block.handoverItem = 1;
    // Record number and last modified date, to a worksheet.
    EXPECT_EQ(run("ANAssets{Enter}{Enter}{Down*5}{Enter}{F1}DLAASSETS{Enter}NN"),
              NextProgram::handOver("HOLDHUB.PRG"));
    const auto rows = testing::openInSpreadsheet(fixture.drives.directory('B') / "ASSETS.WKS");
    ASSERT_GE(rows.size(), 3u);
    ASSERT_GE(rows[2].size(), 2u);
    EXPECT_EQ(rows[2][0], "1");
    EXPECT_EQ(rows[2][1], "2026/01/01");
}

// The report's cells hold the record's fields as the suite reads them: money in cents, the
// number and index as numbers, a date from the record's MMDDYY (not from the " MM/DD/YY " its
// column shows), a blank date as a date cell without a date, a damaged one as a label.
TEST(AssetCells, CellsHoldTheRecordsFields) {
    using Kind = report::testing::KeptCell::Kind;
    std::string record = asset(12, "House", "2001", 12345678);
    setAssetMoney(record, kAssetCostField, -505);
    setAssetField(record, kAssetPurchaseDateField, "      ");
    setAssetField(record, kAssetModifiedDateField, "122226");
    std::vector<report::PlacedEntry> entries;
    for (int code = 1; code <= 7; ++code)
        entries.push_back(
            {report::EntryKind::Column, code,
             static_cast<std::size_t>(report::entryWidth(holdrpt::assetCatalogue(), code))});
    report::testing::KeptCells kept;
    holdrpt::writeAssetCells(kept, entries, record);
    ASSERT_EQ(kept.cells.size(), 7u);
    EXPECT_EQ(kept.cells[0].kind, Kind::Integer);
    EXPECT_EQ(kept.cells[0].value, 12);
    EXPECT_EQ(kept.cells[1].kind, Kind::Label);
    EXPECT_EQ(kept.cells[1].text.substr(0, 6), "House ");
    EXPECT_EQ(kept.cells[2].kind, Kind::Money);
    EXPECT_EQ(kept.cells[2].value, -505);
    EXPECT_EQ(kept.cells[3].kind, Kind::Date);
    EXPECT_FALSE(kept.cells[3].date) << "a blank purchase date";
    EXPECT_EQ(kept.cells[4].value, 2001);
    ASSERT_TRUE(kept.cells[5].date);
    EXPECT_EQ(kept.cells[5].date->year, 2026);
    EXPECT_EQ(kept.cells[5].date->month, 12);
    EXPECT_EQ(kept.cells[5].date->day, 22);
    EXPECT_EQ(kept.cells[5].text, " 12/22/26 ");
    EXPECT_EQ(kept.cells[6].value, 12345678);

    setAssetField(record, kAssetModifiedDateField, "12x226");
    kept.cells.clear();
    holdrpt::writeAssetCells(kept, {entries[5]}, record);
    ASSERT_EQ(kept.cells.size(), 1u);
    EXPECT_EQ(kept.cells[0].kind, Kind::Label);
    EXPECT_EQ(kept.cells[0].text, " 12/x2/26 ");
}

}  // namespace
}  // namespace homefin
