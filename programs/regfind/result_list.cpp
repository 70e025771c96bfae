/*
 * Runs the keyboard loop over the result of a search: it opens the transaction file, fills a
 * window from the source, then waits for keys that move the highlight, start a correction or
 * leave. One Browser passes through the helpers and carries the window, the queue of unwritten
 * records and the flag that matters on leaving. A correction goes from the form into the window's
 * row, the queue and the session's account table, and reaches the disk when the queue fills or on
 * leaving. The file has to be open before the first row is loaded, and leave() has to come last.
 */
#include "programs/regfind/result_list.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/disk/pending_writes.h"
#include "common/register/balance_chain.h"
#include "common/register/balance_forward_run.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/register/register_writes.h"
#include "common/register/transaction_form.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/list_window.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"

namespace homefin::regfind {
namespace {

constexpr std::size_t kPendingCapacity = 5;
// REGFIND's account field is two characters wide: a correction cannot make a transfer.
constexpr std::size_t kAccountFieldWidth = 2;

const std::string kListHelp =
    "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <F1> MODIFY TRANSACTION";
const std::string kFormHelp =
    "<Esc> ESCAPE  " + help::kUpDownHint + " MOVE TO PREV/NEXT FIELD  <F1> STORE TRANSACTION";

// Session and source are held by reference, and the queue keeps the address of the session's
// account table, so both must outlive the Browser and the table must stay where it is.
struct Browser {
    Browser(Session& browsing, const RecordSource& matches)
        : session(browsing),
          source(matches),
          // After a batch of corrections is durable, the balances of the accounts it changed
          // follow it, so that the register and GENERAL.INF agree on the disk.
          pending(registerPendingWrites({.transactionChannel = kTransactionChannel,
                                         .capacity = kPendingCapacity,
                                         .diskFull = DiskFullHandling::Retry,
                                         .accounts = &browsing.accounts,
                                         .accountChannel = kWorkChannel})) {}

    Session& session;
    const RecordSource& source;
    ListWindow window;
    PendingWrites pending;
    // A correction changed what a record adds to an account, or moved it to another: the
    // running balances of the records after it may be out of step.
    bool movedMoney = false;
};

void showRecordInForm(Browser& browser, int recordNumber, const std::string& record) {
    showFormValues(browser.session.context, browser.session.form, recordNumber,
                   formValuesFromRecord(record, kAccountFieldWidth));
}

void showHighlighted(Browser& browser) {
    const ListRow& row = browser.window.current();
    showRecordInForm(browser, row.recordNumber, row.record);
}

// Rebuilds the highlighted line and the form from the row's stored record. After Escape this wipes
// out the preview, since the row was not touched; after a store it shows the corrected record.
void backToList(Browser& browser) {
    ProgramContext& context = browser.session.context;
    setCurrentLine(context, browser.window, formatListLine(browser.window.current().record));
    showHighlighted(browser);
    commandKeysMessage(context);
    showHelpLine(context, kListHelp);
}

void drawScreen(Browser& browser) {
    ProgramContext& context = browser.session.context;
    drawTransactionListScreen(context, browser.window);
    showHighlighted(browser);
    showHelpLine(context, kListHelp);
    commandKeysMessage(context);
}

void modify(Browser& browser) {
    Session& session = browser.session;
    ProgramContext& context = session.context;
    // A copy, because the row is overwritten below while the preview and the rewrite still start
    // from the record as it was.
    const std::string old = browser.window.current().record;
    TransactionEntry entry = startEntry(formValuesFromRecord(old, kAccountFieldWidth));

    TransactionFormSetup setup;
    setup.mode = FormMode::Modify;
    setup.description = &session.form;
    setup.accounts = &session.accounts;
    setup.indexList = &session.indexList;
    setup.indexPosition = &session.indexPosition;
    // Taken before the form runs: the old slot and signed amount are needed later, both to detect
    // moved money and to correct the balances.
    setup.origin = modifyOrigin(old, session.accounts);
    setup.showInList = [&](const FormValues& values) {
        setCurrentLine(context, browser.window,
                       formatListLine(rewrittenTransaction(old, recordFromFormValues(values))));
    };
    showHelpLine(context, kFormHelp);
    if (runTransactionForm(context, setup, entry) == FormEnd::Escape) {
        backToList(browser);
        return;
    }

    standBy(context);
    ListRow& row = browser.window.current();
    row.record = rewrittenTransaction(old, recordFromFormValues(entry.values));
    const ModifyOrigin now = modifyOrigin(row.record, session.accounts);
    // With the account unchanged, a signed amount going from 10 to 12 sets the flag; if slot and
    // amount both stay equal, it is left alone. It is not cleared again, even if a later
    // correction restores the old amount.
    if (now.slot != setup.origin.slot || now.signedAmount != setup.origin.signedAmount)
        browser.movedMoney = true;
    browser.pending.add(row.record, row.recordNumber);
    // Must come before the flush below, which writes balances from this same table; otherwise a
    // full batch would be followed by balances lacking this correction.
    applyModifiedBalances(session.accounts, setup.origin, entry);
    backToList(browser);
    browser.pending.flushIfFull(context);
}

void leave(Browser& browser) {
    ProgramContext& context = browser.session.context;
    // Queued records go out first, while their channel is still open; the channel is then closed
    // before the balance forward run is given its number.
    browser.pending.flush(context);
    disk::close(context, kTransactionChannel);
    context.state.errorFlag = 0;
    writeChangedBalances(context, kWorkChannel, browser.session.accounts);
    // The offer is made only if money moved. When it returns true, the table is read again from
    // disk, by assignment into the same object, so that the session does not go on with the old
    // balances.
    if (browser.movedMoney &&
        offerBalanceForward(context, {kTransactionChannel, kSearchChannel, kWorkChannel}))
        browser.session.accounts = loadAccountTable(context, kWorkChannel);
}

}  // namespace

void browseResults(Session& session, const RecordSource& source) {
    ProgramContext& context = session.context;
    Browser browser(session, source);
    browser.pending.openFile(context);
    auto load = [&](int position) {
        return sourceListRow(browser.session.context, kTransactionChannel, browser.source,
                             position);
    };
    placeWindowAtEnd(browser.window, source.size(), load);
    drawScreen(browser);

    for (;;) {
        const std::string keyText = getKey(context);
        if (moveOnKey(context, browser.window, keyText, load, browser.pending)) {
            showHighlighted(browser);
        } else if (keyText == key::Enter || keyText == key::F1) {
            // On a balance forward record the key does nothing and the loop waits for the next
            // one.
            if (!isBalanceForward(browser.window.current().record)) modify(browser);
        } else if (leavesBack(keyText)) {
            leave(browser);
            return;
        }
    }
}

}  // namespace homefin::regfind
