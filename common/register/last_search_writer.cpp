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
    // A whole batch goes to the file in one write: it is one record of 50 entries, since every
    // batch before it was whole too. The last, shorter one is written entry by entry, so that
    // the entries behind it keep what they hold.
    const bool whole = batch_.size() == kLastSearchBatch && written_ % kLastSearchBatch == 0;
    const int length = static_cast<int>(kSearchEntryLength * (whole ? kLastSearchBatch : 1));
    if (!disk::open(context_, channel_, DriveIndex::Data, files_.entries, OpenMode::Random, length))
        return false;
    bool ok = true;
    if (whole) {
        std::string entries;
        for (int number : batch_) entries += encodeSearchEntry(number);
        ok = disk::writeRecord(context_, channel_, written_ / kLastSearchBatch + 1, entries);
    } else {
        for (std::size_t k = 0; ok && k < batch_.size(); ++k)
            ok = disk::writeRecord(context_, channel_, written_ + static_cast<int>(k) + 1,
                                   encodeSearchEntry(batch_[k]));
    }
    const bool closed = disk::close(context_, channel_);
    return ok && closed;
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
