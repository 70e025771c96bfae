#include "common/register/asset_reorganisation.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "formats/code_lists.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"
#include "platform/leftover_temporaries.h"
#include "platform/signal_handling.h"

namespace homefin {
namespace {

// A removal that finds nothing to remove has done its work.
bool removeIfThere(ProgramContext& context, const std::string& name) {
    if (disk::remove(context, DriveIndex::Data, name)) return true;
    if (context.state.errorNumber != error::FileNotFound) return false;
    context.state.errorFlag = 0;
    return true;
}

// The journal on the disk: false when there is none (or it is not one).
bool readJournal(ProgramContext& context, int channel, ReorganisationJournal& journal) {
    if (!disk::exists(context, DriveIndex::Data, kAssetReorganisationJournal)) return false;
    std::string text;
    bool read = disk::open(context, channel, DriveIndex::Data, kAssetReorganisationJournal,
                           OpenMode::Random, static_cast<int>(kReorganisationJournalLength));
    if (read) read = disk::readRecord(context, channel, 1, text, '\0');
    disk::close(context, channel);
    context.state.errorFlag = 0;
    return read && decodeReorganisationJournal(text, journal);
}

}  // namespace

bool writeReorganisationJournal(ProgramContext& context, int channel,
                                const ReorganisationJournal& journal) {
    return disk::replaceFile(context, channel, DriveIndex::Data, kAssetReorganisationJournal,
                             encodeReorganisationJournal(journal));
}

bool writeReorganizedIndexList(ProgramContext& context, int channel,
                               const std::vector<std::string>& records, bool askForTheDisk) {
    std::vector<std::string> items = assetIndexItems(records, kReorganizedAssetNameLength);
    // With no entry at all the list is one page of blanks.
    if (items.empty()) items.push_back(" ");
    if (!askForTheDisk && writeAssetIndexListInDrive(context, channel, items)) return true;
    return writeAssetIndexList(context, channel, items);
}

void finishReorganisation(ProgramContext& context, int channel,
                          const ReorganisationJournal& journal, bool askForTheDisk) {
    // The new file is whole and durable beside the old one until it takes its place.
    while (disk::exists(context, DriveIndex::Data, kAssetTemporaryFile) &&
           !disk::replace(context, DriveIndex::Data, kAssetTemporaryFile, kAssetFile))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    context.state.errorFlag = 0;
    // The last search named the old numbers: it goes with the same write.
    while (!writeAssetCounters(context, channel,
                               {{CounterField::RecordCount, journal.count},
                                {CounterField::LastSearchCount, 0}}))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    if (journal.moved && journal.count > 0) {
        std::vector<std::string> records;
        while (!readAssetRecords(context, channel, 1, journal.count, records))
            diskRetryWait(context, DataDiskKind::AssetLiability);
        // Asked to end, the program cannot ask for the disk: the journal stays, and the next
        // opening writes the list.
        if (!writeReorganizedIndexList(context, channel, records, askForTheDisk) &&
            (context.state.terminating || terminationRequested() != 0))
            return;
    }
    while (!removeIfThere(context, kAssetReorganisationJournal))
        diskRetryWait(context, DataDiskKind::AssetLiability);
}

namespace {

void settleReorganisation(ProgramContext& context, int channel) {
    ReorganisationJournal journal;
    if (readJournal(context, channel, journal)) {
        // The disk in the drive is tried for ALCAT.DAT first: a start has no reason to ask.
        finishReorganisation(context, channel, journal, false);
    } else {
        // No whole journal: nothing of a reorganisation reached ASSTLIAB.DAT.
        removeIfThere(context, kAssetReorganisationJournal);
        removeIfThere(context, kAssetTemporaryFile);
        context.state.errorFlag = 0;
    }
    // The halves of the journal's or the index list's writes a kill stopped.
    removeLeftoverTemporaries(context.drives, disk::driveLetter(context, DriveIndex::Data),
                              {kAssetReorganisationJournal, kAssetIndexFile});
}

}  // namespace

bool openAssetDisk(ProgramContext& context, int channel, RecordCounters& counters) {
    if (!openDataFiles(context, [&] { return checkAssetDisk(context, channel, counters); }))
        return false;
    settleReorganisation(context, channel);
    while (!checkAssetDisk(context, channel, counters))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    return true;
}

}  // namespace homefin
