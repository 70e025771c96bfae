// REGADD's batch of five cheques written to the register with its record count and balance
// (the shared pending writes of the programs that change the register), with the redo journal
// around it, beside the same batch written without the journal. What the journal costs is a
// file written whole (write, sync, rename) and removed, each with its directory synced.

#include "common/context/default_block.h"
#include "common/disk/disk_access.h"
#include "common/register/register_writes.h"
#include "formats/counters.h"
#include "platform/memory_console.h"
#include "tests/support/benchmark_table.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

constexpr int kBatch = 5;

void writeBatches(benchmark::State& state, bool journaled) {
    testing::TempDrives drives;
    testing::layTransactionDisk(drives, {{1, {"01", "FIRST CHECKING", 100000}}});
    Settings settings = defaultSettings(drives.root());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);
    MemoryConsole console("");
    ProgramContext context{ProgramId::Regadd, console, drives.drives(), block, settings};
    context.state.displayDate = "07/04/26";
    AccountTable accounts = loadAccountTable(context, 3);
    int recordCount = 0;
    PendingWriteSetup setup = registerPendingWrites({.transactionChannel = 1,
                                                     .capacity = kBatch,
                                                     .diskFull = DiskFullHandling::Stop,
                                                     .recordCount = &recordCount,
                                                     .counterChannel = 2,
                                                     .accounts = &accounts,
                                                     .accountChannel = 3});
    if (!journaled) setup.journal = {};
    PendingWrites pending(std::move(setup));
    pending.openFile(context);
    std::int64_t balance = accounts.balance(1);
    for (auto _ : state) {
        // The register starts again before it would pass the last record number.
        if (recordCount + kBatch > kMaxRecordNumber) {
            state.PauseTiming();
            disk::close(context, 1);
            drives.write('B', "TRANSACT.DAT", "");
            drives.write('B', "TRECORD.CNT", testing::counterFile(0));
            recordCount = 0;
            pending.openFile(context);
            state.ResumeTiming();
        }
        for (int n = 0; n < kBatch; ++n) {
            balance -= 2500;
            pending.add(testing::storedRecord("01", "1001", "070426", "PAYEE", 2500, balance),
                        ++recordCount);
            accounts.setBalance(1, balance);
        }
        if (pending.flush(context) != FlushResult::Written) state.SkipWithError("not written");
    }
    drives.drives().closeAll();
}

const bool registered = [] {
    bench::registerReference(
        "REGADD batch of 5 with count and balance: with the journal (beside: without)", {},
        [](benchmark::State& state) { writeBatches(state, true); },
        [](benchmark::State& state) { writeBatches(state, false); });
    return true;
}();

}  // namespace
}  // namespace homefin
