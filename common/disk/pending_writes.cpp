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

bool PendingWrites::writeBatch(ProgramContext& context) {
    disk::close(context, setup_.channel);
    context.state.errorFlag = 0;
    bool written = disk::open(context, setup_.channel, DriveIndex::Data, setup_.fileName,
                              OpenMode::Random, setup_.recordLength);
    for (const PendingWrite& entry : entries_) {
        if (!written) break;  // the rest of a failed batch is skipped
        written = disk::writeRecord(context, setup_.channel, entry.recordNumber, entry.record);
    }
    // Durable before anything may point at it.
    if (written) written = disk::commit(context, setup_.channel);
    const bool closed = disk::close(context, setup_.channel);
    return written && closed;
}

FlushResult PendingWrites::flush(ProgramContext& context) {
    if (entries_.empty()) return FlushResult::Written;
    auto stopsOnFull = [&] {
        if (setup_.diskFull != DiskFullHandling::Stop ||
            context.state.errorNumber != error::DiskFull)
            return false;
        context.state.errorFlag = 0;
        return true;
    };
    while (!writeBatch(context)) {
        if (stopsOnFull()) return FlushResult::DiskFull;
        diskRetryWait(context);
    }
    int highest = 0;
    for (const PendingWrite& entry : entries_) highest = std::max(highest, entry.recordNumber);
    for (const AfterBatchStep& step : setup_.afterBatch) {
        while (!step(context, highest)) {
            if (stopsOnFull()) return FlushResult::DiskFull;
            diskRetryWait(context);
        }
    }
    entries_.clear();
    openFile(context);
    return FlushResult::Written;
}

}  // namespace homefin
