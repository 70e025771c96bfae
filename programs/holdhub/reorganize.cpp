/*
 * One run opens the data disk, settles the record count, asks for the order, reads all the records
 * into memory, renumbers them and writes them to a temporary file. Then a journal is written, and
 * finishReorganisation completes the work from it. Giving up before the journal is written leaves
 * the old register in place. Disk calls report through context.state: errorNumber is looked at
 * straight after a failure, before other disk calls, and errorFlag is cleared where the failure is
 * dealt with here.
 */
#include "programs/holdhub/reorganize.h"

#include <optional>
#include <string>
#include <vector>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/register/asset_reorganisation.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/asset_record.h"
#include "formats/code_lists.h"
#include "formats/fixed_fields.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "programs/holdhub/reorganize_order.h"

namespace homefin::holdhub {
namespace {

const std::string kNoRecordsMessage = "NO RECORDS FOUND";
const std::string kSortQuestion = "DO YOU WANT TO SORT THE FILE BY INDEX NUMBER?(Y/N)";

// Pads on the left to four places: 7 gives "0007" with '0' and "   7" with ' '. A longer number is
// kept whole; the size test also keeps the unsigned subtraction from wrapping round.
std::string fourDigits(int number, char fill) {
    std::string digits = std::to_string(number);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, fill) + digits;
}

// The fixed width lets a shorter number wipe a longer one: 950 printed over 1500 leaves no old
// digit behind.
void showRecordCount(ProgramContext& context, int count) {
    printAt(context, fourDigits(count, ' '), 5, 20, kNormal);
}
void showProgress(ProgramContext& context, int record) {
    printAt(context, fourDigits(record, ' '), 7, 42, kNormal);
}
// Column 60 is where drawProgressScreen puts the 1 of "PASS: 1", so this overwrites only the
// digit.
void showPass(ProgramContext& context, int pass) {
    printAt(context, std::to_string(pass), 7, 60, kNormal);
}

void drawProgressScreen(ProgramContext& context, int count) {
    printAt(context, "There are      records in your ASSET/LIABILITIES Data File.", 5, 10, kNormal);
    // Must follow the sentence, whose blanks would wipe the number: it starts at column 10 and
    // "There are " takes ten places, so the gap begins at column 20.
    showRecordCount(context, count);
    printAt(context, "PROCESSING   RECORD:              PASS: 1", 7, 20, kNormal);
}

// A message with "<Esc> MENU", then `until` keys (any key when empty).
void tellAndWait(ProgramContext& context, const std::string& message, bool untilEsc) {
    showMessage(context, message);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getAnswerKey(context);
        if (!untilEsc || leavesBack(answer)) return;
    }
}

// No value means leaving for the menu, while N still reorganises and keeps the present order;
// callers must not take one for the other.
std::optional<RecordOrder> askOrder(ProgramContext& context) {
    showMessage(context, kSortQuestion);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        if (answer == "Y") return RecordOrder::ByIndex;
        if (answer == "N") return RecordOrder::Kept;
        if (leavesBack(answer)) return std::nullopt;
    }
}

// The records in their new order, renumbered; `moved` tells whether any number changed.
std::vector<std::string> renumbered(const std::vector<std::string>& records,
                                    const std::vector<int>& order, bool& moved) {
    std::vector<std::string> result;
    result.reserve(order.size());
    moved = false;
    for (int position : order) {
        std::string record = records[static_cast<std::size_t>(position)];
        const int number = static_cast<int>(result.size()) + 1;
        setAssetField(record, kAssetNumberField, fourDigits(number, '0'));
        // Positions count from 0 and numbers from 1. With the second of four records dropped the
        // order is 0, 2, 3, so old number 3 becomes 2 and moved is set. With only the last one
        // dropped it is 0, 1, 2, and moved stays false although the file gets shorter.
        if (number != position + 1) moved = true;
        result.push_back(std::move(record));
    }
    return result;
}

// Pass 2, one try: ASSTLIAB.TMP written whole in one write (the records and a blank last
// record) and made durable; the progress line counts the records as they are put in place.
// A temporary file left by an earlier try is removed first, so nothing of it survives.
bool writeTemporaryFile(ProgramContext& context, const std::vector<std::string>& records) {
    if (!disk::remove(context, DriveIndex::Data, kAssetTemporaryFile)) {
        // No file to remove is the usual case on a first try; any other error ends this try.
        if (context.state.errorNumber != error::FileNotFound) return false;
        context.state.errorFlag = 0;
    }
    if (!disk::open(context, kTemporaryChannel, DriveIndex::Data, kAssetTemporaryFile,
                    OpenMode::Random, static_cast<int>(kAssetRecordLength)))
        return false;
    std::string bytes;
    bytes.reserve((records.size() + 1) * kAssetRecordLength);
    int number = 0;
    for (const std::string& record : records) {
        bytes += fitRecord(record, kAssetRecordLength);
        showProgress(context, ++number);
    }
    // The blank record follows the last real one, so n records make n + 1 record lengths, and an
    // empty list still gives one.
    bytes.append(kAssetRecordLength, ' ');
    bool ok = disk::writeBlock(context, kTemporaryChannel, 1, bytes);
    if (ok) ok = disk::commit(context, kTemporaryChannel);
    // The close has its own variable so that it also runs after a failed write or commit; a failed
    // close fails the try as well.
    const bool closed = disk::close(context, kTemporaryChannel);
    return ok && closed;
}

enum class PassResult { Written, DiskFull };

// Only a full disk ends the loop without a file. After any other error the user is waited for, and
// the whole file is written again from record 1.
PassResult writePassTwo(ProgramContext& context, const std::vector<std::string>& records) {
    for (;;) {
        showProgress(context, 0);
        showPass(context, 2);
        if (writeTemporaryFile(context, records)) return PassResult::Written;
        if (context.state.errorNumber == error::DiskFull) {
            context.state.errorFlag = 0;
            // The channels are closed before the unfinished file is removed to give its space
            // back. The removal may itself fail, which is why the flag is cleared a second time.
            disk::closeAll(context);
            disk::remove(context, DriveIndex::Data, kAssetTemporaryFile);
            context.state.errorFlag = 0;
            return PassResult::DiskFull;
        }
        diskRetryWait(context, DataDiskKind::AssetLiability);
    }
}

// One run from the data-disk check to the end; false when a read of pass 1 failed and the
// whole reorganisation is to start again.
bool reorganizeOnce(ProgramContext& context) {
    standBy(context);
    clearWorkArea(context);
    showCursor(context, false);
    normalColour(context);

    RecordCounters counters;
    int count = 0;
    // True means that the run is over, not that it succeeded: here the caller goes back to the
    // menu instead of starting again.
    if (!openAssetDisk(context, kCounterChannel, counters)) return true;
    while (!trustedAssetCount(context, kAssetChannel, counters, count))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    if (count == 0) {
        tellAndWait(context, kNoRecordsMessage, true);
        return true;
    }
    const std::optional<RecordOrder> order = askOrder(context);
    if (!order) return true;

    standBy(context);
    drawProgressScreen(context, count);
    std::vector<std::string> records;
    if (!readAssetRecords(context, kAssetChannel, 1, count, records,
                          [&](int number) { showProgress(context, number); })) {
        // A pass that ended early must not become the register: start again from the check.
        disk::closeAll(context);
        diskRetryWait(context, DataDiskKind::AssetLiability);
        return false;
    }

    bool moved = false;
    const std::vector<std::string> newRecords =
        renumbered(records, reorganizedOrder(records, *order), moved);
    if (writePassTwo(context, newRecords) == PassResult::DiskFull) {
        tellAndWait(context, kDiskFullMessage, false);
        return true;
    }

    // The count on the screen now leaves out the dropped records: 1500 with 150 deleted becomes
    // 1350.
    showRecordCount(context, static_cast<int>(newRecords.size()));
    // From the journal on, the rest is one step: a kill leaves it to the next opening.
    const ReorganisationJournal journal{static_cast<int>(newRecords.size()), moved};
    while (!writeReorganisationJournal(context, kCounterChannel, journal)) {
        if (context.state.errorNumber == error::DiskFull) {
            context.state.errorFlag = 0;
            // Without a journal the finished temporary file is not put in place, so it is removed
            // and the old register stays.
            disk::remove(context, DriveIndex::Data, kAssetTemporaryFile);
            context.state.errorFlag = 0;
            tellAndWait(context, kDiskFullMessage, false);
            return true;
        }
        diskRetryWait(context, DataDiskKind::AssetLiability);
    }
    // Changed numbers mean that the index list on the transaction data disk is rebuilt as well, so
    // the progress screen is cleared first.
    if (moved) {
        clearWorkArea(context);
        standBy(context);
    }
    finishReorganisation(context, kCounterChannel, journal, true);
    tellAndWait(context, kReorganizedMessage, false);
    return true;
}

}  // namespace

void reorganizeRecords(ProgramContext& context) {
    // The body is empty because reorganizeOnce has already waited for the user before it returns
    // false.
    while (!reorganizeOnce(context)) {
    }
}

}  // namespace homefin::holdhub
