#pragma once
// The redo journal of the register's batches on the data drive (formats/register_journal.h has
// the file): written whole and durable before a batch touches TRANSACT.DAT, removed once the
// batch, its record count and its balances are on the disk. Whoever opens the register first
// settles a journal left by a kill: a whole one is written again (every write of it lands
// where it landed before, so repeating it changes nothing already done), one cut short is
// dropped (its batch had not been started). The operations on the drives themselves serve the
// import, which works on them directly; the rest take a program's context.

#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/disk/pending_writes.h"
#include "common/register/account_table.h"
#include "formats/register_journal.h"
#include "platform/drives.h"

namespace homefin {

enum class JournalOutcome {
    None,             // no journal on the drive
    Replayed,         // a whole journal: its batch is on the disk now, the journal removed
    Dropped,          // cut short or damaged: nothing of it was applied; removed
    NotThisRegister,  // its records would leave a gap after the end of TRANSACT.DAT: it cannot
                      // belong to this register (nothing of it is applied; removed)
};

// Writes `journal` as TRANSACT.JNL on `channel`: the file takes its place only once it is whole
// and durable. 0 or an error number (then no new journal is on the drive).
int writeJournalFile(Drives& drives, char drive, int channel, const RegisterJournal& journal);
// Removes TRANSACT.JNL; 0 also when there is none.
int removeJournalFile(Drives& drives, char drive);
// Settles a journal left on the drive, using `channel` for each file in turn, and removes a
// staged register no journal names. 0 or the error number of the operation that failed; then
// the journal stays for the next try.
int settleJournalFile(Drives& drives, char drive, int channel, JournalOutcome& outcome);

// A batch that replaces TRANSACT.DAT whole with `newRegister` (when set) and writes `balances`
// (the balance forward): the new register is staged as TRANSACT.NEW, whole and durable, then
// the journal is written and settled. 0 or an error number. A failure before the new register
// took its place leaves neither on the drive (the old register and balances stand); one after
// leaves the journal for the next opening, or the next try, to finish.
int replaceRegisterFile(Drives& drives, char drive, int channel, const std::string* newRegister,
                        const std::vector<JournalBalance>& balances);

// How a program uses the register it opens.
enum class RegisterUse {
    Write,  // it changes the register: a journal that cannot be settled is a disk error
    Read,   // it only reads: a journal it cannot settle (a write-protected disk) is left
            // alone and the register read as the disk holds it
};

// The data drive's journal settled before the register is read. False after a trapped error
// (with RegisterUse::Write only). A reader that finds a journal on a disk it cannot write says
// so on the message line and tries again after Enter; Esc reads the register as the disk holds
// it, without that batch.
bool settleRegisterJournal(ProgramContext& context, int channel, RegisterUse use);

// "UNFINISHED BATCH ON WRITE-PROTECTED DISK B: UNPROTECT IT, PRESS THE ENTER KEY".
std::string unfinishedBatchPrompt(const ProgramContext& context);
// The prompt of a register's opening after it failed (openDataFiles): the one above when a
// journal waits on a disk that cannot be written, otherwise the data-disk prompt (of `kind`:
// a program whose own data disk is another asks for the transaction disk by name).
std::string registerOpeningPrompt(ProgramContext& context, DataDiskKind kind = DataDiskKind::Own);

// The journal of one batch: its records, the record count `recordCount` names (when set) and
// the balance and today's date of every account of `accounts` (when set) marked changed.
RegisterJournal batchJournal(const ProgramContext& context,
                             const std::vector<PendingWrite>& entries, const int* recordCount,
                             const AccountTable* accounts);

}  // namespace homefin
