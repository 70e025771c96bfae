#include "common/register/register_journal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/register/register_writes.h"
#include "formats/account_file.h"
#include "formats/counters.h"
#include "platform/error_numbers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"
#include "tests/support/real_faults.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/screen_assertions.h"

namespace homefin {
namespace {

using testing::accountFile;
using testing::counterFile;
using testing::joinRecords;
using testing::recordAt;
using testing::storedRecord;

constexpr std::int64_t kOpening = 100000;

std::string cheque(int n) {
    return fitTransaction(storedRecord("01", std::to_string(1000 + n), "070426",
                                       "PAYEE " + std::to_string(n), 1000, kOpening - 1000 * n));
}

// A register of two cheques and the journal of the batch that adds cheques 3 and 4.
struct JournalTest : ::testing::Test {
    testing::BasicProgramFixture<testing::BeforeKeyConsole> fixture;

    void SetUp() override {
        fixture.drives.write(
            'B', "GENERAL.INF",
            accountFile({{1, {"01", "CHECKING", kOpening - 2000}}, {6, {"06", "VISA", 20000}}}));
        fixture.drives.write('B', "TRANSACT.DAT", joinRecords({cheque(1), cheque(2)}));
        fixture.drives.write('B', "TRECORD.CNT", counterFile(2, 7, 1));
    }
    static RegisterJournal batch() {
        RegisterJournal journal;
        journal.records = {{3, cheque(3)}, {4, cheque(4)}};
        journal.recordCount = 4;
        journal.balances = {{1, kOpening - 4000, "07/04/26"}};
        return journal;
    }
    // The three files of the register.
    std::string disk() {
        return fixture.drives.read('B', "TRANSACT.DAT") + "|" +
               fixture.drives.read('B', "TRECORD.CNT") + "|" +
               fixture.drives.read('B', "GENERAL.INF");
    }
    JournalOutcome settle() {
        JournalOutcome outcome = JournalOutcome::None;
        EXPECT_EQ(settleJournalFile(fixture.drives.drives(), 'B', 2, outcome), 0);
        EXPECT_FALSE(fixture.drives.exists('B', kJournalFile));
        return outcome;
    }
    std::string messageAndHelp() { return testing::messageAndHelp(fixture.console); }
    std::int64_t storedBalance(int slot) {
        return accountBalance(recordAt(fixture.drives.read('B', "GENERAL.INF"), slot, 146), slot);
    }
};

// A start with no journal has nothing to replay, but takes away what a kill left of a batch
// that never got its journal, in whatever spelling; a disk holding only its own files is left
// as it is.
TEST_F(JournalTest, AStartWithoutAJournalTakesAwayWhatABatchLeftBehindItsBack) {
    const std::string before = disk();
    const std::filesystem::path b = fixture.drives.directory('B');
    for (const char* left : {"", "transact.new", "TRANSACT.NEW", ".TRANSACT.NEW.a1B2c3",
                             ".transact.jnl.x9y8z7"}) {
        SCOPED_TRACE(left);
        if (*left != 0) fixture.drives.write('B', left, "x");  // "": nothing was left
        EXPECT_EQ(settle(), JournalOutcome::None);
        EXPECT_EQ(disk(), before);
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(b))
            entries.push_back(entry.path().filename());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{"GENERAL.INF", "TRANSACT.DAT", "TRECORD.CNT"}));
    }
}

// However much of the batch reached the disk before the kill, the replay leaves the same disk:
// all of it.
TEST_F(JournalTest, AWholeJournalFinishesItsBatchFromAnyPointItStoppedAt) {
    struct Point {
        const char* what;
        std::function<void(testing::TempDrives&)> partly;
    };
    const Point points[] = {
        {"nothing of the batch written", [](testing::TempDrives&) {}},
        {"one record of two",
         [](testing::TempDrives& d) {
             d.write('B', "TRANSACT.DAT", joinRecords({cheque(1), cheque(2), cheque(3)}));
         }},
        {"half a record (cut back by no one)",
         [](testing::TempDrives& d) {
             d.write('B', "TRANSACT.DAT",
                     joinRecords({cheque(1), cheque(2), cheque(3)}) + cheque(4).substr(0, 50));
         }},
        {"the records and the count",
         [](testing::TempDrives& d) {
             d.write('B', "TRANSACT.DAT",
                     joinRecords({cheque(1), cheque(2), cheque(3), cheque(4)}));
             d.write('B', "TRECORD.CNT", counterFile(4, 7, 1));
         }},
    };
    std::string expected;
    for (const Point& point : points) {
        SCOPED_TRACE(point.what);
        SetUp();
        point.partly(fixture.drives);
        ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, batch()), 0);
        EXPECT_EQ(settle(), JournalOutcome::Replayed);
        EXPECT_EQ(fixture.drives.read('B', "TRANSACT.DAT"),
                  joinRecords({cheque(1), cheque(2), cheque(3), cheque(4)}));
        const RecordCounters counters = decodeCounters(fixture.drives.read('B', "TRECORD.CNT"));
        EXPECT_EQ(counters.records, 4);
        EXPECT_EQ(counters.spare, 7);  // the fields the batch does not own stay
        EXPECT_EQ(counters.lastSearch, 1);
        EXPECT_EQ(storedBalance(1), kOpening - 4000);
        EXPECT_EQ(lastChangeDate(recordAt(fixture.drives.read('B', "GENERAL.INF"), 1, 146), 1),
                  "07/04/26");
        EXPECT_EQ(storedBalance(6), 20000);
        if (expected.empty()) expected = disk();
        EXPECT_EQ(disk(), expected);
        // Settled once, there is nothing left to do.
        EXPECT_EQ(settle(), JournalOutcome::None);
    }
}

TEST_F(JournalTest, AJournalCutShortOrDamagedIsDroppedAndNothingOfItApplied) {
    const std::string whole = encodeJournal(batch());
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 0x20;
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"cut in the header", whole.substr(0, 10)},
        {"cut after the header", whole.substr(0, 22)},
        {"cut in the first record", whole.substr(0, 100)},
        {"cut before its last byte", whole.substr(0, whole.size() - 1)},
        {"a checksum that disagrees", flipped},
    };
    const std::string before = disk();
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        fixture.drives.write('B', kJournalFile, bytes);
        EXPECT_EQ(settle(), JournalOutcome::Dropped);
        EXPECT_EQ(disk(), before);
    }
}

// A journal that names records past the end of TRANSACT.DAT (another register was put in this
// one's place) is not written into the gap; and a count beyond the records is held to them.
TEST_F(JournalTest, AJournalIsHeldToTheRecordsTheRegisterReallyHolds) {
    fixture.drives.write('B', "TRANSACT.DAT", joinRecords({cheque(1)}));
    const std::string before = disk();
    ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, batch()), 0);
    EXPECT_EQ(settle(), JournalOutcome::NotThisRegister);
    EXPECT_EQ(disk(), before);

    SetUp();
    RegisterJournal tooMany = batch();
    tooMany.recordCount = 9;
    ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, tooMany), 0);
    EXPECT_EQ(settle(), JournalOutcome::Replayed);
    EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 4);
}

const std::string kUnfinishedBatch =
    "UNFINISHED BATCH ON WRITE-PROTECTED DISK B: UNPROTECT IT, PRESS THE ENTER KEY";

// A program that only reads writes nothing on a disk it cannot write: it says that a batch
// waits, reads on without it after Esc, and tries again after Enter. One that writes is told
// the same at its opening, and the journal waits for a disk that can be written.
TEST_F(JournalTest, OnAWriteProtectedDiskReadersAndWritersAreToldOfTheWaitingBatch) {
    ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, batch()), 0);
    const std::string before = disk();
    fixture.drives.drives().setFaults('B', testing::writeProtected());
    std::vector<std::string> said;
    for (int key = 0; key < 2; ++key)
        fixture.console.beforeKey[key] = [&] { said.push_back(messageAndHelp()); };
    fixture.console.beforeKey[2] = [&] { fixture.drives.drives().clearFaults('B'); };
    fixture.console.type("{Esc}{Esc}{Enter}");

    RecordCounters counters;
    EXPECT_TRUE(checkTransactionDisk(fixture.context, 2, counters, RegisterUse::Read));
    EXPECT_EQ(counters.records, 2);  // the register as the disk holds it
    EXPECT_EQ(fixture.context.state.errorFlag, 0);
    EXPECT_FALSE(openTransactionDisk(fixture.context, 2, counters, RegisterUse::Write));
    EXPECT_EQ(said, (std::vector<std::string>{
                        kUnfinishedBatch + "|<Enter> TRY AGAIN  <Esc> SHOW THE REGISTER WITHOUT IT",
                        kUnfinishedBatch + "|<Esc> MENU"}));
    EXPECT_EQ(disk(), before);
    EXPECT_TRUE(fixture.drives.exists('B', kJournalFile));

    // Enter once the disk can be written: the batch is finished and read.
    fixture.drives.drives().setFaults('B', testing::writeProtected());
    EXPECT_TRUE(checkTransactionDisk(fixture.context, 2, counters, RegisterUse::Read));
    EXPECT_EQ(counters.records, 4);
    EXPECT_FALSE(fixture.drives.exists('B', kJournalFile));
}

// The same on a real fault: the data drive's directory and files read-only for a user they bind.
TEST_F(JournalTest, OnAReadOnlyDriveAReaderWritesNothingAndReadsTheRegisterAsItIs) {
    ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, batch()), 0);
    const std::string before = disk();
    const std::string journal = fixture.drives.read('B', kJournalFile);
    const testing::Child ran = testing::inChild([&] {
        testing::asNormalUser(fixture.drives.root());
        testing::makeReadOnly(fixture.drives.directory('B'));
        std::vector<std::string> said;
        for (int key = 0; key < 2; ++key)
            fixture.console.beforeKey[key] = [&] { said.push_back(messageAndHelp()); };
        fixture.console.type("{Esc}{Esc}");
        RecordCounters counters;
        EXPECT_TRUE(checkTransactionDisk(fixture.context, 2, counters, RegisterUse::Read));
        EXPECT_EQ(counters.records, 2);
        EXPECT_FALSE(openTransactionDisk(fixture.context, 2, counters, RegisterUse::Write));
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0].substr(0, said[0].find('|')), kUnfinishedBatch);
        EXPECT_EQ(said[1], kUnfinishedBatch + "|<Esc> MENU");
        EXPECT_EQ(disk(), before);
        EXPECT_EQ(fixture.drives.read('B', kJournalFile), journal);
        std::filesystem::permissions(fixture.drives.directory('B'),
                                     std::filesystem::perms::owner_all);
    });
    if (ran == testing::Child::Skipped) GTEST_SKIP() << "no user the permissions bind";
}

// --- a register replaced whole, with its balances (the balance forward) -----------------------

// The register of JournalTest with new balance fields, and the balance of account 01 that goes
// with them; the date of the last change stays.
struct ReplacementTest : JournalTest {
    std::string oldDisk;
    std::string newRegister;
    const std::vector<JournalBalance> balances{{1, 12345, ""}};

    void SetUp() override {
        JournalTest::SetUp();
        oldDisk = disk();
        std::string first = cheque(1), second = cheque(2);
        setTransactionField(first, kBalanceField, "     1111");
        setTransactionField(second, kBalanceField, "    12345");
        newRegister = joinRecords({first, second});
    }
    RegisterJournal journal() const {
        RegisterJournal made;
        made.balances = balances;
        made.replacement =
            JournalReplacement{static_cast<std::int64_t>(newRegister.size()), crc32(newRegister)};
        return made;
    }
    bool leftovers() {
        return fixture.drives.exists('B', kJournalFile) ||
               fixture.drives.exists('B', kStagedRegisterFile);
    }
};

// The batch itself, and every state a kill can leave in it, end on the new register with its
// balance; before the journal is whole, on the old disk untouched.
TEST_F(ReplacementTest, TheNewRegisterAndItsBalancesArriveTogetherFromAnyPointItStopped) {
    const std::string dateBefore =
        lastChangeDate(recordAt(fixture.drives.read('B', "GENERAL.INF"), 1, 146), 1);
    ASSERT_EQ(replaceRegisterFile(fixture.drives.drives(), 'B', 2, &newRegister, balances), 0);
    EXPECT_FALSE(leftovers());
    EXPECT_EQ(fixture.drives.read('B', "TRANSACT.DAT"), newRegister);
    EXPECT_EQ(storedBalance(1), 12345);
    EXPECT_EQ(lastChangeDate(recordAt(fixture.drives.read('B', "GENERAL.INF"), 1, 146), 1),
              dateBefore);
    EXPECT_EQ(storedBalance(6), 20000);
    const std::string newDisk = disk();

    struct Point {
        const char* what;
        bool staged, journal, inPlace, balanceWritten;
        JournalOutcome outcome;
        bool ending;  // true: the new disk; false: the old one
    };
    const Point points[] = {
        {"the new register staged, no journal yet", true, false, false, false, JournalOutcome::None,
         false},
        {"staged and journaled", true, true, false, false, JournalOutcome::Replayed, true},
        {"in place, the balance not written", false, true, true, false, JournalOutcome::Replayed,
         true},
        {"in place and the balance written", false, true, true, true, JournalOutcome::Replayed,
         true},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.what);
        SetUp();
        if (point.staged) fixture.drives.write('B', kStagedRegisterFile, newRegister);
        if (point.journal) {
            ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, journal()), 0);
        }
        if (point.inPlace) fixture.drives.write('B', "TRANSACT.DAT", newRegister);
        if (point.balanceWritten) {
            std::string accounts = fixture.drives.read('B', "GENERAL.INF");
            accounts.replace(136, 10, "    123.45");
            fixture.drives.write('B', "GENERAL.INF", accounts);
        }
        EXPECT_EQ(settle(), point.outcome);
        EXPECT_FALSE(leftovers());
        EXPECT_EQ(disk(), point.ending ? newDisk : oldDisk);
    }
}

// The balances are written only over the register the journal names: a staged file that is
// not it, or a register put in place by hand, leaves both files as they are.
TEST_F(ReplacementTest, TheBalancesGoOnlyWithTheRegisterTheJournalNames) {
    std::string damaged = newRegister;
    damaged[200] ^= 0x01;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a staged register that is not the one journaled",
         [&] { fixture.drives.write('B', kStagedRegisterFile, damaged); }},
        {"a staged register cut short",
         [&] { fixture.drives.write('B', kStagedRegisterFile, newRegister.substr(0, 200)); }},
        {"none staged and another register in place", [] {}},
    };
    for (const auto& [what, lay] : cases) {
        SCOPED_TRACE(what);
        SetUp();
        lay();
        ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, journal()), 0);
        EXPECT_EQ(settle(), JournalOutcome::NotThisRegister);
        EXPECT_FALSE(leftovers());
        EXPECT_EQ(disk(), oldDisk);
    }
}

// Real faults for a user the permissions bind. A register its owner made read-only is not
// replaced: nothing of the batch is left behind. A read-only GENERAL.INF stops the batch after
// the new register took its place: the journal waits, and the next settling finishes it.
TEST_F(ReplacementTest, AFailedReplacementLeavesTheOldDiskOrAJournalThatFinishesIt) {
    namespace fs = std::filesystem;
    const fs::path drive = fixture.drives.directory('B');
    const testing::Child ran = testing::inChild([&] {
        testing::asNormalUser(fixture.drives.root());
        fs::permissions(drive / "TRANSACT.DAT", fs::perms::owner_read);
        EXPECT_EQ(replaceRegisterFile(fixture.drives.drives(), 'B', 2, &newRegister, balances),
                  error::PermissionDenied);
        EXPECT_FALSE(leftovers());
        EXPECT_EQ(disk(), oldDisk);
        fs::permissions(drive / "TRANSACT.DAT", fs::perms::owner_read | fs::perms::owner_write);

        fs::permissions(drive / "GENERAL.INF", fs::perms::owner_read);
        EXPECT_EQ(replaceRegisterFile(fixture.drives.drives(), 'B', 2, &newRegister, balances),
                  error::PermissionDenied);
        EXPECT_TRUE(fixture.drives.exists('B', kJournalFile));
        EXPECT_EQ(fixture.drives.read('B', "TRANSACT.DAT"), newRegister);
        EXPECT_EQ(storedBalance(1), kOpening - 2000);
        fs::permissions(drive / "GENERAL.INF", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(settle(), JournalOutcome::Replayed);
        EXPECT_EQ(storedBalance(1), 12345);
        EXPECT_FALSE(leftovers());
    });
    if (ran == testing::Child::Skipped) GTEST_SKIP() << "no user the permissions bind";
}

// Balances alone (the register unchanged) go through the journal too, the date kept.
TEST_F(ReplacementTest, BalancesAloneKeepTheDateOfTheLastChange) {
    const std::string dateBefore =
        lastChangeDate(recordAt(fixture.drives.read('B', "GENERAL.INF"), 1, 146), 1);
    ASSERT_EQ(replaceRegisterFile(fixture.drives.drives(), 'B', 2, nullptr, balances), 0);
    EXPECT_FALSE(leftovers());
    EXPECT_EQ(storedBalance(1), 12345);
    EXPECT_EQ(lastChangeDate(recordAt(fixture.drives.read('B', "GENERAL.INF"), 1, 146), 1),
              dateBefore);
    EXPECT_EQ(fixture.drives.read('B', "TRANSACT.DAT"), joinRecords({cheque(1), cheque(2)}));
}

// --- the journal around the batches of the programs that write the register -------------------

struct JournaledBatchTest : JournalTest {
    AccountTable accounts;
    int recordCount = 2;

    void SetUp() override {
        JournalTest::SetUp();
        recordCount = 2;
        fixture.context.state.displayDate = "07/04/26";
        accounts = loadAccountTable(fixture.context, 3);
    }
    PendingWriteSetup setup() {
        return registerPendingWrites({.transactionChannel = 1,
                                      .capacity = 2,
                                      .diskFull = DiskFullHandling::Stop,
                                      .recordCount = &recordCount,
                                      .counterChannel = 2,
                                      .accounts = &accounts,
                                      .accountChannel = 3});
    }
    void storeCheque(PendingWrites& pending, int n) {
        pending.add(cheque(n), ++recordCount);
        accounts.setBalance(1, kOpening - 1000 * n);
    }
};

// The journal a batch writes holds what its steps then write: replayed on a disk that has
// none of the batch, it gives the disk the batch itself gives.
TEST_F(JournaledBatchTest, TheJournalOfABatchHoldsEverythingTheBatchWrites) {
    PendingWrites pending(setup());
    pending.openFile(fixture.context);
    storeCheque(pending, 3);
    storeCheque(pending, 4);
    const RegisterJournal journal =
        batchJournal(fixture.context, pending.entries(), &recordCount, &accounts);
    ASSERT_EQ(pending.flush(fixture.context), FlushResult::Written);
    EXPECT_FALSE(fixture.drives.exists('B', kJournalFile));
    const std::string flushed = disk();

    SetUp();
    ASSERT_EQ(writeJournalFile(fixture.drives.drives(), 'B', 2, journal), 0);
    EXPECT_EQ(settle(), JournalOutcome::Replayed);
    EXPECT_EQ(disk(), flushed);
}

// A real full disk (a file-size limit) while the journal is written: nothing of the batch is
// applied, no journal is left, and the entry program gets its disk-full answer. With room
// again the same batch goes to the disk whole.
TEST_F(JournaledBatchTest, ADiskTooFullForTheJournalStoresNothingOfTheBatch) {
    const std::string before = disk();
    const pid_t child = fork();
    if (child == 0) try {
            PendingWrites pending(setup());
            pending.openFile(fixture.context);
            storeCheque(pending, 3);
            storeCheque(pending, 4);
            const std::size_t journalSize =
                encodeJournal(
                    batchJournal(fixture.context, pending.entries(), &recordCount, &accounts))
                    .size();
            testing::FileSizeLimit limit(journalSize - 1);
            fixture.console.type("{Enter}");  // the error box
            const FlushResult full = pending.flush(fixture.context);
            if (full != FlushResult::DiskFull || fixture.drives.exists('B', kJournalFile) ||
                disk() != before || pending.entries().size() != 2)
                _exit(1);
            limit.lift();
            if (pending.flush(fixture.context) != FlushResult::Written) _exit(2);
            _exit(0);
        } catch (...) {
            _exit(3);
        }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the full disk stored something; 2: no retry; 3: an exception";
    EXPECT_EQ(fixture.drives.read('B', "TRANSACT.DAT"),
              joinRecords({cheque(1), cheque(2), cheque(3), cheque(4)}));
    EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 4);
    EXPECT_EQ(storedBalance(1), kOpening - 4000);
    EXPECT_FALSE(fixture.drives.exists('B', kJournalFile));
}

// A full disk once the journal is whole: a batch that shows nothing yet (its records beyond
// the count) is given up with its journal; one that rewrote a record in place keeps its
// journal, and the next opening finishes it.
TEST_F(JournaledBatchTest, AFullDiskAfterTheJournalGivesUpOnlyABatchNothingOfWhichShows) {
    {
        PendingWrites pending(setup());
        pending.openFile(fixture.context);
        storeCheque(pending, 3);
        storeCheque(pending, 4);
        const std::size_t journal =
            encodeJournal(batchJournal(fixture.context, pending.entries(), &recordCount, &accounts))
                .size();
        // Room for the journal and one record more.
        fixture.drives.drives().setFaults('B', testing::fullAfterBytes(journal + 128));
        fixture.console.type("{Enter}");
        EXPECT_EQ(pending.flush(fixture.context), FlushResult::DiskFull);
        EXPECT_FALSE(fixture.drives.exists('B', kJournalFile));
        EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 2);
        EXPECT_EQ(storedBalance(1), kOpening - 2000);
        fixture.drives.drives().clearFaults('B');
    }
    SetUp();
    {
        PendingWrites pending(setup());
        pending.openFile(fixture.context);
        std::string corrected = cheque(2);
        setTransactionField(corrected, kPayeeField, "CORRECTED");
        pending.add(corrected, 2);  // in place: it shows as soon as it is written
        storeCheque(pending, 3);
        const std::size_t journal =
            encodeJournal(batchJournal(fixture.context, pending.entries(), &recordCount, &accounts))
                .size();
        fixture.drives.drives().setFaults('B', testing::fullAfterBytes(journal + 128));
        fixture.console.type("{Enter}");
        EXPECT_EQ(pending.flush(fixture.context), FlushResult::DiskFull);
        EXPECT_TRUE(fixture.drives.exists('B', kJournalFile));
        fixture.drives.drives().clearFaults('B');
        disk::closeAll(fixture.context);
        RecordCounters counters;
        EXPECT_TRUE(checkTransactionDisk(fixture.context, 2, counters, RegisterUse::Write));
        EXPECT_EQ(counters.records, 3);
        EXPECT_EQ(recordAt(fixture.drives.read('B', "TRANSACT.DAT"), 2), corrected);
        EXPECT_EQ(storedBalance(1), kOpening - 3000);
    }
}

}  // namespace
}  // namespace homefin
