#include "programs/regauto/regauto.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/disk/pending_writes.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/account_table.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/register/transaction_form.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/list_window.h"
#include "common/widgets/pick_list.h"
#include "formats/auto_transactions.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/regauto/template_lines.h"

namespace homefin {
namespace regauto {
namespace {

// The highest channel stays free for the memo pad.
constexpr int kTemplateChannel = 1;
constexpr int kCounterChannel = 2;
constexpr int kWorkChannel = 3;

const std::string kListHelp = "<Esc> MENU  " + help::kUpDownHint + " SELECT  <F1> ADD/MODIFY";
const std::string kFormHelp =
    "<Esc> ESCAPE  " + help::kUpDownHint + " MOVE TO PREV/NEXT FIELD  <F1> STORE TRANSACTION";
// A template names one account (or none): it has no transfer.
const std::string kAccountHelp =
    "ENTER ONE ACCOUNT ID OR LEAVE IT BLANK (NO TRANSFER)  <F5> ACCOUNT LIST";

// Everything one run shares between the list, the form and the disk. The list loader and the form
// callback refer to it, so it has to outlive both.
struct Session {
    // Five records make a full batch: after six stored templates the first five are on the disk
    // and the sixth waits for the flush in browse.
    explicit Session(ProgramContext& programContext)
        : context(programContext),
          pending(PendingWriteSetup{kAutoTransactionFile,
                                    kTemplateChannel,
                                    static_cast<int>(kTransactionLength),
                                    5,
                                    DiskFullHandling::Retry,
                                    {},
                                    {}}) {}

    ProgramContext& context;
    FormDescription form;
    IndexPickList indexList;
    IndexPickPosition indexPosition;
    AccountTable accounts;
    ListWindow window;
    PendingWrites pending;
};

// Reads one slot from the disk, waiting and trying again until the read succeeds. Templates still
// queued in session.pending are not seen here.
ListRow loadSlot(Session& session, int slot) {
    std::string raw;
    while (!disk::readRecord(session.context, kTemplateChannel, slot, raw))
        diskRetryWait(session.context);
    ListRow row;
    row.recordNumber = slot;
    row.record = templateFromSlot(raw);
    // A slot beyond the end of the file (or never written) shows only the stars.
    row.line = templateListLine(raw);
    return row;
}

// Before a slot beyond the end of the file is stored, the file is brought up to it with blank
// slots (as a slot never stored reads) and a cut last slot is filled out with blanks, so that
// writing the slot leaves no hole of zero bytes in the file.
void extendTo(Session& session, int slot) {
    ProgramContext& context = session.context;
    for (;;) {
        std::int64_t count = 0;  // slots the file reaches, a cut last one included
        bool written = disk::recordCount(context, kTemplateChannel, count);
        // Reaching the slot is enough, even if it is the cut last one, because the coming write
        // replaces it whole.
        if (written && count >= slot) return;
        std::string last;
        if (written && count > 0)
            written = disk::readRecord(context, kTemplateChannel, count, last) &&
                      disk::writeRecord(context, kTemplateChannel, count, last);
        // For slot 4 on a file holding only a cut slot 1, count is 1: slot 1 is rewritten at full
        // length, slots 2 and 3 become blank, and slot 4 is left to the queued write. A lower slot
        // that is still queued gets blanks here too, which its own write then replaces.
        for (std::int64_t number = count + 1; written && number < slot; ++number)
            written = disk::writeRecord(context, kTemplateChannel, number,
                                        std::string(kTransactionLength, ' '));
        if (written) return;
        // After a failure the count is taken afresh, so slots written before it are not blanked a
        // second time.
        diskRetryWait(context);
    }
}

// The returned function keeps a reference to the session and must not be called after the session
// is gone.
ListRowLoader loader(Session& session) {
    return [&session](int slot) { return loadSlot(session, slot); };
}

// Takes the record from the window, not from the disk, so a template that is still queued shows as
// it was entered.
void showHighlighted(Session& session) {
    const ListRow& row = session.window.current();
    showFormValues(session.context, session.form, row.recordNumber, templateFormValues(row.record));
}

void backToList(Session& session) {
    commandKeysMessage(session.context);
    showHelpLine(session.context, kListHelp);
}

bool startSession(Session& session) {
    ProgramContext& context = session.context;
    RecordCounters counters;
    if (!openRegister(context, kWorkChannel, kCounterChannel, session.form, session.indexList,
                      counters, RegisterUse::Read))
        return false;
    session.accounts = loadAccountTable(context, kWorkChannel);
    session.pending.openFile(context);
    placeWindow(session.window, kAutoTemplateSlots, 0, 0, loader(session));

    drawTransactionListScreen(context, session.window);
    showHighlighted(session);
    backToList(session);
    return true;
}

// Runs the form on the highlighted slot. Escape leaves the record in the window untouched; storing
// replaces it there, queues it for the disk and moves the highlight on.
void editSlot(Session& session) {
    ProgramContext& context = session.context;
    ListRow& row = session.window.current();
    TransactionEntry entry = startEntry(templateFormValues(row.record));
    showFormValues(context, session.form, row.recordNumber, entry.values);

    TransactionFormSetup setup;
    setup.mode = FormMode::Template;
    setup.description = &session.form;
    setup.accounts = &session.accounts;
    setup.indexList = &session.indexList;
    setup.indexPosition = &session.indexPosition;
    // While the form runs, only the list line follows the typed values. The row's record keeps the
    // stored template, which is what makes the way back after Escape possible.
    setup.showInList = [&](const FormValues& values) {
        setCurrentLine(context, session.window, templateListLine(templateFromFormValues(values)));
    };
    setup.accountHelp = kAccountHelp;
    showHelpLine(context, kFormHelp);
    if (runTransactionForm(context, setup, entry) == FormEnd::Escape) {
        // Nothing was stored: the line shows the stored template again, not what was typed.
        setCurrentLine(context, session.window, templateListLine(row.record));
        showHighlighted(session);
        backToList(session);
        return;
    }
    // The window's own row is updated as well as the queue, since the list would otherwise show
    // the old template until the slot is loaded again.
    row.record = templateFromFormValues(entry.values);
    row.line = templateListLine(row.record);
    // This has to come before the record is queued: a full batch is written immediately, and the
    // file must reach the slot by then.
    extendTo(session, row.recordNumber);
    session.pending.addAndFlushIfFull(context, row.record, row.recordNumber);
    setCurrentLine(context, session.window, row.line);
    backToList(session);
    // On to the next slot of the page; the last row of a page stays where it is.
    if (session.window.highlighted + 1 < session.window.rowCount())
        moveInList(context, session.window, ListDirection::Down, loader(session));
    showHighlighted(session);
}

NextProgram browse(Session& session) {
    ProgramContext& context = session.context;
    for (;;) {
        const std::string keyText = getKey(context);
        if (moveOnKey(context, session.window, keyText, loader(session), session.pending)) {
            showHighlighted(session);
        } else if (keyText == key::Enter || keyText == key::F1) {
            editSlot(session);
        } else if (leavesBack(keyText)) {
            session.pending.flush(context);
            disk::close(context, kTemplateChannel);
            context.state.errorFlag = 0;
            return returnToMenu(context);
        }
    }
}

}  // namespace
}  // namespace regauto

// The session lives inside the started program's callback, for one run. If the register can't be
// opened, control goes back to the menu without entering browse.
NextProgram runRegauto(ProgramContext& context) {
    return startProgram(context, [](ProgramContext& started) {
        regauto::Session session(started);
        if (!regauto::startSession(session)) return returnToMenu(started);
        return regauto::browse(session);
    });
}

}  // namespace homefin
