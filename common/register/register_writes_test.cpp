/*
 * Runs the shared pending writes of the register against real files on the fixture's drive B and
 * reads those files back. Cheques are added to a batch of five, while the account table and the
 * record count change in memory at once. The tests then compare memory with disk: before the batch
 * is full, after it is written, and when the disk has no room for it.
 */
#include "common/register/register_writes.h"

#include <gtest/gtest.h>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::accountFile;
using testing::counterFile;
using testing::ProgramFixture;
using testing::recordAt;
using testing::storedRecord;

// The setup keeps pointers to `recordCount` and `accounts`, so a `PendingWrites` built from it
// must not outlive the fixture. Each test makes its own as a local.
struct RegisterWritesTest : ::testing::Test {
    ProgramFixture fixture;
    AccountTable accounts;
    int recordCount = 0;

    void SetUp() override {
        fixture.context.state.displayDate = "07/04/26";
        fixture.drives.write(
            'B', "GENERAL.INF",
            accountFile({{1, {"01", "CHECKING", 100000}}, {6, {"06", "VISA", 20000}}}));
        // An empty register and a count of 0 agree, so the first cheque becomes record 1.
        fixture.drives.write('B', "TRANSACT.DAT", "");
        fixture.drives.write('B', "TRECORD.CNT", counterFile(0));
        accounts = loadAccountTable(fixture.context, 3);
    }
    // Stop instead of the struct's default Retry, so that a full disk comes back as a result the
    // test can check.
    PendingWriteSetup setup(DiskFullHandling diskFull = DiskFullHandling::Stop) {
        return registerPendingWrites({.transactionChannel = 1,
                                      .capacity = 5,
                                      .diskFull = diskFull,
                                      .recordCount = &recordCount,
                                      .counterChannel = 2,
                                      .accounts = &accounts,
                                      .accountChannel = 3});
    }
    // One cheque of 10.00 on slot 1, as an entry program stores it.
    FlushResult storeCheque(PendingWrites& pending) {
        const std::int64_t balance = accounts.balance(1) - 1000;
        pending.add(storedRecord("01", "0001", "070426", "PAYEE", 1000, balance), ++recordCount);
        // Set before the flush: the steps after the batch read the table and the count as they
        // stand then, and must find this cheque in them.
        accounts.setBalance(1, balance);
        return pending.flushIfFull(fixture.context);
    }
    std::int64_t storedBalance(int slot) {
        return accountBalance(recordAt(fixture.drives.read('B', "GENERAL.INF"), slot, 146), slot);
    }
};

TEST_F(RegisterWritesTest, EachBatchOnDiskBringsTheBalancesItChanged) {
    PendingWrites pending(setup());
    pending.openFile(fixture.context);
    const std::string visaBefore = recordAt(fixture.drives.read('B', "GENERAL.INF"), 6, 146);
    // Written is also the answer while the batch is not yet full and nothing has gone to the disk.
    for (int n = 1; n <= 4; ++n) ASSERT_EQ(storeCheque(pending), FlushResult::Written);
    // Nothing of the batch is on the disk yet, and the stored balance is the old one.
    EXPECT_EQ(storedBalance(1), 100000);

    ASSERT_EQ(storeCheque(pending), FlushResult::Written);
    EXPECT_EQ(fixture.drives.read('B', "TRANSACT.DAT").size(), 5u * 128);
    EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 5);
    // Five cheques of 1000 off 100000.
    EXPECT_EQ(storedBalance(1), 95000);
    EXPECT_EQ(lastChangeDate(recordAt(fixture.drives.read('B', "GENERAL.INF"), 1, 146), 1),
              "07/04/26");
    // An account the batch did not touch keeps every byte.
    EXPECT_EQ(recordAt(fixture.drives.read('B', "GENERAL.INF"), 6, 146), visaBefore);
    // The mark is cleared once the balance is stored, so a later batch writes the slot only if it
    // changes again.
    EXPECT_FALSE(accounts.slot(1).changed);

    // The next cheque waits in the buffer: its balance is not on the disk before its record.
    ASSERT_EQ(storeCheque(pending), FlushResult::Written);
    EXPECT_EQ(storedBalance(1), 95000);
    // An explicit flush writes a batch that is not full, here the sixth cheque alone.
    ASSERT_EQ(pending.flush(fixture.context), FlushResult::Written);
    EXPECT_EQ(storedBalance(1), 94000);
}

TEST_F(RegisterWritesTest, ABatchThatFindsTheDiskFullLeavesTheBalancesAsTheRecords) {
    PendingWrites pending(setup());
    pending.openFile(fixture.context);
    // Set after the file is open. Room for 384 bytes is less than the 640 that five records take,
    // so the batch cannot be completed.
    fixture.drives.drives().setFaults('B', testing::fullAfterBytes(3 * 128));
    fixture.console.type("{Enter}");  // the error box
    for (int n = 1; n <= 4; ++n) storeCheque(pending);
    EXPECT_EQ(storeCheque(pending), FlushResult::DiskFull);
    // In memory the count is 5 and the balance 95000 by now; the disk keeps the old pair, which
    // matches a register without the batch.
    EXPECT_EQ(decodeCounters(fixture.drives.read('B', "TRECORD.CNT")).records, 0);
    EXPECT_EQ(storedBalance(1), 100000);
}

}  // namespace
}  // namespace homefin
