/*
 * Runs the reconciliation in rounds: records are chosen, marked in a list as cleared or
 * outstanding, and then one account is reconciled. The marking step hands on no marks in memory,
 * since reconcileOneAccount gets only the session, so they must be in the register before the list
 * is left. A step that is left early ends the whole function.
 */
#include "programs/regbal/reconciliation.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/disk/pending_writes.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/register/register_writes.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/list_window.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"

namespace homefin::regbal {
namespace {

// Marked records are written ten at a time, and before every page change, F1 and Esc.
constexpr std::size_t kMarkedCapacity = 10;

const std::string kListHelp =
    "<Esc> MENU  " + help::kUpDownHint + " SELECT  <Enter> CLEARED/OUTSTANDING  <F1> BALANCE";

// Balance goes on to reconciling one account, Leave ends reconcileAccounts; pending marks are
// written either way.
enum class ListEnd { Balance, Leave };

struct MarkingList {
    ProgramContext& context;
    // Only borrowed: the chosen records must outlive the list.
    const RecordSource& source;
    PendingWrites marked;
    ListWindow window;
};

void showHighlighted(MarkingList& list) {
    const ListRow& row = list.window.current();
    showTransaction(list.context, row.recordNumber, row.record);
}

void drawScreen(MarkingList& list) {
    ProgramContext& context = list.context;
    drawTransactionListScreen(context, list.window);
    showHighlighted(list);
    showHelpLine(context, kListHelp);
    commandKeysMessage(context);
}

// Enter: cleared becomes outstanding and outstanding cleared. Only byte 1 of the record
// changes; a balance-forward record cannot be marked.
void switchMark(MarkingList& list) {
    // A reference, so the flag changes in the window's own row; with a copy, a second Enter would
    // repeat the first change instead of undoing it.
    ListRow& row = list.window.current();
    if (isBalanceForward(row.record)) return;
    setClearanceFlag(row.record, isCleared(row.record) ? kOutstanding : kCleared);
    setCurrentLine(list.context, list.window, formatListLine(row.record));
    showHighlighted(list);
    list.marked.addAndFlushIfFull(list.context, row.record, row.recordNumber);
}

ListEnd markTransactions(ProgramContext& context, const RecordSource& source) {
    // The marks change no count and no balance: the batch is the records alone.
    RegisterWrites writes;
    writes.transactionChannel = kTransactionChannel;
    writes.capacity = kMarkedCapacity;
    MarkingList list{context, source, PendingWrites(registerPendingWrites(writes)), {}};
    standBy(context);
    list.marked.openFile(context);
    // Used for the first placement and for every later move, so the register must stay open until
    // the list is left.
    auto load = [&](int position) {
        return sourceListRow(list.context, kTransactionChannel, list.source, position);
    };
    placeWindowAtEnd(list.window, source.size(), load);
    drawScreen(list);
    // The flush must come before the close, as it still needs the open register.
    auto leave = [&](ListEnd end) {
        list.marked.flush(context);
        disk::close(context, kTransactionChannel);
        context.state.errorFlag = 0;
        return end;
    };
    for (;;) {
        const std::string keyText = getKey(context);
        // Movement is tried first; a key that no branch takes changes nothing and the loop waits
        // again.
        if (moveOnKey(context, list.window, keyText, load, list.marked)) {
            showHighlighted(list);
        } else if (keyText == key::Enter) {
            switchMark(list);
        } else if (keyText == key::F1) {
            return leave(ListEnd::Balance);
        } else if (leavesBack(keyText)) {
            return leave(ListEnd::Leave);
        }
    }
}

}  // namespace

void reconcileAccounts(Session& session) {
    ProgramContext& context = session.context;
    for (;;) {
        standBy(context);
        clearWorkArea(context);
        rereadCounters(session);
        const std::optional<RecordSource> source = chooseRecords(session);
        if (!source) return;
        if (markTransactions(context, *source) == ListEnd::Leave) return;
        // Reached only through F1, with the marks already flushed and the channel closed.
        if (reconcileOneAccount(session) == ReconciliationEnd::Leave) return;
    }
}

}  // namespace homefin::regbal
