/*
 * Turns the choice between all records and the last search into a RecordSource, and fetches the
 * record behind one of its positions as a list row. loadRecordSource fills the source, repeating
 * readLastSearch until it succeeds when the last search is wanted; sourceListRow then maps a
 * position through that source to a record number. The last-search file is opened and closed here,
 * while sourceListRow reads from a file its caller has already opened on the channel.
 * readLastSearch reports a failure as false, and the other two answer a failure with a wait and
 * another try.
 */
#include "common/register/record_source.h"

#include <algorithm>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/record_display.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

// Entries read at a time: the file is opened with records this many entries long.
constexpr int kEntriesPerRead = 8192;

}  // namespace

RecordScope recordScopeOf(std::string_view answer) {
    return answer == "L" || answer == "l" ? RecordScope::LastSearch : RecordScope::All;
}

bool readLastSearch(ProgramContext& context, int channel, int storedCount, int recordCount,
                    std::vector<int>& entries, const LastSearchFiles& files) {
    entries.clear();
    // Nothing stored means the disk is not touched, so the file need not be there.
    if (storedCount <= 0) return true;
    if (!disk::exists(context, DriveIndex::Data, files.entries)) {
        // A false answer covers a failed look as well as a missing file; the error number tells
        // them apart.
        if (context.state.errorNumber != error::FileNotFound) return false;
        context.state.errorFlag = 0;
        return true;
    }
    // Only whole entries count: the file's size in bytes, then the entries in large reads.
    if (!disk::open(context, channel, DriveIndex::Data, files.entries, OpenMode::Random, 1))
        return false;
    // With records of length 1 the record count is the size in bytes.
    std::int64_t bytes = 0;
    bool ok = disk::recordCount(context, channel, bytes);
    // Closed before ok is judged, which frees the channel for the second open or for a retry.
    bool closed = disk::close(context, channel);
    if (!ok || !closed) return false;
    const std::int64_t available = bytes / static_cast<std::int64_t>(kSearchEntryLength);
    // A stored count of 40 over a file of 2 entries gives 2.
    const int count = static_cast<int>(std::min<std::int64_t>(storedCount, available));
    if (count == 0) return true;

    const int blockLength = kEntriesPerRead * static_cast<int>(kSearchEntryLength);
    if (!disk::open(context, channel, DriveIndex::Data, files.entries, OpenMode::Random,
                    blockLength))
        return false;
    std::string block;
    for (int entry = 0; ok && entry < count; ++entry) {
        // Entry 8191 is the last slot of record 1; entry 8192 gives slot 0, which triggers the
        // read of record 2.
        const int inBlock = entry % kEntriesPerRead;
        if (inBlock == 0) {
            ok = disk::readRecord(context, channel, entry / kEntriesPerRead + 1, block);
            if (!ok) break;
        }
        const std::size_t offset = static_cast<std::size_t>(inBlock) * kSearchEntryLength;
        const int recordNumber =
            decodeSearchEntry(std::string_view(block).substr(offset, kSearchEntryLength));
        if (validRecordNumber(recordNumber, recordCount)) entries.push_back(recordNumber);
    }
    closed = disk::close(context, channel);
    // A failure part way, even at the close, leaves no half list behind.
    if (!ok || !closed) entries.clear();
    return ok && closed;
}

RecordSource loadRecordSource(ProgramContext& context, int channel, RecordScope scope,
                              int recordCount, int storedCount, const LastSearchFiles& files) {
    RecordSource source;
    source.scope = scope;
    source.recordCount = std::max(recordCount, 0);
    if (scope == RecordScope::LastSearch) {
        // Retrying cannot double the entries, because readLastSearch clears the list first.
        while (!readLastSearch(context, channel, storedCount, source.recordCount, source.lastSearch,
                               files))
            diskRetryWait(context);
    }
    return source;
}

ListRow sourceListRow(ProgramContext& context, int channel, const RecordSource& source,
                      int position) {
    ListRow row;
    // The position has to be 1 to source.size(); outside that the number is 0, which names no
    // record.
    row.recordNumber = source.recordNumber(position);
    while (!disk::readRecord(context, channel, row.recordNumber, row.record))
        diskRetryWait(context);
    row.record = fitTransaction(row.record);
    row.line = formatListLine(row.record);
    return row;
}

}  // namespace homefin
