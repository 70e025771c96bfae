// Imports on a data drive laid for the test: the records as the entry program would store them,
// matching instead of doubling, and nothing written when anything is wrong.
#include "importer/import_run.h"

#include <fstream>

#include <gtest/gtest.h>

#include "common/register/register_journal.h"
#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/register_journal.h"
#include "formats/transaction_record.h"
#include "importer/import_log.h"
#include "tests/support/real_faults.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::storedRecord;

fs::path sample(const std::string& name) {
    return fs::path(HOMEFIN_SOURCE_DIR) / "importer" / "samples" / name;
}

struct ImportFixture : ::testing::Test {
    testing::TempDrives drives;
    fs::path statements = drives.root() / "statements";

    ImportFixture() {
        fs::create_directories(statements);
        std::string checking = testing::accountRecord({"CH", "FIRST CHECKING", 100000}, 1);
        putField(checking, {2, 20}, "12 3456 78");
        std::string card = testing::accountRecord({"VI", "VISA", 5000}, 6);
        putField(card, {2, 20}, "4111222233334444");
        std::string general;
        for (int slot = 1; slot <= 15; ++slot)
            general += slot == 1 ? checking : slot == 6 ? card : emptyAccountRecord();
        drives.write('B', "GENERAL.INF", general);
        drives.write('B', "TRANSACT.DAT", "");
        drives.write('B', "TRECORD.CNT", testing::counterFile(0));
        drives.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));
    }

    fs::path statement(const std::string& name, const std::string& text) {
        fs::path file = statements / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    int run(const fs::path& file, std::string extra = "", bool dryRun = false) {
        ImportOptions options;
        options.file = file;
        options.account = extra;
        options.dryRun = dryRun;
        report.clear();
        return runImport(options, drives.drives(), 'B', "12/24/26", report);
    }

    int records() { return decodeCounters(drives.read('B', "TRECORD.CNT")).records; }
    std::string record(int n) { return testing::recordAt(drives.read('B', "TRANSACT.DAT"), n); }
    std::int64_t balance(int slot) {
        return accountBalance(testing::recordAt(drives.read('B', "GENERAL.INF"), slot, 146), slot);
    }
    std::string everything() {
        return drives.read('B', "TRANSACT.DAT") + drives.read('B', "TRECORD.CNT") +
               drives.read('B', "GENERAL.INF") +
               (drives.exists('B', kImportLogFile) ? drives.read('B', kImportLogFile) : "");
    }

    std::string report;
};

// The record an import stores: what the entry program would, cleared, split (a) the whole.
std::string expectedRecord(const std::string& account, const std::string& reference,
                           const std::string& date, const std::string& payee, std::int64_t amount,
                           std::int64_t balance, const std::string& index = "0000") {
    std::string record = storedRecord(account, reference, date, payee, amount, balance);
    setClearanceFlag(record, kCleared);
    setTransactionField(record, splitIndexField(0), index);
    return record;
}

TEST_F(ImportFixture, AnOfxBankStatementIsStoredAsTheEntryProgramWouldStoreIt) {
    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    ASSERT_EQ(records(), 3);
    EXPECT_EQ(record(1), expectedRecord("CH", "1001", "120326", "City Water", 4500, 95500));
    EXPECT_EQ(record(2), expectedRecord("CH", "d", "121526", "Payroll ACME", 250000, 345500));
    EXPECT_EQ(record(3), expectedRecord("CH", "w", "122026", "Caf\x82 Corner", 1250, 344250));
    EXPECT_EQ(balance(1), 344250);
    EXPECT_EQ(lastChangeDate(testing::recordAt(drives.read('B', "GENERAL.INF"), 1, 146), 1),
              "12/24/26");
    EXPECT_NE(report.find("added: 3\n"), std::string::npos) << report;
    EXPECT_NE(report.find("statement closing balance: 2442.50, register cleared balance: "
                          "3442.50 (they differ by -1000.00)"),
              std::string::npos)
        << report;
}

TEST_F(ImportFixture, ACardStatementChargesAndPaysByTheCardsSigns) {
    ASSERT_EQ(run(sample("card.ofx")), 0) << report;
    ASSERT_EQ(records(), 2);
    EXPECT_EQ(record(1), expectedRecord("VI", "", "120526", "Bookshop M\x81ller", 8999, 13999));
    EXPECT_EQ(record(2), expectedRecord("VI", "p", "121826", "Payment thank you", 20000, -6001));
    EXPECT_EQ(balance(6), -6001);
}

TEST_F(ImportFixture, QifSplitsKeepTheirPartsOfTheAmount) {
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0) << report;
    const std::string salary = record(2);
    EXPECT_EQ(transactionMoney(salary, splitAmountField(0)), 280000);
    EXPECT_EQ(transactionMoney(salary, splitAmountField(1)), -30000);
    EXPECT_EQ(transactionMoney(salary, kAmountField), 250000);
}

TEST_F(ImportFixture, CsvRulesGiveTheirIndexCodes) {
    ASSERT_EQ(run(sample("checking.csv")), 0) << report;
    EXPECT_EQ(transactionField(record(1), splitIndexField(0)), "0305");
    EXPECT_EQ(transactionField(record(3), splitIndexField(0)), "0102");
    EXPECT_EQ(transactionField(record(2), kPayeeField).substr(0, 17), "PAYROLL ACME, INC");
}

TEST_F(ImportFixture, AHandEnteredChequeIsClearedInsteadOfDoubled) {
    std::string cheque = storedRecord("CH", "1001", "120126", "WATER BOARD", 4500, 95500);
    std::string deposit = storedRecord("CH", "d", "121326", "SALARY", 250000, 345500);
    drives.write('B', "TRANSACT.DAT", testing::joinRecords({cheque, deposit}));
    drives.write('B', "TRECORD.CNT", testing::counterFile(2));
    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    EXPECT_EQ(records(), 3);  // the cafe alone is new
    EXPECT_EQ(record(1), std::string("R") + cheque.substr(1));
    EXPECT_EQ(record(2), std::string("R") + deposit.substr(1));
    EXPECT_EQ(transactionField(record(3), kPayeeField).substr(0, 11), "Caf\x82 Corner");
    EXPECT_NE(report.find("matched and cleared: 2\n"), std::string::npos) << report;
}

TEST_F(ImportFixture, TheSameStatementTwiceAddsAndChangesNothing) {
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0);
    const std::string once = everything();
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0);
    EXPECT_EQ(drives.read('B', "TRANSACT.DAT") + drives.read('B', "GENERAL.INF"),
              testing::recordAt(once, 1, 3 * 128) + drives.read('B', "GENERAL.INF"));
    EXPECT_EQ(records(), 3);
    EXPECT_NE(report.find("already imported: 3\n"), std::string::npos) << report;
}

TEST_F(ImportFixture, ALogLineAKillCutShortDoesNotCostTheNextImportsFirstEntry) {
    drives.write('B', kImportLogFile, "\"CH\",0123456789ABCD");
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0) << report;
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0) << report;
    EXPECT_EQ(records(), 3);
    EXPECT_NE(report.find("already imported: 3\n"), std::string::npos) << report;
}

TEST_F(ImportFixture, TwoEqualTransactionsInOneStatementAreBothKept) {
    const std::string two = "!Type:Bank\r\nD12/01/26\r\nT-5.00\r\nPBUS\r\n^\r\n"
                            "D12/01/26\r\nT-5.00\r\nPBUS\r\n^\r\n";
    ASSERT_EQ(run(statement("bus.qif", two), "CH"), 0);
    EXPECT_EQ(records(), 2);
    ASSERT_EQ(run(statement("bus.qif", two), "CH"), 0);
    EXPECT_EQ(records(), 2);
}

TEST_F(ImportFixture, AnImportCutShortBeforeItsCountIsFinishedByTheNextWithoutDoubling) {
    // The log and the records of a first import are on the disk, the count and the balance
    // are not: as after a kill between the records and the counter.
    ASSERT_EQ(run(sample("checking.ofx")), 0);
    const std::string finished = everything();
    drives.write('B', "TRECORD.CNT", testing::counterFile(1));
    std::string general = drives.read('B', "GENERAL.INF");
    std::string checking = testing::recordAt(general, 1, 146);
    setAccountBalance(checking, 1, 95500, "12/24/26");
    drives.write('B', "GENERAL.INF", checking + general.substr(146));

    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    EXPECT_EQ(records(), 3);
    EXPECT_EQ(drives.read('B', "TRANSACT.DAT"), testing::recordAt(finished, 1, 3 * 128));
    EXPECT_EQ(balance(1), 344250);
    EXPECT_NE(report.find("already imported: 1\n"), std::string::npos) << report;
}

// A cheque entered by hand whose batch a kill left in the journal: its record is on the disk,
// its count and balance are only in the journal.
void leaveJournaledCheque(testing::TempDrives& drives) {
    const std::string cheque = storedRecord("CH", "555", "120126", "HAND", 1000, 99000);
    drives.write('B', "TRANSACT.DAT", fitTransaction(cheque));
    RegisterJournal journal;
    journal.records = {{1, cheque}};
    journal.recordCount = 1;
    journal.balances = {{1, 99000, "12/01/26"}};
    drives.write('B', kJournalFile, encodeJournal(journal));
}

TEST_F(ImportFixture, ABatchLeftInTheJournalIsFinishedBeforeTheImportAndADryRunWaitsForIt) {
    leaveJournaledCheque(drives);
    const std::string before = everything();
    EXPECT_EQ(run(sample("checking.ofx"), "", true), 1) << report;
    EXPECT_NE(report.find("TRANSACT.JNL"), std::string::npos) << report;
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(drives.exists('B', kJournalFile));

    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    EXPECT_FALSE(drives.exists('B', kJournalFile));
    ASSERT_EQ(records(), 4);
    EXPECT_EQ(transactionField(record(1), kPayeeField).substr(0, 4), "HAND");
    EXPECT_EQ(record(2), expectedRecord("CH", "1001", "120326", "City Water", 4500, 94500));
    EXPECT_EQ(balance(1), 99000 - 4500 + 250000 - 1250);
}

// The import's own writes go through the journal: one stopped after its records and count
// leaves a journal that the next opening of the register finishes.
TEST_F(ImportFixture, AnImportStoppedBeforeItsBalanceIsFinishedFromItsJournal) {
    // A GENERAL.INF its user cannot write (a real fault: a read-only file as a normal user).
    const testing::Child ran = testing::inChild([&] {
        testing::asNormalUser(drives.root());
        const fs::path accounts = drives.directory('B') / "GENERAL.INF";
        fs::permissions(accounts, fs::perms::owner_read);
        EXPECT_EQ(run(sample("checking.ofx")), 2) << report;
        EXPECT_NE(report.find("stopped while writing GENERAL.INF"), std::string::npos) << report;
        EXPECT_TRUE(drives.exists('B', kJournalFile));
        EXPECT_EQ(records(), 3);
        EXPECT_EQ(balance(1), 100000);
        fs::permissions(accounts, fs::perms::owner_read | fs::perms::owner_write);
        JournalOutcome outcome = JournalOutcome::None;
        ASSERT_EQ(settleJournalFile(drives.drives(), 'B', 1, outcome), 0);
        EXPECT_EQ(outcome, JournalOutcome::Replayed);
        EXPECT_EQ(balance(1), 344250);
        EXPECT_FALSE(drives.exists('B', kJournalFile));
    });
    if (ran == testing::Child::Skipped) GTEST_SKIP() << "no user the permissions bind";
}

TEST_F(ImportFixture, NothingIsWrittenWhenTheImportIsRefusedOrOnlyTried) {
    const std::string before = everything();
    std::string damaged = "!Type:Bank\r\nD12/01/26\r\nT-5.00\r\n^\r\nD12/02/26\r\nTfive\r\n^\r\n";
    struct Case {
        fs::path file;
        std::string account;
        bool dryRun;
        int status;
        std::string said;
    };
    const Case cases[] = {
        {statement("bad.qif", damaged), "CH", false, 1, "line 6: \"five\" is not an amount"},
        {statement("cut.ofx", "OFXHEADER:100\r\n\r\n<OFX><BANKMSGSRSV1>"), "", false, 1,
         "the file is cut short"},
        {sample("checking.qif"), "ZZ", false, 1, "no account has the ID \"ZZ\""},
        {sample("checking.qif"), "", false, 1, "the statement names no account number"},
        {sample("checking.ofx"), "", true, 0, "added: 3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.file, c.account, c.dryRun), c.status) << report;
        EXPECT_NE(report.find(c.said), std::string::npos) << report;
        EXPECT_EQ(everything(), before) << c.file;
    }
}

TEST_F(ImportFixture, AStatementThatWouldPassTheRegistersLimitAddsNothing) {
    drives.write('B', "TRANSACT.DAT", std::string(32766 * 128, ' '));
    drives.write('B', "TRECORD.CNT", testing::counterFile(32766));
    const std::string before = everything();
    EXPECT_EQ(run(sample("checking.ofx")), 1);
    EXPECT_NE(report.find("the register would pass 32767 records"), std::string::npos) << report;
    EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace homefin
