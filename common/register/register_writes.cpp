#include "common/register/register_writes.h"

#include <memory>
#include <vector>

#include "common/disk/disk_access.h"
#include "common/register/register_journal.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"

namespace homefin {
namespace {

// The register's journal around each batch. A batch given up on a full disk counts as not
// stored while nothing of it can be seen: its record count not yet written and every record
// it wrote so far beyond the count on the disk (a record rewritten in place shows at once).
BatchJournal registerJournal(const RegisterWrites& writes) {
    struct Batch {
        int storedCount = 0;  // the count on the disk when the batch started
        std::vector<int> numbers;
    };
    auto batch = std::make_shared<Batch>();
    BatchJournal journal;
    journal.write = [writes, batch](ProgramContext& context,
                                    const std::vector<PendingWrite>& entries) {
        // Without a count of its own the batch rewrites records in place.
        batch->storedCount = kMaxRecordNumber;
        if (writes.recordCount) {
            RecordCounters counters;
            if (!readCounters(context, writes.counterChannel, counters)) return false;
            batch->storedCount = counters.records;
        }
        batch->numbers.clear();
        for (const PendingWrite& entry : entries) batch->numbers.push_back(entry.recordNumber);
        const char drive = disk::driveLetter(context, DriveIndex::Data);
        return trap(context, writeJournalFile(context.drives, drive, writes.transactionChannel,
                                              batchJournal(context, entries, writes.recordCount,
                                                           writes.accounts)));
    };
    journal.remove = [](ProgramContext& context) {
        return trap(context, removeJournalFile(context.drives,
                                               disk::driveLetter(context, DriveIndex::Data)));
    };
    journal.unseen = [batch](const BatchProgress& progress) {
        if (progress.stepsDone > 0) return false;
        for (std::size_t i = 0; i < progress.entriesWritten && i < batch->numbers.size(); ++i)
            if (batch->numbers[i] <= batch->storedCount) return false;
        return true;
    };
    return journal;
}

}  // namespace

PendingWriteSetup registerPendingWrites(const RegisterWrites& writes) {
    PendingWriteSetup setup{kTransactionFile,
                            writes.transactionChannel,
                            static_cast<int>(kTransactionLength),
                            writes.capacity,
                            writes.diskFull,
                            {},
                            {}};
    // The records of the batch are durable now; only then does the count include them.
    if (const int* count = writes.recordCount)
        setup.afterBatch.push_back(
            [count, channel = writes.counterChannel](ProgramContext& context, int) {
                return writeRecordCount(context, channel, *count);
            });
    if (AccountTable* accounts = writes.accounts)
        setup.afterBatch.push_back(
            [accounts, channel = writes.accountChannel](ProgramContext& context, int) {
                return tryWriteChangedBalances(context, channel, *accounts);
            });
    // A batch of records alone (REGBAL's marks) has nothing to agree with: no journal.
    if (writes.recordCount || writes.accounts) setup.journal = registerJournal(writes);
    return setup;
}

}  // namespace homefin
