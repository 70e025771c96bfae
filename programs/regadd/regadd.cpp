/*
 * Runs the register's entry screen: a loop that reads keys, moves through a list of stored
 * transactions and opens the highlighted one, or the blank row after them, in the form. Stored
 * rows come from disk on demand, while new and changed data waits in the session's pending writes
 * until a flush. A full disk is remembered in the session, and the loop checks it after each
 * action that may have flushed. Leaving writes the transactions first and the account balances
 * after them.
 */
#include "programs/regadd/regadd.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/account_table.h"
#include "common/register/balance_forward_run.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/register/register_writes.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/dates.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/regadd/disk_full_notice.h"
#include "programs/regadd/regadd_session.h"

namespace homefin {
namespace regadd {

// The set-up gets the addresses of this session's recordCount and accounts, not copies, so the
// session must stay in place while pending is in use.
Session::Session(ProgramContext& programContext)
    : context(programContext),
      pending(registerPendingWrites({.transactionChannel = kTransactionChannel,
                                     .capacity = kPendingCapacity,
                                     .diskFull = DiskFullHandling::Stop,
                                     .recordCount = &recordCount,
                                     .counterChannel = kCounterChannel,
                                     .accounts = &accounts,
                                     .accountChannel = kWorkChannel})) {}

std::string newRowRecord(const Session& session) {
    return blankTransaction(recordDate(session.context.state.displayDate));
}

// The check for an empty window comes first because current() needs a row.
bool onNewRow(const Session& session) {
    return !session.window.empty() && session.window.current().recordNumber == session.nextRecord;
}

// Positions are record numbers. With nextRecord at 41, position 40 is read from disk, and 41 gives
// a blank row dated with the display date without touching the disk.
ListRow loadListRow(Session& session, int position) {
    ListRow row;
    row.recordNumber = position;
    if (position >= session.nextRecord) {
        row.record = newRowRecord(session);
    } else {
        while (!disk::readRecord(session.context, kTransactionChannel, position, row.record))
            diskRetryWait(session.context);
        row.record = fitTransaction(row.record);
    }
    row.line = formatListLine(row.record);
    return row;
}

void showHighlighted(Session& session) {
    if (session.window.empty()) return;
    const ListRow& row = session.window.current();
    session.shown = formValuesFromRecord(row.record);
    showFormValues(session.context, session.form, row.recordNumber, session.shown);
}

// The highest record number is itself usable: the register is full only once nextRecord has passed
// it.
bool registerFull(const Session& session) {
    return session.nextRecord > kMaxRecordNumber;
}

// While there is room the list has one row more, the blank one at nextRecord; a full register ends
// at its last record.
int listCount(const Session& session) {
    return registerFull(session) ? session.recordCount : session.nextRecord;
}

void showListMessage(Session& session) {
    if (registerFull(session))
        showMessage(session.context, kRegisterFullMessage);
    else
        commandKeysMessage(session.context);
}

// What F1 does depends on the highlighted row, so this has to run again after each move.
void showListHelp(Session& session) {
    showHelpLine(session.context, "<Esc> MENU  " + help::kUpDownHint +
                                      (onNewRow(session) ? " SELECT  <F1> ADD TRANSACTION"
                                                         : " SELECT  <F1> MODIFY TRANSACTION"));
}

// Any result but Written counts as a full disk. The flag stays set, so that browse also learns of
// a flush that failed deep inside a move or an entry.
bool flushPending(Session& session) {
    if (session.pending.flush(session.context) == FlushResult::Written) return true;
    session.diskFull = true;
    return false;
}

namespace {

// The disk is full: the notice, then straight back to the menu. What is still in the buffer
// and the balances in memory are not written: the disk has no room for them, and the balance
// forward rebuilds the balances from what is stored. (A batch of which something already shows
// on the disk, a count or a record rewritten in place, keeps its journal instead: the next
// opening of the register writes the rest of it.)
NextProgram stopOnFullDisk(Session& session) {
    showDiskFullNotice(session.context);
    return returnToMenu(session.context);
}

// The order matters: balances are written only after the transactions behind them are on disk. The
// transaction channel is closed before the balance forward gets it for its own use, and that is
// offered only if money moved.
NextProgram leave(Session& session) {
    if (!flushPending(session)) return stopOnFullDisk(session);
    disk::close(session.context, kTransactionChannel);
    session.context.state.errorFlag = 0;
    standBy(session.context);
    if (!writeChangedBalances(session.context, kWorkChannel, session.accounts,
                              DiskFullHandling::Stop))
        return stopOnFullDisk(session);
    if (session.movedMoney)
        offerBalanceForward(session.context, {kTransactionChannel, kCounterChannel, kWorkChannel});
    return returnToMenu(session.context);
}

NextProgram browse(Session& session) {
    ProgramContext& context = session.context;
    auto load = [&](int position) { return loadListRow(session, position); };
    for (;;) {
        const std::string keyText = getKey(context);
        // A move may flush pending records, so the full disk is checked before the new row is
        // shown.
        if (moveOnKey(context, session.window, keyText, load,
                      [&] { return flushPending(session); })) {
            if (session.diskFull) return stopOnFullDisk(session);
            showHighlighted(session);
            showListHelp(session);
        } else if (keyText == key::Enter || keyText == key::F1) {
            if (session.window.empty()) continue;
            // A balance-forward record is not opened; Enter and F1 do nothing on it.
            if (onNewRow(session))
                newEntries(session);
            else if (!isBalanceForward(session.window.current().record))
                modifyTransaction(session);
            if (session.diskFull) return stopOnFullDisk(session);
        } else if (leavesBack(keyText)) {
            return leave(session);
        }
    }
}

}  // namespace
}  // namespace regadd

// The session lives inside the callback for the whole run. If startSession fails, the menu follows
// directly, without the writes that leave would do.
NextProgram runRegadd(ProgramContext& context) {
    return startProgram(context, [](ProgramContext& started) {
        regadd::Session session(started);
        if (!regadd::startSession(session)) return returnToMenu(started);
        return regadd::browse(session);
    });
}

}  // namespace homefin
