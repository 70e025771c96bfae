/*
 * Runs the write buffer against real file contents on a test drive and checks when data reaches
 * the file, in which order, and what happens after a failure. The after-batch step of the fixture
 * copies the file at the moment it runs, which shows whether the whole batch was there before it
 * was made visible. Faults are switched on after openFile, so they strike during a batch and not
 * during the first opening.
 */
#include "common/disk/pending_writes.h"

#include <gtest/gtest.h>

#include "common/context/default_block.h"
#include "common/disk/disk_access.h"
#include "platform/error_numbers.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::HookedConsole;
using testing::recordAt;
using testing::TempDrives;

// The length equals the record length in the setups, so file sizes and offsets are multiples of
// 128.
std::string record(char c) {
    return std::string(128, c);
}

struct PendingWritesTest : ::testing::Test {
    HookedConsole console;
    TempDrives drives;
    Settings settings = defaultSettings(drives.root());
    HandoverBlock block = defaultBlock(settings);
    ProgramContext context{ProgramId::Regauto, console, drives.drives(), block, settings};
    std::vector<std::pair<int, std::string>> batches;  // highest number, file at that moment

    // The step stores its snapshots in the fixture through this, so a buffer built from the setup
    // must not outlive the fixture.
    PendingWriteSetup setup(DiskFullHandling diskFull = DiskFullHandling::Retry) {
        return PendingWriteSetup{
            "AUTOTR.DAT", 1, 128, 5, diskFull, {[this](ProgramContext&, int highest) {
                batches.push_back({highest, drives.read('B', "AUTOTR.DAT")});
                return true;
            }},
            {}};
    }
};

TEST_F(PendingWritesTest, WritesAFullBatchInOrderBeforeMakingItVisible) {
    PendingWrites pending(setup());
    pending.openFile(context);
    for (char c : std::string("abcd"))
        EXPECT_EQ(pending.addAndFlushIfFull(context, record(c), c - 'a' + 1), FlushResult::Written);
    // Four entries stay below the capacity of 5, so nothing has been written yet.
    EXPECT_EQ(drives.read('B', "AUTOTR.DAT"), "");
    EXPECT_TRUE(batches.empty());

    pending.addAndFlushIfFull(context, record('e'), 5);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].first, 5);
    // Every record of the batch was on the disk when the batch was made visible.
    EXPECT_EQ(batches[0].second,
              record('a') + record('b') + record('c') + record('d') + record('e'));
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(drives.drives().isOpen(1));  // open again for the reads between batches
}

TEST_F(PendingWritesTest, LaterEntriesOfTheSameRecordWin) {
    PendingWrites pending(setup());
    pending.openFile(context);
    // Record 2 is queued twice and record 1 last. Writing in the order of adding makes y replace
    // x, and the file still ends up as z, y.
    pending.add(record('x'), 2);
    pending.add(record('y'), 2);
    pending.add(record('z'), 1);
    EXPECT_EQ(pending.flush(context), FlushResult::Written);
    EXPECT_EQ(drives.read('B', "AUTOTR.DAT"), record('z') + record('y'));
    EXPECT_EQ(batches.back().first, 2);
    EXPECT_EQ(pending.flush(context), FlushResult::Written);  // empty: nothing happens
    EXPECT_EQ(batches.size(), 1u);
}

TEST_F(PendingWritesTest, AFailureInTheMiddleRewritesTheWholeBatchOnce) {
    // Two records fit, the third finds the disk full; the user makes room and presses a key
    // at the data-disk prompt.
    PendingWrites pending(setup());
    pending.openFile(context);
    // Old contents in the first three records show that the batch overwrites by record number.
    drives.write('B', "AUTOTR.DAT", record('-') + record('-') + record('-'));
    // 256 bytes are two records of 128, so the third write fails.
    drives.drives().setFaults('B', testing::fullAfterBytes(256));
    console.type("{Enter}x");  // the error box, then the prompt
    // Room is made only at the second key. The first one closes the error box, and the second
    // answers the data-disk prompt, after which the batch starts again from record 1.
    console.onKey = [&](const std::string& keyText) {
        if (keyText == "x") drives.drives().clearFaults('B');
    };
    for (int number = 1; number <= 5; ++number)
        pending.addAndFlushIfFull(context, record(static_cast<char>('0' + number)), number);

    EXPECT_EQ(console.keysLeft(), 0u);
    const std::string file = drives.read('B', "AUTOTR.DAT");
    // 640 bytes: the two records written before the failure were written again in place, not
    // appended.
    ASSERT_EQ(file.size(), 5u * 128);
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(recordAt(file, number), record(static_cast<char>('0' + number)));
    ASSERT_EQ(batches.size(), 1u);  // made visible once, after the whole batch
    EXPECT_EQ(context.state.errorFlag, 0);
}

TEST_F(PendingWritesTest, AFullDiskStopsTheEntryProgramWithNothingMadeVisible) {
    PendingWrites pending(setup(DiskFullHandling::Stop));
    pending.openFile(context);
    // Room for one record, so the second entry of the batch fails.
    drives.drives().setFaults('B', testing::fullAfterBytes(128));
    // A single key is enough because Stop returns without a data-disk prompt.
    console.type("{Enter}");  // the error box
    for (int number = 1; number <= 4; ++number) pending.add(record('r'), number);
    EXPECT_EQ(pending.addAndFlushIfFull(context, record('r'), 5), FlushResult::DiskFull);
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(pending.entries().size(), 5u);
    // The number survives while the flag is cleared, so the caller can name the cause and later
    // errors can show their box.
    EXPECT_EQ(context.state.errorNumber, error::DiskFull);
    EXPECT_EQ(context.state.errorFlag, 0);
}

TEST_F(PendingWritesTest, StepsRunInOrderAndOnlyAFailedOneIsRetried) {
    std::vector<std::string> ran;
    int countAttempts = 0;
    PendingWrites pending(PendingWriteSetup{"AUTOTR.DAT",
                                            1,
                                            128,
                                            5,
                                            DiskFullHandling::Retry,
                                            {[&](ProgramContext&, int) {
                                                 ran.push_back("count");
                                                 return true;
                                             },
                                             [&](ProgramContext& writing, int) {
                                                 ran.push_back("balances");
                                                 // The first run counts to 1 and goes on to trap,
                                                 // which shows the box and returns false. The second
                                                 // run counts to 2 and succeeds without calling trap.
                                                 return ++countAttempts > 1 ||
                                                        trap(writing, error::DiskNotReady);
                                             }},
                                            {}});
    pending.openFile(context);
    pending.add(record('a'), 1);
    console.type("{Enter}x");
    // A direct flush writes a single entry without waiting for the buffer to fill.
    EXPECT_EQ(pending.flush(context), FlushResult::Written);
    EXPECT_EQ(ran, (std::vector<std::string>{"count", "balances", "balances"}));
    EXPECT_EQ(drives.read('B', "AUTOTR.DAT"), record('a'));
}

}  // namespace
}  // namespace homefin
