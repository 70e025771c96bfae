#include "common/register/last_search_writer.h"

#include <string>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/register_files.h"
#include "formats/counters.h"

namespace homefin {

void LastSearchWriter::add(int recordNumber) {
    batch_.push_back(recordNumber);
    ++count_;
    if (batch_.size() >= kLastSearchBatch) writeBatch();
}

bool LastSearchWriter::tryBatch() {
    // The batch goes to the file in one write, from the entry after those written before; the
    // entries behind it keep what they hold.
    if (!disk::open(context_, channel_, DriveIndex::Data, files_.entries, OpenMode::Random,
                    static_cast<int>(kSearchEntryLength)))
        return false;
    std::string entries;
    for (int number : batch_) entries += encodeSearchEntry(number);
    const bool written = disk::writeBlock(context_, channel_, written_ + 1, entries);
    const bool closed = disk::close(context_, channel_);
    return written && closed;
}

void LastSearchWriter::writeBatch() {
    if (batch_.empty()) return;
    if (!previousCleared_) {
        // Not made durable on its own: a kill cannot undo it, and the count written at the end
        // is the one that must reach the disk after the entries.
        while (!writeCounterField(context_, channel_, CounterField::LastSearchCount, 0,
                                  files_.counters, Durability::Cached))
            diskRetryWait(context_);
        previousCleared_ = true;
    }
    while (!tryBatch()) diskRetryWait(context_);
    batch_.clear();
    written_ = count_;
}

bool LastSearchWriter::commitEntries() {
    if (!disk::open(context_, channel_, DriveIndex::Data, files_.entries, OpenMode::Random,
                    static_cast<int>(kSearchEntryLength)))
        return false;
    const bool committed = disk::commit(context_, channel_);
    const bool closed = disk::close(context_, channel_);
    return committed && closed;
}

int LastSearchWriter::finish() {
    writeBatch();
    if (count_ == 0) return 0;
    while (!commitEntries()) diskRetryWait(context_);
    while (!writeCounterField(context_, channel_, CounterField::LastSearchCount, count_,
                              files_.counters))
        diskRetryWait(context_);
    return count_;
}

}  // namespace homefin
