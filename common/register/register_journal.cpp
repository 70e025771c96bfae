#include "common/register/register_journal.h"

#include <algorithm>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/account_table.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/data_files.h"
#include "formats/transaction_record.h"
#include "platform/error_numbers.h"
#include "platform/leftover_temporaries.h"

namespace homefin {
namespace {
const std::string kReadWithoutBatchHelp = "<Enter> TRY AGAIN  <Esc> SHOW THE REGISTER WITHOUT IT";

// Runs `body` on a random file open on `channel`, then commits and closes it.
template <typename Body>
int withRandomFile(Drives& drives, char drive, int channel, const std::string& name, int length,
                   Body body, bool commit = true) {
    int status = drives.open(channel, drive, name, OpenMode::Random, length);
    if (status == 0) status = body();
    if (status == 0 && commit) status = drives.commit(channel);
    const int closed = drives.close(channel);
    return status != 0 ? status : closed;
}

// The bytes of a whole file.
int readWholeFile(Drives& drives, char drive, int channel, const std::string& name,
                  std::string& bytes) {
    return withRandomFile(
        drives, drive, channel, name, 1,
        [&] {
            std::int64_t size = 0;
            int status = drives.recordCount(channel, size);
            if (status == 0) status = drives.readBlock(channel, 1, size, bytes);
            return status;
        },
        false);
}

// Writes the journal's records where they belong. NotThisRegister when one of them would lie
// beyond the record after the end of the file.
int writeRecords(Drives& drives, char drive, int channel, const RegisterJournal& journal,
                 std::int64_t& recordsAfter, bool& fits) {
    return withRandomFile(
        drives, drive, channel, kTransactionFile, static_cast<int>(kTransactionLength), [&] {
            int status = drives.recordCount(channel, recordsAfter);
            if (status != 0) return status;
            std::int64_t reach = recordsAfter;
            for (const JournalRecord& entry : journal.records) {
                if (entry.number > reach + 1) fits = false;
                reach = std::max<std::int64_t>(reach, entry.number);
            }
            if (!fits) return 0;
            for (const JournalRecord& entry : journal.records)
                if ((status = drives.writeRecord(channel, entry.number, entry.record)) != 0)
                    return status;
            recordsAfter = reach;
            return 0;
        });
}

int writeCount(Drives& drives, char drive, int channel, int count) {
    return withRandomFile(drives, drive, channel, kCounterFile,
                          static_cast<int>(kCounterRecordLength), [&] {
                              std::string record;
                              int status = drives.readRecord(channel, 1, record, '\0');
                              if (status != 0) return status;
                              if (!setCounterField(record, CounterField::RecordCount, count))
                                  return error::BadRecordNumber;
                              return drives.writeRecord(channel, 1, record);
                          });
}

int writeBalances(Drives& drives, char drive, int channel, const RegisterJournal& journal) {
    return withRandomFile(
        drives, drive, channel, kAccountFile, static_cast<int>(kAccountRecordLength), [&] {
            for (const JournalBalance& balance : journal.balances) {
                std::string record;
                int status = drives.readRecord(channel, balance.slot, record);
                if (status != 0) return status;
                if (balance.shownDate.find_first_not_of(' ') == std::string::npos)
                    setAccountBalanceOnly(record, balance.slot, balance.cents);
                else
                    setAccountBalance(record, balance.slot, balance.cents, balance.shownDate);
                if ((status = drives.writeRecord(channel, balance.slot, record)) != 0)
                    return status;
            }
            return 0;
        });
}

bool isRegister(const std::string& bytes, const JournalReplacement& replacement) {
    return static_cast<std::int64_t>(bytes.size()) == replacement.length &&
           crc32(bytes) == replacement.checksum;
}

// Puts the staged register in the place of TRANSACT.DAT, unless it took it already. `fits` is
// cleared when neither file is the register the journal names. `written`: the bytes this
// process staged a moment ago and journaled with their checksum, when it did (they need not be
// read back nor checksummed again).
int putReplacementInPlace(Drives& drives, char drive, int channel,
                          const JournalReplacement& replacement, const std::string* written,
                          bool& fits) {
    int status = drives.exists(drive, kStagedRegisterFile);
    if (status != 0 && status != error::FileNotFound) return status;
    const bool staged = status == 0;
    std::string bytes;
    if (staged && written) {
        fits = static_cast<std::int64_t>(written->size()) == replacement.length;
    } else {
        if ((status = readWholeFile(drives, drive, channel,
                                    staged ? kStagedRegisterFile : kTransactionFile, bytes)) != 0)
            return status;
        fits = isRegister(bytes, replacement);
    }
    if (!fits || !staged) return 0;
    return drives.replace(drive, kStagedRegisterFile, kTransactionFile);
}

int replay(Drives& drives, char drive, int channel, const RegisterJournal& journal,
           const std::string* written, JournalOutcome& outcome) {
    std::int64_t recordsAfter = 0;
    bool fits = true;
    if (journal.replacement) {
        if (int status =
                putReplacementInPlace(drives, drive, channel, *journal.replacement, written, fits))
            return status;
        if (!fits) {
            outcome = JournalOutcome::NotThisRegister;
            return 0;
        }
    }
    if (!journal.records.empty() || journal.recordCount) {
        if (int status = writeRecords(drives, drive, channel, journal, recordsAfter, fits))
            return status;
    }
    if (!fits) {
        outcome = JournalOutcome::NotThisRegister;
        return 0;
    }
    // The count is held to the records the file holds.
    if (journal.recordCount)
        if (int status = writeCount(
                drives, drive, channel,
                static_cast<int>(std::min<std::int64_t>(*journal.recordCount, recordsAfter))))
            return status;
    if (!journal.balances.empty())
        if (int status = writeBalances(drives, drive, channel, journal)) return status;
    outcome = JournalOutcome::Replayed;
    return 0;
}

// Writes a file whole: it takes its name only once it is whole and durable; after a failed
// write the old one stays.
int writeWholeFile(Drives& drives, char drive, int channel, const std::string& name,
                   std::string_view bytes) {
    int status = drives.open(channel, drive, name, OpenMode::Output);
    if (status != 0) return status;
    status = drives.print(channel, bytes, false);
    const int closed = drives.close(channel);
    return status != 0 ? status : closed;
}

int removeIfThere(Drives& drives, char drive, const std::string& name) {
    const int status = drives.remove(drive, name);
    return status == error::FileNotFound ? 0 : status;
}

// A staged register no journal names was left before its batch began (or by a journal that
// was dropped): nothing of it is on the register. It is removed where it can be; one left on a
// disk that cannot be written harms nothing and goes at a later start.
void removeStrayRegister(Drives& drives, char drive) {
    removeIfThere(drives, drive, kStagedRegisterFile);
    // The halves of whole-file writes of a journal or a staged register a kill stopped.
    removeLeftoverTemporaries(drives, drive, {kJournalFile, kStagedRegisterFile});
}

// Settles the journal (see settleJournalFile); `written` as for putReplacementInPlace.
int settle(Drives& drives, char drive, int channel, const std::string* written,
           JournalOutcome& outcome) {
    outcome = JournalOutcome::None;
    // The usual start finds no journal, no staged register and nothing left of a write of
    // either, and has nothing to do: one read of the directory tells. The session lock of the
    // data drive keeps any other session from writing one meanwhile.
    if (drives.holdsNoneOf(drive, {kJournalFile, kStagedRegisterFile})) return 0;
    int status = drives.exists(drive, kJournalFile);
    if (status == error::FileNotFound) {
        removeStrayRegister(drives, drive);
        return 0;
    }
    if (status != 0) return status;
    std::string bytes;
    if ((status = readWholeFile(drives, drive, channel, kJournalFile, bytes)) != 0) return status;
    const JournalRead read = decodeJournal(bytes);
    JournalOutcome settled = JournalOutcome::Dropped;
    if (read.state == JournalState::Whole &&
        (status = replay(drives, drive, channel, read.journal, written, settled)) != 0)
        return status;
    if ((status = removeIfThere(drives, drive, kJournalFile)) != 0) return status;
    outcome = settled;
    removeStrayRegister(drives, drive);
    return 0;
}

}  // namespace

int writeJournalFile(Drives& drives, char drive, int channel, const RegisterJournal& journal) {
    return writeWholeFile(drives, drive, channel, kJournalFile, encodeJournal(journal));
}

int removeJournalFile(Drives& drives, char drive) {
    return removeIfThere(drives, drive, kJournalFile);
}

int settleJournalFile(Drives& drives, char drive, int channel, JournalOutcome& outcome) {
    return settle(drives, drive, channel, nullptr, outcome);
}

int replaceRegisterFile(Drives& drives, char drive, int channel, const std::string* newRegister,
                        const std::vector<JournalBalance>& balances) {
    RegisterJournal journal;
    journal.balances = balances;
    int status = 0;
    if (newRegister) {
        journal.replacement =
            JournalReplacement{static_cast<std::int64_t>(newRegister->size()), crc32(*newRegister)};
        status = writeWholeFile(drives, drive, channel, kStagedRegisterFile, *newRegister);
    }
    if (status == 0) status = writeJournalFile(drives, drive, channel, journal);
    if (status != 0) return status;
    // From here on the batch is what a kill would leave: the journal is settled as the next
    // start would settle it.
    JournalOutcome outcome = JournalOutcome::None;
    status = settle(drives, drive, channel, newRegister, outcome);
    if (status == 0) return 0;
    // While the new register waits beside the old one nothing of the batch shows: it is given
    // up whole (journal first). Once it has taken its place the journal waits for a new try.
    if (newRegister && drives.exists(drive, kStagedRegisterFile) == 0 &&
        removeJournalFile(drives, drive) == 0)
        removeStrayRegister(drives, drive);
    return status;
}

std::string unfinishedBatchPrompt(const ProgramContext& context) {
    return std::string("UNFINISHED BATCH ON WRITE-PROTECTED DISK ") +
           context.block.dataDriveLetter() + ": UNPROTECT IT, PRESS THE ENTER KEY";
}

bool settleRegisterJournal(ProgramContext& context, int channel, RegisterUse use) {
    for (;;) {
        JournalOutcome outcome = JournalOutcome::None;
        const int status = settleJournalFile(
            context.drives, disk::driveLetter(context, DriveIndex::Data), channel, outcome);
        if (status == 0) return true;
        if (use == RegisterUse::Write) return trap(context, status);
        // A reader writes nothing it cannot. On a disk that cannot be written it says that the
        // register it shows lacks a batch, and offers to try again once the disk is unprotected.
        if (status != error::PermissionDenied) return true;
        if (leavesBack(askOverMessageLine(context, unfinishedBatchPrompt(context),
                                          kReadWithoutBatchHelp, PromptKey::Direct)))
            return true;
    }
}

std::string registerOpeningPrompt(ProgramContext& context, DataDiskKind kind) {
    const bool blocked =
        context.state.errorNumber == error::PermissionDenied &&
        context.drives.exists(disk::driveLetter(context, DriveIndex::Data), kJournalFile) == 0;
    return blocked ? unfinishedBatchPrompt(context) : dataDiskPromptText(context, kind);
}

RegisterJournal batchJournal(const ProgramContext& context,
                             const std::vector<PendingWrite>& entries, const int* recordCount,
                             const AccountTable* accounts) {
    RegisterJournal journal;
    for (const PendingWrite& entry : entries)
        journal.records.push_back({entry.recordNumber, entry.record});
    if (recordCount) journal.recordCount = *recordCount;
    if (accounts)
        for (int slot = 1; slot <= kAccountSlotCount; ++slot)
            if (accounts->slot(slot).changed)
                journal.balances.push_back(
                    {slot, accounts->balance(slot), context.state.displayDate});
    return journal;
}

}  // namespace homefin
