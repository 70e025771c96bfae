// Imports on a data drive laid for the test: the records as the entry program would store them,
// matching instead of doubling, and nothing written when anything is wrong.
#include "importer/import_run.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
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
#include "tests/support/statement_texts.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::storedRecord;

// The samples lie in the source tree and are only read. Statements made up by a test go to the
// temporary directory through statement().
fs::path sample(const std::string& name) {
    return fs::path(HOMEFIN_SOURCE_DIR) / "importer" / "samples" / name;
}

// A data drive with a checking account CH (1000.00) and a card VI (50.00), and an empty
// register.
struct ImportDisk {
    // Must stay ahead of statements, which is initialised from drives.root().
    testing::TempDrives drives;
    fs::path statements = drives.root() / "statements";

    // The place of an account decides its kind: CH in slot 1 is a checking account, VI in slot 6 a
    // charge account. The field {2, 20} holds the account number by which an OFX statement finds
    // its account. CH has it with blanks, while the statements further down write 12-3456-78, so a
    // match has to look past the separators.
    ImportDisk() {
        fs::create_directories(statements);
        std::string checking = testing::accountRecord({"CH", "FIRST CHECKING", 100000}, 1);
        putField(checking, {2, 20}, "12 3456 78");
        std::string card = testing::accountRecord({"VI", "VISA", 5000}, 6);
        putField(card, {2, 20}, "4111222233334444");
        std::string general;
        // Fifteen records of 146 bytes each, with empty ones between the two accounts, so that
        // slot numbers and byte offsets agree.
        for (int slot = 1; slot <= 15; ++slot)
            general += slot == 1 ? checking : slot == 6 ? card : emptyAccountRecord();
        drives.write('B', "GENERAL.INF", general);
        drives.write('B', "TRANSACT.DAT", "");
        drives.write('B', "TRECORD.CNT", testing::counterFile(0));
        drives.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));
    }

    // Written in binary, so that line ends, NULs and other control bytes reach the importer just
    // as the test spelled them.
    fs::path statement(const std::string& name, const std::string& text) {
        fs::path file = statements / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // The parameter extra is the account ID; left empty, the statement itself has to say where it
    // belongs. Today is fixed at 12/24/26, which the tests then expect as the date of the last
    // change.
    int run(const fs::path& file, std::string extra = "", bool dryRun = false) {
        ImportOptions options;
        options.file = file;
        options.account = extra;
        options.dryRun = dryRun;
        report.clear();
        return runImport(options, drives.drives(), 'B', "12/24/26", report);
    }

    // Read back from the drive each time, so the tests see what was stored and not what was
    // planned.
    int records() { return decodeCounters(drives.read('B', "TRECORD.CNT")).records; }
    std::string record(int n) { return testing::recordAt(drives.read('B', "TRANSACT.DAT"), n); }
    std::int64_t balance(int slot) {
        return accountBalance(testing::recordAt(drives.read('B', "GENERAL.INF"), slot, 146), slot);
    }
    // The parts come in a fixed order that some tests cut by offset: with three records, 384 bytes
    // of transactions, 6 of counter and 15 * 146 = 2190 of accounts, so the log begins at byte
    // 2580. An absent log adds nothing, which lets a comparison notice a log that was newly
    // created. The journal is not included and is checked on its own.
    std::string everything() {
        return drives.read('B', "TRANSACT.DAT") + drives.read('B', "TRECORD.CNT") +
               drives.read('B', "GENERAL.INF") +
               (drives.exists('B', kImportLogFile) ? drives.read('B', kImportLogFile) : "");
    }

    std::string report;
};

// The disk is a struct apart from the fixture, so that a test can also make a fresh one for each
// of its cases.
struct ImportFixture : ::testing::Test, ImportDisk {};

// The record an import stores: what the entry program would, cleared, split (a) the whole.
std::string expectedRecord(const std::string& account, const std::string& reference,
                           const std::string& date, const std::string& payee, std::int64_t amount,
                           std::int64_t balance, const std::string& index = "0000") {
    // Starts from what the entry program stores and changes only what an import does differently:
    // the flag, and the index code of the first split.
    std::string record = storedRecord(account, reference, date, payee, amount, balance);
    setClearanceFlag(record, kCleared);
    setTransactionField(record, splitIndexField(0), index);
    return record;
}

// The running balance goes from 1000.00 by -45.00, +2500.00 and -12.50 to 3442.50. The reference
// is the cheque number where there is one, otherwise d for a deposit and w for a withdrawal. The
// accented e is stored as the single byte 82 hex, its place in DOS code page 437.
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
    // The three records sum to 2442.50, which is the closing balance of the sample. The register's
    // figure also has the 1000.00 the account began with, hence the difference of exactly that
    // amount.
    EXPECT_NE(report.find("statement closing balance: 2442.50\nbalance of the cleared records: "
                          "3442.50 (they differ by -1000.00)"),
              std::string::npos)
        << report;
}

// The balance of a card is what is owed, so a purchase raises it and a payment lowers it: 50.00 +
// 89.99 = 139.99, then less 200.00 gives -60.01. A purchase has an empty reference, a payment has
// p.
TEST_F(ImportFixture, ACardStatementChargesAndPaysByTheCardsSigns) {
    ASSERT_EQ(run(sample("card.ofx")), 0) << report;
    ASSERT_EQ(records(), 2);
    EXPECT_EQ(record(1), expectedRecord("VI", "", "120526", "Bookshop M\x81ller", 8999, 13999));
    EXPECT_EQ(record(2), expectedRecord("VI", "p", "121826", "Payment thank you", 20000, -6001));
    EXPECT_EQ(balance(6), -6001);
}

// The parts carry their own signs and add up to the amount: 2800.00 - 300.00 = 2500.00.
TEST_F(ImportFixture, QifSplitsKeepTheirPartsOfTheAmount) {
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0) << report;
    const std::string salary = record(2);
    EXPECT_EQ(transactionMoney(salary, splitAmountField(0)), 280000);
    EXPECT_EQ(transactionMoney(salary, splitAmountField(1)), -30000);
    EXPECT_EQ(transactionMoney(salary, kAmountField), 250000);
}

// No --rules is given, so the rules come from the file beside the sample. A code such as 0305 is
// group 3, item 5 of the category table.
TEST_F(ImportFixture, CsvRulesGiveTheirIndexCodes) {
    ASSERT_EQ(run(sample("checking.csv")), 0) << report;
    EXPECT_EQ(transactionField(record(1), splitIndexField(0)), "0305");
    EXPECT_EQ(transactionField(record(3), splitIndexField(0)), "0102");
    EXPECT_EQ(transactionField(record(2), kPayeeField).substr(0, 17), "PAYROLL ACME, INC");
}

// The dates and payees entered by hand differ from those of the statement: the cheque is dated
// 12/01 against 12/03, the deposit 12/13 against 12/15. They must still be recognised as the same
// transactions.
TEST_F(ImportFixture, AHandEnteredChequeIsClearedInsteadOfDoubled) {
    std::string cheque = storedRecord("CH", "1001", "120126", "WATER BOARD", 4500, 95500);
    std::string deposit = storedRecord("CH", "d", "121326", "SALARY", 250000, 345500);
    drives.write('B', "TRANSACT.DAT", testing::joinRecords({cheque, deposit}));
    drives.write('B', "TRECORD.CNT", testing::counterFile(2));
    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    EXPECT_EQ(records(), 3);  // the cafe alone is new
    // Only the first byte, the clearance flag, may change. The date and payee typed by hand stay,
    // rather than being replaced by the bank's.
    EXPECT_EQ(record(1), std::string("R") + cheque.substr(1));
    EXPECT_EQ(record(2), std::string("R") + deposit.substr(1));
    EXPECT_EQ(transactionField(record(3), kPayeeField).substr(0, 11), "Caf\x82 Corner");
    EXPECT_NE(report.find("matched and cleared: 2\n"), std::string::npos) << report;
}

// The second run has to find all three transactions through the log the first one wrote.
TEST_F(ImportFixture, TheSameStatementTwiceAddsAndChangesNothing) {
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0);
    const std::string once = everything();
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0);
    // The first 384 bytes of everything() are the three transaction records of the first run.
    EXPECT_EQ(drives.read('B', "TRANSACT.DAT") + drives.read('B', "GENERAL.INF"),
              testing::recordAt(once, 1, 3 * 128) + drives.read('B', "GENERAL.INF"));
    EXPECT_EQ(records(), 3);
    EXPECT_NE(report.find("already imported: 3\n"), std::string::npos) << report;
}

// The line has no line end. Were the first new entry written straight behind it, the two would run
// together into one unreadable line, and the second import would know only two of the three
// transactions.
TEST_F(ImportFixture, ALogLineAKillCutShortDoesNotCostTheNextImportsFirstEntry) {
    drives.write('B', kImportLogFile, "\"CH\",0123456789ABCD");
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0) << report;
    ASSERT_EQ(run(sample("checking.qif"), "CH"), 0) << report;
    EXPECT_EQ(records(), 3);
    EXPECT_NE(report.find("already imported: 3\n"), std::string::npos) << report;
}

// Date, amount and payee are the same, so the two differ only in that there are two of them. Both
// must be stored the first time, and both recognised the second time.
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
    // With a count of 1 the second and third records still lie in the file but no longer belong to
    // the register, so their log entries don't hold.
    drives.write('B', "TRECORD.CNT", testing::counterFile(1));
    std::string general = drives.read('B', "GENERAL.INF");
    std::string checking = testing::recordAt(general, 1, 146);
    // 955.00 is the balance after the first record, in step with the count set above.
    setAccountBalance(checking, 1, 95500, "12/24/26");
    drives.write('B', "GENERAL.INF", checking + general.substr(146));

    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    EXPECT_EQ(records(), 3);
    // The two records are stored again at their old places, byte for byte, rather than added
    // behind the leftovers.
    EXPECT_EQ(drives.read('B', "TRANSACT.DAT"), testing::recordAt(finished, 1, 3 * 128));
    EXPECT_EQ(balance(1), 344250);
    EXPECT_NE(report.find("already imported: 1\n"), std::string::npos) << report;
    // The log holds one line per transaction, as after an import never cut short.
    EXPECT_EQ(drives.read('B', kImportLogFile), finished.substr(3 * 128 + 6 + 15 * 146));
}

// An import cut short leaves log entries that do not hold; the import that takes their
// transactions again puts its entries in their place, whatever records it stores them as.
TEST_F(ImportFixture, TheLogKeepsOneLinePerTransactionAfterAnImportCutShort) {
    struct Case {
        const char* what;
        bool recordAddedMeanwhile;  // the entry program stored a record before the second import
    } cases[] = {{"the same records again", false}, {"a record added in between", true}};
    for (const Case& c : cases) {
        // A new disk for each case, so that the log of one doesn't reach the other.
        ImportDisk f;
        const std::string fresh = f.drives.read('B', "GENERAL.INF");
        ASSERT_EQ(f.run(sample("checking.ofx")), 0);
        const std::string firstLog = f.drives.read('B', kImportLogFile);
        // As after a kill between the log and the records: the log alone is on the disk, with
        // a damaged line and an entry of another account that stay as they are.
        const std::string other = importLogLine({"VI", "00000000000000AA", 'A', 9, 100});
        f.drives.write('B', kImportLogFile, "damaged\r\n" + other + firstLog);
        f.drives.write('B', "TRANSACT.DAT", "");
        f.drives.write('B', "TRECORD.CNT", testing::counterFile(0));
        f.drives.write('B', "GENERAL.INF", fresh);
        if (c.recordAddedMeanwhile) {
            // The record entered by hand takes number 1, so the import stores its own as 2 to 4
            // although the old log entries name 1 to 3. Entries must therefore be replaced by
            // transaction, not by record number.
            f.drives.write('B', "TRANSACT.DAT",
                           fitTransaction(storedRecord("CH", "w", "122126", "HAND", 100, 99900)));
            f.drives.write('B', "TRECORD.CNT", testing::counterFile(1));
        }

        ASSERT_EQ(f.run(sample("checking.ofx")), 0) << c.what << "\n" << f.report;
        EXPECT_NE(f.report.find("added: 3\n"), std::string::npos) << c.what << "\n" << f.report;
        const std::string log = f.drives.read('B', kImportLogFile);
        // The 9 is the length of "damaged" with its line end. Both foreign lines must still stand
        // at the front, unchanged.
        EXPECT_EQ(log.substr(0, 9 + other.size()), "damaged\r\n" + other) << c.what;
        const std::vector<ImportLogEntry> entries = readImportLog(log);
        // Four entries are the one of VI and the three of the statement; the damaged line isn't
        // read as an entry. Entries that were doubled would make seven.
        ASSERT_EQ(entries.size(), 4u) << c.what << "\n" << log;
        const std::string records = f.drives.read('B', "TRANSACT.DAT");
        // Begins at 1 to pass over the VI entry, which points to no record.
        for (std::size_t i = 1; i < entries.size(); ++i)
            EXPECT_TRUE(entryHolds(entries[i], records)) << c.what << "\n" << log;
        // Imported once more, nothing changes.
        ASSERT_EQ(f.run(sample("checking.ofx")), 0);
        EXPECT_EQ(f.drives.read('B', kImportLogFile), log) << c.what;
    }
}

// A cheque entered by hand whose batch a kill left in the journal: its record is on the disk,
// its count and balance are only in the journal.
void leaveJournaledCheque(testing::TempDrives& drives) {
    // The counter on the drive still says 0 and the balance 1000.00, while the journal has a count
    // of 1 and a balance of 990.00. Only a replay makes the cheque part of the register.
    const std::string cheque = storedRecord("CH", "555", "120126", "HAND", 1000, 99000);
    drives.write('B', "TRANSACT.DAT", fitTransaction(cheque));
    RegisterJournal journal;
    journal.records = {{1, cheque}};
    journal.recordCount = 1;
    journal.balances = {{1, 99000, "12/01/26"}};
    drives.write('B', kJournalFile, encodeJournal(journal));
}

// The dry run comes first because it must leave the journal and the files as they are for the real
// import that follows.
TEST_F(ImportFixture, ABatchLeftInTheJournalIsFinishedBeforeTheImportAndADryRunWaitsForIt) {
    leaveJournaledCheque(drives);
    const std::string before = everything();
    EXPECT_EQ(run(sample("checking.ofx"), "", true), 1) << report;
    EXPECT_NE(report.find("TRANSACT.JNL"), std::string::npos) << report;
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(drives.exists('B', kJournalFile));

    ASSERT_EQ(run(sample("checking.ofx")), 0) << report;
    EXPECT_FALSE(drives.exists('B', kJournalFile));
    // The replayed cheque and the three new records. Had the counter been read before the journal
    // was settled, the import would have written its first record over the cheque.
    ASSERT_EQ(records(), 4);
    EXPECT_EQ(transactionField(record(1), kPayeeField).substr(0, 4), "HAND");
    // 945.00 is 990.00 less 45.00: the running balance carries on from the one the journal
    // brought.
    EXPECT_EQ(record(2), expectedRecord("CH", "1001", "120326", "City Water", 4500, 94500));
    EXPECT_EQ(balance(1), 99000 - 4500 + 250000 - 1250);
}

// The import's own writes go through the journal: one stopped after its records and count
// leaves a journal that the next opening of the register finishes.
TEST_F(ImportFixture, AnImportStoppedBeforeItsBalanceIsFinishedFromItsJournal) {
    // A GENERAL.INF its user cannot write (a real fault: a read-only file as a normal user).
    // The statement is copied beside the drives first: that user may not reach the checkout.
    const fs::path copy = statements / "checking.ofx";
    fs::copy_file(sample("checking.ofx"), copy);
    // Runs in a child process, so that the change of user doesn't carry over to the other tests.
    const testing::Child ran = testing::inChild([&] {
        testing::asNormalUser(drives.root());
        const fs::path accounts = drives.directory('B') / "GENERAL.INF";
        // Reading must still work, as the import loads the accounts before it plans. Only the
        // later open for writing the balance is to fail.
        fs::permissions(accounts, fs::perms::owner_read);
        EXPECT_EQ(run(copy), 2) << report;
        EXPECT_NE(report.find("stopped while writing GENERAL.INF"), std::string::npos) << report;
        EXPECT_TRUE(drives.exists('B', kJournalFile));
        // The count already includes the new records while the balance is still the old 1000.00:
        // the very state the journal has to mend.
        EXPECT_EQ(records(), 3);
        EXPECT_EQ(balance(1), 100000);
        // With write access back, settling the journal alone must bring the balance to 3442.50,
        // without a second import.
        fs::permissions(accounts, fs::perms::owner_read | fs::perms::owner_write);
        JournalOutcome outcome = JournalOutcome::None;
        ASSERT_EQ(settleJournalFile(drives.drives(), 'B', 1, outcome), 0);
        EXPECT_EQ(outcome, JournalOutcome::Replayed);
        EXPECT_EQ(balance(1), 344250);
        EXPECT_FALSE(drives.exists('B', kJournalFile));
    });
    // As a user whom file permissions don't bind the write would succeed and there would be
    // nothing to test.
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
    // Each case stops at a different stage: reading an amount, finding the end of the file,
    // looking up the account ID, and a QIF file that names no account. The last is a dry run,
    // which succeeds and still leaves the drive as it was.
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

// A file of the data drive that is a link to a file elsewhere is not written through: the
// import is refused, naming the file and where the link leads, before it writes anything.
TEST_F(ImportFixture, AFileLinkedOutOfTheDataDriveIsRefusedAndNothingWritten) {
    // Covers files that are already on the fresh drive and files the import would create, the log
    // and the journal.
    for (const char* name : {kImportLogFile, "TRANSACT.DAT", "GENERAL.INF", kJournalFile}) {
        ImportDisk f;
        const fs::path outside = f.drives.root() / "elsewhere.dat";
        const fs::path link = f.drives.directory('B') / name;
        // An existing file is moved out and linked back, so the import could read good data
        // through the link. For the others a file with foreign contents is made.
        if (fs::exists(link)) fs::rename(link, outside);
        else std::ofstream(outside, std::ios::binary) << "someone else's file\r\n";
        fs::create_symlink(outside, link);
        std::ifstream in(outside, std::ios::binary);
        // Kept to show afterwards that nothing was written through the link.
        const std::string kept((std::istreambuf_iterator<char>(in)), {});
        const std::string before = f.everything();

        EXPECT_EQ(f.run(sample("checking.ofx")), 1) << name << "\n" << f.report;
        // The report names the resolved path, and canonical gives the same form even if the
        // temporary directory itself lies behind a link.
        EXPECT_EQ(f.report, "refused: " + std::string(name) + " on the data drive is a link to " +
                                fs::canonical(outside).string() +
                                ", outside the drive, and no program writes through such a "
                                "link: put the file itself in its place; nothing was written\n");
        std::ifstream after(outside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), kept) << name;
        EXPECT_EQ(f.everything(), before) << name;
        // The link must still be one, since an import that put a new file in its place would also
        // leave the outside file unchanged.
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        // In the last case the journal is the link itself and so is there; in the others its
        // presence would mean that writing had begun.
        EXPECT_FALSE(f.drives.exists('B', kJournalFile) && std::string(name) != kJournalFile);
    }
}

// A file the import reads whole that is a pipe (or a directory) is refused, not waited on.
TEST_F(ImportFixture, AFileOfTheDriveThatIsNoRegularFileIsRefused) {
    // The two files the import reads as whole text, unlike the record files, which are opened
    // through the drives.
    for (const char* name : {kImportLogFile, "TRCAT.DAT"}) {
        ImportDisk f;
        const fs::path file = f.drives.directory('B') / name;
        // Clears the name for the pipe; for the log there is nothing to remove yet, which is no
        // error.
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        // (The pipe itself is not read here: it would wait for a writer too.)
        auto registerFiles = [&] {
            return f.drives.read('B', "TRANSACT.DAT") + f.drives.read('B', "TRECORD.CNT") +
                   f.drives.read('B', "GENERAL.INF");
        };
        const std::string before = registerFiles();
        // Status 2 and not 1: the drive could not be read, while the statement itself was in
        // order.
        EXPECT_EQ(f.run(sample("checking.ofx")), 2) << name;
        EXPECT_EQ(f.report,
                  "could not read the data drive: a file of the data drive is not a regular file "
                  "(a directory, a pipe or a device); nothing was written\n")
            << name;
        EXPECT_EQ(registerFiles(), before) << name;
    }
}

// What the report quotes of a statement reaches the terminal as printable text: an escape
// sequence cannot clear the screen, a NUL does not cut the message short.
TEST_F(ImportFixture, AStatementsControlBytesAreShownAsEscapes) {
    // The NUL is appended as a character because building a string from a literal stops at the
    // first NUL, which would lose the rest of the text.
    const std::string text = std::string("!Type:Bank\r\nD12/01/26\r\nT12\x1b[2J\x1b]0;owned\x07") +
                             '\0' + "5\r\n^\r\n";
    const std::string before = everything();
    // The file name carries an escape byte as well, since the refusal quotes both the name and the
    // amount.
    EXPECT_EQ(run(statement("esc\x1b[1m.qif", text), "CH"), 1);
    // The length 3 is given so that the NUL is among the characters searched for.
    EXPECT_EQ(report.find_first_of(std::string("\x1b\x07\0", 3)), std::string::npos) << report;
    // The escape byte is shown as \x1b and the bell as \x07. The \05 at the end is the NUL, shown
    // as \0, followed by the digit 5 of the statement.
    EXPECT_NE(report.find("esc\\x1b[1m.qif: line 3: \"12\\x1b[2J\\x1b]0;owned\\x07\\05\" is "
                          "not an amount: an amount is digits with a point or a decimal comma "
                          "before the cents (-1,234.56); nothing was written\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(everything(), before);
}

// A statement of a million transactions too large for a record: the first twenty are told,
// the rest counted; the others of the statement are imported.
TEST_F(ImportFixture, AMillionRefusalsOfOneKindAreToldTwentyAndCounted) {
    std::string text = "!Type:Bank\r\n";
    // Each transaction takes 11 + 13 + 3 = 27 bytes, so the million needs 27 million and fits
    // without the string growing on the way.
    text.reserve(30'000'000);
    for (int i = 0; i < 1'000'000; ++i) text += "D12/01/26\r\nT-123456.00\r\n^\r\n";
    // The refusal of another kind comes after the million, to show that it is told although the
    // first kind used up its lines long before.
    text += "D12/02/26\r\nT-5.00\r\nN123456\r\n^\r\n";  // a cheque number of six digits
    text += "D12/03/26\r\nT-5.00\r\nPBUS\r\n^\r\n";
    ASSERT_EQ(run(statement("million.qif", text), "CH"), 0) << report.substr(0, 2000);
    EXPECT_EQ(records(), 1);
    // The million amounts and the one cheque number.
    std::string expected = "refused: 1000001\n";
    for (int i = 0; i < 20; ++i)
        expected += "  line " + std::to_string(2 + 3 * i) +
                    ": the amount is larger than a record holds (99999.99)\n";
    expected += "  line 3000002: the cheque number 123456 is longer than five digits\n";
    // 1000000 less the 20 told above. The singular "line" is for a remainder of exactly one.
    expected += "  and 999980 more lines: the amount is larger than a record holds (99999.99)\n";
    EXPECT_NE(report.find(expected), std::string::npos) << report;
    EXPECT_LT(report.size(), 3000u) << report.substr(0, 3000);
}

// One place is free below 32767 and the statement brings three records. Not even the one that
// would fit may be stored.
TEST_F(ImportFixture, AStatementThatWouldPassTheRegistersLimitAddsNothing) {
    drives.write('B', "TRANSACT.DAT", std::string(32766 * 128, ' '));
    drives.write('B', "TRECORD.CNT", testing::counterFile(32766));
    const std::string before = everything();
    EXPECT_EQ(run(sample("checking.ofx")), 1);
    EXPECT_NE(report.find("the register would pass 32767 records"), std::string::npos) << report;
    EXPECT_EQ(everything(), before);
}


namespace several {

using testing::ofxBankMessages;
using testing::ofxCardMessages;
using testing::ofxStatement;
using testing::ofxTransaction;
using testing::sgmlOfx;

// The fixture's accounts and a savings account of its own number in slot 2.
struct SeveralFixture : ImportFixture {
    // Savings goes into slot 2, which begins at byte 146, directly behind CH. The replacement has
    // the same length, so the accounts after it keep their places.
    SeveralFixture() {
        std::string general = drives.read('B', "GENERAL.INF");
        std::string savings = testing::accountRecord({"SV", "SAVINGS", 20000}, 2);
        putField(savings, {2, 20}, "98-7654");
        general.replace(146, 146, savings);
        drives.write('B', "GENERAL.INF", general);
    }
};

// The closing balance fits the account: 1000.00 - 80.00 + 10.00 = 930.00.
const std::string kCheckingStatement = ofxStatement(
    false, "12-3456-78",
    ofxTransaction("20261203", "-80.00", "CHEQUE", "<CHECKNUM>1001") +
        ofxTransaction("20261204", "10.00", "REFUND"),
    "930.00");
// 200.00 + 50.00 = 250.00, the closing balance given.
const std::string kSavingsStatement =
    ofxStatement(false, "98-7654", ofxTransaction("20261205", "50.00", "INTEREST"), "250.00");
// A card statement shows debt as negative. The -75.00 is the 50.00 already owed plus the purchase
// of 25.00, and the report turns it into 75.00.
const std::string kCardStatement =
    ofxStatement(true, "4111222233334444", ofxTransaction("20261206", "-25.00", "SHOP"), "-75.00");

// The records of all three statements are numbered through as 1 to 4, while each running balance
// follows its own account.
TEST_F(SeveralFixture, EachStatementOfAFileIsBookedOnItsOwnAccount) {
    const fs::path file = statement(
        "three.ofx", sgmlOfx(ofxBankMessages(kCheckingStatement + kSavingsStatement) +
                             ofxCardMessages(kCardStatement)));
    ASSERT_EQ(run(file), 0) << report;
    ASSERT_EQ(records(), 4);
    EXPECT_EQ(record(1), expectedRecord("CH", "1001", "120326", "CHEQUE", 8000, 92000));
    EXPECT_EQ(record(2), expectedRecord("CH", "d", "120426", "REFUND", 1000, 93000));
    EXPECT_EQ(record(3), expectedRecord("SV", "d", "120526", "INTEREST", 5000, 25000));
    EXPECT_EQ(record(4), expectedRecord("VI", "", "120626", "SHOP", 2500, 7500));
    EXPECT_EQ(balance(1), 93000);
    EXPECT_EQ(balance(2), 25000);
    EXPECT_EQ(balance(6), 7500);
    // The line numbers tell apart the statements of one file. The name of the statement is added
    // to the account line only when the file holds more than one.
    for (const char* line :
         {"account CH (checking), the statement of account number \"12-3456-78\" (line 14)\n"
          "added: 2\n",
          "account SV (checking), the statement of account number \"98-7654\" (line 20)\n"
          "added: 1\n",
          "account VI (charge), the statement of account number \"4111222233334444\" (line 26)\n",
          "statement closing balance: 930.00\nbalance of the cleared records: 930.00 (they agree)",
          "statement closing balance: 250.00\nbalance of the cleared records: 250.00 (they agree)",
          "statement closing balance: 75.00\nbalance of the cleared records: 75.00 (they agree)"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    // A second import of the file adds nothing to any of them.
    const std::string once = everything();
    ASSERT_EQ(run(file), 0) << report;
    EXPECT_EQ(everything(), once);
}

// The first statement by itself could be booked. As the file goes in as one batch, the second
// one's unknown number must keep it out as well.
TEST_F(SeveralFixture, AStatementOfAnUnknownAccountRefusesTheWholeFile) {
    const std::string before = everything();
    const std::string unknown =
        ofxStatement(false, "55-5555", ofxTransaction("20261205", "1.00", "X"));
    ASSERT_EQ(run(statement("two.ofx", sgmlOfx(ofxBankMessages(kCheckingStatement + unknown)))), 1)
        << report;
    EXPECT_EQ(report,
              "refused: no account has the account number \"55-5555\" of the statement (line 20): "
              "give the account that number in the account list, or import one statement with "
              "--account ID; nothing was written\n");
    EXPECT_EQ(everything(), before);
}

TEST_F(SeveralFixture, TheAccountOptionPicksOneStatementOfSeveral) {
    const fs::path file =
        statement("two.ofx", sgmlOfx(ofxBankMessages(kCheckingStatement + kSavingsStatement)));
    const std::string before = everything();
    // VI is an account of the drive, but the file has no statement of it, so the refusal lists
    // those the file does have.
    ASSERT_EQ(run(file, "VI"), 1) << report;
    EXPECT_EQ(report,
              "refused: no statement of the file is of the account VI; it holds the statements of "
              "account number \"12-3456-78\" and account number \"98-7654\"; nothing was "
              "written\n");
    EXPECT_EQ(everything(), before);
    // The statement that isn't picked is neither booked nor an error. It is named in the report,
    // and the one record stored has number 1.
    ASSERT_EQ(run(file, "SV"), 0) << report;
    ASSERT_EQ(records(), 1);
    EXPECT_EQ(record(1), expectedRecord("SV", "d", "120526", "INTEREST", 5000, 25000));
    EXPECT_NE(report.find("left out, not of account SV: the statement of account number "
                          "\"12-3456-78\" (line 14)\n"),
              std::string::npos)
        << report;
}

// The times are near midnight, carry an offset or have no time at all, so a reading that depended
// on the local zone would move some of them to the next or previous day.
TEST_F(SeveralFixture, PostingDatesAndFingerprintsAreTheSameInEveryZone) {
    const fs::path file = statement(
        "zones.ofx",
        sgmlOfx(ofxBankMessages(ofxStatement(
            false, "12-3456-78",
            ofxTransaction("20110331120000.000", "-1.00", "NOON") +
                ofxTransaction("20110308020000", "-2.00", "EARLY") +
                ofxTransaction("20110309235959[-5:EST]", "-3.00", "LATE") +
                ofxTransaction("20110310000001.000[+13:NZDT]", "-4.00", "AUCKLAND") +
                ofxTransaction("20110311", "-5.00", "DAY")))));
    const std::string fresh = everything();
    const std::string general = drives.read('B', "GENERAL.INF");
    std::string first;
    const char* zones[] = {"UTC", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Auckland",
                           "Asia/Kolkata"};
    for (std::size_t z = 0; z < std::size(zones); ++z) {
        const char* zone = zones[z];
        // Copied into a string at once, because the pointer getenv gives may not survive the
        // setenv below.
        const std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
        // Tells an unset variable from an empty one, so that the end of the round can put back the
        // right state.
        const bool had = std::getenv("TZ") != nullptr;
        ::setenv("TZ", zone, 1), ::tzset();
        drives.write('B', "TRANSACT.DAT", "");
        drives.write('B', "TRECORD.CNT", testing::counterFile(0));
        drives.write('B', "GENERAL.INF", general);
        // The log has to go along with the records, so that each zone begins from the same empty
        // state.
        if (drives.exists('B', kImportLogFile)) fs::remove(drives.directory('B') / kImportLogFile);
        ASSERT_EQ(everything(), fresh);
        EXPECT_EQ(run(file), 0) << report;
        const std::string records = drives.read('B', "TRANSACT.DAT");
        // The first zone sets the pattern that the records of the others must equal byte for byte.
        if (first.empty()) first = records;
        EXPECT_EQ(records, first) << zone;
        // EARLY, at two in the morning without an offset, stays on 03/08 in every zone. It comes
        // first because the records are stored in order of date.
        EXPECT_EQ(transactionField(testing::recordAt(records, 1), kDateField), "030811") << zone;
        // The same file again in the next zone adds nothing.
        ::setenv("TZ", zones[(z + 1) % std::size(zones)], 1), ::tzset();
        // Nothing is added only if a transaction gets the same fingerprint in both zones. The
        // modulo pairs the last zone with the first.
        EXPECT_EQ(run(file), 0) << report;
        EXPECT_NE(report.find("added: 0\n"), std::string::npos) << zone << "\n" << report;
        had ? ::setenv("TZ", before.c_str(), 1) : ::unsetenv("TZ"), ::tzset();
    }
    // NOON stands first in the file but has the latest date, 03/31, and so becomes record 5.
    EXPECT_EQ(transactionField(testing::recordAt(first, 5), kDateField), "033111");
}

// The statement lists its newest transaction first, as some banks do. Stored in that order the
// running balances would go backwards in time.
TEST_F(SeveralFixture, TransactionsGoInOldestFirstWithZerosSkippedAndRoundingsCounted) {
    const fs::path file = statement(
        "newest-first.ofx",
        sgmlOfx(ofxBankMessages(ofxStatement(
            false, "12-3456-78",
            ofxTransaction("20261210", "-3.005", "THIRD") +
                ofxTransaction("20261205", "0.00", "NOTHING") +
                ofxTransaction("20261205", "-2.00", "SECOND") +
                ofxTransaction("20261201", "-1.00", "FIRST")))));
    ASSERT_EQ(run(file), 0) << report;
    ASSERT_EQ(records(), 3);
    EXPECT_EQ(record(1), expectedRecord("CH", "w", "120126", "FIRST", 100, 99900));
    EXPECT_EQ(record(2), expectedRecord("CH", "w", "120526", "SECOND", 200, 99700));
    // 3.005 is rounded up to 3.01, so the last balance is 997.00 - 3.01 = 993.99. The transaction
    // of 0.00 leaves no record and no gap in the numbers.
    EXPECT_EQ(record(3), expectedRecord("CH", "w", "121026", "THIRD", 301, 99399));
    for (const char* line : {"skipped, amount 0.00: 1\n", "amounts rounded to cents: 1\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
}

// The three headers name their accounts in three ways: by name in different letter case, by ID,
// and by number with a blank for the dash. The account list between the AutoSwitch lines holds no
// transactions and must not be booked.
TEST_F(SeveralFixture, QifSectionsGoToTheAccountsTheirHeadersName) {
    const std::string text =
        "!Option:AutoSwitch\n!Account\nNFirst Checking\nTBank\n^\n!Clear:AutoSwitch\n"
        "!Account\nNFirst Checking\nTBank\n^\n!Type:Bank\nD12/01/26\nT-5.00\nPBus\n^\n"
        "!Account\nNVI\nTCCard\n^\n!Type:CCard\nD12/02/26\nT-7.00\nPShop\n^\n"
        "!Account\nN98 7654\nTBank\n^\n!Type:Bank\nD12/03/26\nT9.00\nPGift\n^\n"
        "!Type:Memorized\nKC\nT-1.00\nPRent\n^\n";
    ASSERT_EQ(run(statement("all.qif", text)), 0) << report;
    ASSERT_EQ(records(), 3);
    EXPECT_EQ(record(1), expectedRecord("CH", "w", "120126", "Bus", 500, 99500));
    EXPECT_EQ(record(2), expectedRecord("VI", "", "120226", "Shop", 700, 5700));
    EXPECT_EQ(record(3), expectedRecord("SV", "d", "120326", "Gift", 900, 20900));
    // The memorized section has an amount and a payee like any other but is no posting, so it is
    // named and counted instead of booked.
    EXPECT_NE(report.find("sections passed over, of kinds the import does not book: 1 "
                          "(!Type:Memorized)\n"),
              std::string::npos)
        << report;

    const std::string before = everything();
    const std::string unknown = "!Account\nNBrokerage cash\nTBank\n^\n!Type:Bank\nD12/04/26\n"
                                "T1.00\n^\n!Type:Bank\nD12/05/26\nT2.00\n^\n";
    // The option picks CH, yet the first section names an account the drive doesn't have. That
    // must be refused rather than booked on CH.
    ASSERT_EQ(run(statement("unknown.qif", unknown), "CH"), 1) << report;
    EXPECT_NE(report.find("no account has the ID, number or name \"Brokerage cash\" of the "
                          "section (line 5)"),
              std::string::npos)
        << report;
    EXPECT_EQ(everything(), before);
}

TEST(ImportArguments, TheDateOrderIsDayOrMonthFirst) {
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
        DateOrder order;
    };
    // Month first is the default, so the case without the option expects the same order as the one
    // with mdy. A value that is no known order and a value left out give different messages.
    const Case cases[] = {
        {{"a.qif"}, "", DateOrder::MonthFirst},
        {{"a.qif", "--date-order", "dmy"}, "", DateOrder::DayFirst},
        {{"a.qif", "--date-order", "mdy"}, "", DateOrder::MonthFirst},
        {{"a.qif", "--date-order", "ymd"},
         "--date-order is dmy (day first) or mdy (month first), not ymd",
         DateOrder::MonthFirst},
        {{"a.qif", "--date-order"},
         "--date-order needs a value (dmy or mdy)",
         DateOrder::MonthFirst},
    };
    for (const Case& c : cases) {
        ImportOptions options;
        EXPECT_EQ(parseImportArguments(c.arguments, options), c.problem);
        // After a problem the options are not to be used, so the order is compared only where
        // parsing succeeded.
        if (c.problem.empty()) {
            EXPECT_EQ(options.dateOrder, c.order);
        }
    }
}

// 01/11/2026 reads either way. Day first it is the first of November, stored as 110126; the
// default order would make it the eleventh of January.
TEST_F(ImportFixture, DayFirstQifDatesFollowTheOption) {
    const std::string ambiguous = "!Type:Bank\nD01/11/2026\nT-1.00\nPBus\n^\n";
    // Built here by hand because run() leaves the date order at its default.
    ImportOptions options;
    options.file = statement("ambiguous.qif", ambiguous);
    options.account = "CH";
    options.dateOrder = DateOrder::DayFirst;
    ASSERT_EQ(runImport(options, drives.drives(), 'B', "12/24/26", report), 0) << report;
    EXPECT_EQ(transactionField(record(1), kDateField), "110126");
}

}  // namespace several

}  // namespace
}  // namespace homefin
