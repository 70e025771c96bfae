#include "common/register/asset_files.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/asset_record.h"
#include "formats/code_lists.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"

namespace homefin {

bool readAssetCounters(ProgramContext& context, int channel, RecordCounters& counters) {
    // A lost counter reads as zeros; the count then comes from the records (trustedAssetCount).
    return readCounters(context, channel, counters, kAssetCounterFile);
}

bool writeAssetCounters(ProgramContext& context, int channel,
                        std::initializer_list<CounterChange> changes) {
    return writeCounterFields(context, channel, kAssetCounterFile, changes);
}

bool checkAssetDisk(ProgramContext& context, int channel, RecordCounters& counters) {
    // The main file is looked for first, so no counters are read from a disk that lacks it.
    if (!disk::exists(context, DriveIndex::Data, kAssetFile)) return false;
    return readAssetCounters(context, channel, counters);
}

void awaitAssetDisk(ProgramContext& context, int channel) {
    // Only the success of the check matters here, so the counters it reads are dropped.
    RecordCounters ignored;
    while (!checkAssetDisk(context, channel, ignored))
        diskRetryWait(context, DataDiskKind::AssetLiability);
}

bool trustedAssetCount(ProgramContext& context, int channel, const RecordCounters& counters,
                       int& count) {
    if (!disk::open(context, channel, DriveIndex::Data, kAssetFile, OpenMode::Random,
                    static_cast<int>(kAssetRecordLength)))
        return false;
    std::int64_t available = 0;
    const bool counted = disk::recordCount(context, channel, available);
    const bool closed = disk::close(context, channel);
    if (!counted || !closed) return false;
    bool rebuilt = false;
    count = checkedRecordCount(counters, available, rebuilt);
    if (available <= count) return true;
    // Whole records beyond the count are what a batch of new records wrote before a kill
    // stopped it short of ARECORD.CNT: each one numbered at its place is taken in, so that
    // none is hidden and no new record is written over it. What follows the last of them (the
    // blank record the reorganisation leaves, a record never finished) is no record.
    std::string bytes;
    if (!readAssetBytes(context, channel, count + 1, static_cast<int>(available), bytes))
        return false;
    const std::string_view beyond(bytes);
    for (std::size_t at = 0; at + kAssetRecordLength <= beyond.size(); at += kAssetRecordLength) {
        if (assetRecordNumber(beyond.substr(at, kAssetRecordLength)) != count + 1) break;
        ++count;
    }
    return true;
}

bool countAssetRecordsTakenIn(ProgramContext& context, int channel,
                              const RecordCounters& counters, int count) {
    if (count <= (counters.whole ? counters.records : 0)) return true;
    return writeAssetCounters(context, channel, {{CounterField::RecordCount, count}});
}

bool readAssetBytes(ProgramContext& context, int channel, int first, int last, std::string& bytes) {
    bytes.clear();
    // An empty range is a success with no bytes and does not touch the disk.
    if (first < 1 || last < first) return true;
    if (!disk::open(context, channel, DriveIndex::Data, kAssetFile, OpenMode::Random,
                    static_cast<int>(kAssetRecordLength)))
        return false;
    // Both ends are included: records 3 to 5 make 5 - 3 + 1 = 3 records.
    const bool read = disk::readBlock(context, channel, first, last - first + 1, bytes);
    const bool closed = disk::close(context, channel);
    if (read && closed) return true;
    // A failed close also discards the bytes, so a caller never gets data along with false.
    bytes.clear();
    return false;
}

bool readAssetRecords(ProgramContext& context, int channel, int first, int last,
                      std::vector<std::string>& records, const std::function<void(int)>& progress) {
    records.clear();
    if (first < 1 || last < first) return true;
    std::string bytes;
    if (!readAssetBytes(context, channel, first, last, bytes)) return false;
    records.reserve(static_cast<std::size_t>(last - first + 1));
    for (int number = first; number <= last; ++number) {
        // The whole block has been read by now, so progress follows the splitting into records,
        // not the disk access.
        if (progress) progress(number);
        const std::size_t offset = static_cast<std::size_t>(number - first) * kAssetRecordLength;
        // With first = 3, record 5 starts two record lengths into the bytes. If the file ends
        // before that, an empty view is passed; if it ends inside the record, the part that is
        // there is passed. fitAssetRecord turns either into a full record.
        records.push_back(fitAssetRecord(
            offset < bytes.size() ? std::string_view(bytes).substr(offset, kAssetRecordLength)
                                  : std::string_view()));
    }
    return true;
}

namespace {

// One try at writing the list on the disk in the drive.
bool writeIndexFile(ProgramContext& context, int channel, const std::string& text) {
    if (!disk::exists(context, DriveIndex::Data, kTransactionFile)) return false;
    standBy(context);
    if (!disk::open(context, channel, DriveIndex::Data, kAssetIndexFile, OpenMode::Output))
        return false;
    // An output file takes the old one's place only when it is closed after every write.
    const bool written = disk::print(context, channel, text, false);
    const bool closed = disk::close(context, channel);
    return written && closed;
}

}  // namespace

bool writeAssetIndexListInDrive(ProgramContext& context, int channel,
                                const std::vector<std::string>& items) {
    context.state.quiet = 1;
    const bool written = writeIndexFile(context, channel, assetIndexFileText(items));
    context.state.quiet = 0;
    context.state.errorFlag = 0;
    return written;
}

bool writeAssetIndexList(ProgramContext& context, int channel,
                         const std::vector<std::string>& items) {
    const std::string text = assetIndexFileText(items);
    bool written = false;
    for (;;) {
        if (!enterPressedAt(context, dataDiskPromptText(context, DataDiskKind::Transaction)))
            break;
        written = writeIndexFile(context, channel, text);
        context.state.errorFlag = 0;
        if (written) break;
    }
    awaitAssetDisk(context, channel);
    return written;
}

}  // namespace homefin
