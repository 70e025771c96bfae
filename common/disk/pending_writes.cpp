/*
 * Collects records in memory and writes them as one batch in the order journal, records, commit,
 * after-batch steps, journal removal. Failures up to the commit repeat the whole batch, while a
 * failure in a later step repeats just that step. The buffer is emptied only at the very end, so a
 * batch that is given up keeps its entries.
 */
#include "common/disk/pending_writes.h"

#include <algorithm>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "platform/error_numbers.h"

namespace homefin {

void PendingWrites::add(std::string record, int recordNumber) {
    entries_.push_back({std::move(record), recordNumber});
}

FlushResult PendingWrites::flushIfFull(ProgramContext& context) {
    return full() ? flush(context) : FlushResult::Written;
}

FlushResult PendingWrites::addAndFlushIfFull(ProgramContext& context, std::string record,
                                             int recordNumber) {
    add(std::move(record), recordNumber);
    return flushIfFull(context);
}

void PendingWrites::openFile(ProgramContext& context) {
    while (!disk::open(context, setup_.channel, DriveIndex::Data, setup_.fileName, OpenMode::Random,
                       setup_.recordLength))
        diskRetryWait(context);
}

bool PendingWrites::writeBatch(ProgramContext& context, BatchProgress& progress) {
    // The file is normally still open from the last openFile. The result is ignored, and clearing
    // the flag lets a failure in this attempt show its own box.
    disk::close(context, setup_.channel);
    context.state.errorFlag = 0;
    // Counts from an earlier attempt must not reach giveUp.
    progress = BatchProgress{};
    const BatchJournal& journal = setup_.journal;
    if (journal.write && !journal.write(context, entries_)) return false;
    bool written = disk::open(context, setup_.channel, DriveIndex::Data, setup_.fileName,
                              OpenMode::Random, setup_.recordLength);
    for (const PendingWrite& entry : entries_) {
        if (!written) break;  // the rest of a failed batch is skipped
        written = disk::writeRecord(context, setup_.channel, entry.recordNumber, entry.record);
        if (written) ++progress.entriesWritten;
    }
    // Durable before anything may point at it.
    if (written) written = disk::commit(context, setup_.channel);
    // Closes after a failed write too, so that the channel is free for the next attempt.
    const bool closed = disk::close(context, setup_.channel);
    return written && closed;
}

FlushResult PendingWrites::giveUp(ProgramContext& context, const BatchProgress& progress) {
    const BatchJournal& journal = setup_.journal;
    if (journal.write && (!journal.unseen || journal.unseen(progress))) {
        // The disk has no room for the batch and nothing of it shows: it was not stored, and
        // the journal must not store it later. A removal that fails leaves the journal to the
        // next opening, which stores the batch whole.
        if (journal.remove) journal.remove(context);
        // A failed removal may have set the flag again.
        context.state.errorFlag = 0;
    }
    return FlushResult::DiskFull;
}

FlushResult PendingWrites::flush(ProgramContext& context) {
    if (entries_.empty()) return FlushResult::Written;
    // Judges by the last recorded error number, so it has to run before another disk operation can
    // replace it.
    auto stopsOnFull = [&] {
        if (setup_.diskFull != DiskFullHandling::Stop ||
            context.state.errorNumber != error::DiskFull)
            return false;
        context.state.errorFlag = 0;
        return true;
    };
    BatchProgress progress;
    while (!writeBatch(context, progress)) {
        if (stopsOnFull()) return giveUp(context, progress);
        diskRetryWait(context);
    }
    // Entries need not be in record order: numbers 2, 2 and 1 give 2.
    int highest = 0;
    for (const PendingWrite& entry : entries_) highest = std::max(highest, entry.recordNumber);
    for (const AfterBatchStep& step : setup_.afterBatch) {
        while (!step(context, highest)) {
            // With the first step done and the second hitting a full disk, stepsDone is 1, which
            // lets the journal's unseen tell that something may already show.
            if (stopsOnFull()) return giveUp(context, progress);
            diskRetryWait(context);
        }
        ++progress.stepsDone;
    }
    // Retried even under DiskFullHandling::Stop, because the batch and its steps are complete by
    // now.
    if (const auto& remove = setup_.journal.remove; setup_.journal.write && remove)
        while (!remove(context)) diskRetryWait(context);
    entries_.clear();
    openFile(context);
    return FlushResult::Written;
}

}  // namespace homefin
