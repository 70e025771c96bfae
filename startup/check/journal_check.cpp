// TRANSACT.JNL: the journal of a batch of the register that a program was stopped in the middle
// of. Its presence is told, with what the next opening of the register does with it.

#include <string>

#include "formats/register_journal.h"
#include "startup/check/checkers.h"

namespace homefin {

bool wholeJournalWaits(const DriveFiles& drive) {
    const FileRead& file = drive.file(kJournalFile);
    return file.read() && decodeJournal(file.bytes).state == JournalState::Whole;
}

void checkJournal(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kJournalFile);
    if (!file.read()) {
        // A new register staged by a Balance Forward that was stopped before its journal.
        if (drive.file(kStagedRegisterFile).read())
            report.problem(kStagedRegisterFile,
                           "a new register left by a Balance Forward that was stopped before "
                           "it used it: the register was not changed; the next start of a "
                           "transaction program removes it.");
        return;
    }
    const JournalRead read = decodeJournal(file.bytes);
    if (read.state != JournalState::Whole) {
        report.problem(kJournalFile,
                       std::string(read.state == JournalState::CutShort ? "cut short" : "damaged") +
                           ": the batch it was written for never reached the register; the next "
                           "start of a transaction program removes it.");
        return;
    }
    const std::size_t records = read.journal.records.size();
    const std::size_t balances = read.journal.balances.size();
    if (read.journal.replacement) {
        report.problem(kJournalFile,
                       "holds a Balance Forward that was stopped in the middle: its new register "
                       "and " +
                           std::to_string(balances) + (balances == 1 ? " balance" : " balances") +
                           "; the next start of a transaction program puts the register in "
                           "place and writes the balances, and GENERAL.INF is compared with the "
                           "register after that.");
        return;
    }
    report.problem(kJournalFile,
                   "holds a batch of " + std::to_string(records) +
                       (records == 1 ? " record" : " records") + " and " +
                       std::to_string(balances) + (balances == 1 ? " balance" : " balances") +
                       " that a program was stopped in the middle of; the next start of a "
                       "transaction program writes all of it, and GENERAL.INF is compared "
                       "with the register after that.");
}

}  // namespace homefin
