// REGADD's entries: new transactions on the new-transaction row (typed or from a template,
// with transfers) and modifications of stored transactions.

#include "common/register/balance_chain.h"
#include "common/register/record_display.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/auto_transactions.h"
#include "formats/counters.h"
#include "formats/dates.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"
#include "programs/regadd/disk_full_notice.h"
#include "programs/regadd/regadd_session.h"

namespace homefin::regadd {
namespace {

const std::string kEntryHelp =
    "<Esc> ESCAPE  " + help::kUpDownHint + " PREV/NEXT FIELD  <F1> STORE  <F2> TRANSFER";
const std::string kBypassHelp = "  <F3> BYPASS";

bool templateRemains(const Session& session) {
    return session.nextTemplate < session.templates.size();
}

// F3 acts while the template in the form is not the last (blank) one.
bool bypassAvailable(const Session& session) {
    return session.nextTemplate + 1 < session.templates.size();
}

std::string todayRecordDate(const Session& session) {
    return recordDate(session.context.state.displayDate);
}

std::string offeredRecord(const Session& session) {
    if (!templateRemains(session)) return newRowRecord(session);
    return transactionFromTemplate(session.templates[session.nextTemplate],
                                   todayRecordDate(session));
}

void showEntryHelp(Session& session) {
    showHelpLine(session.context, kEntryHelp + (bypassAvailable(session) ? kBypassHelp : ""));
}

// The values in the form and in the list line of the row being edited; `base` gives the
// bytes the form does not show (the clearance flag of a stored record).
void showEntry(Session& session, const FormValues& values, const std::string& base) {
    showFormValues(session.context, session.form, session.window.current().recordNumber, values);
    setCurrentLine(session.context, session.window,
                   formatListLine(rewrittenTransaction(base, recordFromFormValues(values))));
}

TransactionFormSetup formSetup(Session& session, FormMode mode) {
    TransactionFormSetup setup;
    setup.mode = mode;
    setup.description = &session.form;
    setup.accounts = &session.accounts;
    setup.indexList = &session.indexList;
    setup.indexPosition = &session.indexPosition;
    setup.previous = &session.previous;
    return setup;
}

// Back to the list after an entry: the row and the form as the highlighted record has them.
void backToList(Session& session) {
    ListRow& row = session.window.current();
    setCurrentLine(session.context, session.window, formatListLine(row.record));
    showHighlighted(session);
    showListMessage(session);
    showListHelp(session);
}

// The receiving half of a transfer: same date, payee and amount, "d" into a checking
// account and "p" into a charge account, no splits.
std::string transferRecord(const Session& session, const std::string& sending, int targetSlot,
                           std::int64_t amount) {
    std::string record = sending;
    setTransactionField(record, kAccountIdField, session.accounts.slot(targetSlot).id);
    setTransactionField(record, kReferenceField, receivingReference(accountKindOfSlot(targetSlot)));
    setTransactionMoney(
        record, kBalanceField,
        transferTargetBalance(session.accounts.balance(targetSlot), targetSlot, amount));
    for (int split = 0; split < kSplitCount; ++split) {
        setTransactionMoney(record, splitAmountField(split), 0);
        setSplitIndex(record, split, 0);
    }
    return record;
}

enum class Stored { Yes, RegisterFull, DiskFull };

// Appends one record to the register: the buffer, the count, the list. The first record of
// an entry takes the new-transaction row's place; the list has one position per record and
// the new-transaction row after them.
void appendRecord(Session& session, const std::string& record, bool replacesNewRow) {
    const int number = session.nextRecord;
    session.pending.add(record, number);
    session.recordCount = number;
    ListRow row{number, record, formatListLine(record)};
    if (replacesNewRow) {
        session.window.current() = row;
        drawList(session.context, session.window);
    } else {
        appendToList(session.context, session.window, row);
    }
    ++session.nextRecord;
}

Stored storeNew(Session& session, const TransactionEntry& entry) {
    ProgramContext& context = session.context;
    standBy(context);
    const int needed = entry.targetSlot != 0 ? 2 : 1;
    if (session.nextRecord + needed - 1 > kMaxRecordNumber) {
        // The register holds as many records as record numbers can count.
        showDiskFullNotice(context);
        return Stored::RegisterFull;
    }
    session.previous = entry.values;
    const std::string record = recordFromFormValues(entry.values);
    appendRecord(session, record, true);
    if (entry.slot != 0) session.accounts.setBalance(entry.slot, entry.newBalance);
    if (entry.targetSlot != 0) {
        const std::string second = transferRecord(session, record, entry.targetSlot, entry.amount);
        appendRecord(session, second, false);
        session.accounts.setBalance(entry.targetSlot, transactionMoney(second, kBalanceField));
    }
    // Past the last record number there is no new row to offer.
    if (!registerFull(session)) {
        const std::string blank = newRowRecord(session);
        appendToList(context, session.window,
                     ListRow{session.nextRecord, blank, formatListLine(blank)});
    }
    // Both halves of a transfer go into the same batch.
    if (session.pending.flushIfFull(context) == FlushResult::DiskFull) {
        session.diskFull = true;
        return Stored::DiskFull;
    }
    if (registerFull(session)) {
        showDiskFullNotice(context);
        return Stored::RegisterFull;
    }
    return Stored::Yes;
}

}  // namespace

void newEntries(Session& session) {
    ProgramContext& context = session.context;
    session.previous = session.shown;
    const std::string blank = newRowRecord(session);
    for (;;) {
        const bool fromTemplate = templateRemains(session);
        TransactionEntry entry = startEntry(formValuesFromRecord(offeredRecord(session)));
        showEntry(session, entry.values, blank);
        showEntryHelp(session);

        TransactionFormSetup setup = formSetup(session, FormMode::NewEntry);
        setup.canBypass = [&] { return bypassAvailable(session); };
        setup.bypass = [&](FormValues& values) {
            ++session.nextTemplate;
            values = formValuesFromRecord(offeredRecord(session));
            showEntryHelp(session);
        };
        setup.showInList = [&](const FormValues& values) {
            setCurrentLine(context, session.window, formatListLine(recordFromFormValues(values)));
        };
        if (runTransactionForm(context, setup, entry) == FormEnd::Escape) {
            backToList(session);
            return;
        }
        const Stored stored = storeNew(session, entry);
        if (stored == Stored::DiskFull) return;
        if (stored == Stored::RegisterFull) {
            backToList(session);
            return;
        }
        if (fromTemplate) ++session.nextTemplate;
    }
}

void modifyTransaction(Session& session) {
    ProgramContext& context = session.context;
    const std::string old = session.window.current().record;
    TransactionEntry entry = startEntry(formValuesFromRecord(old));
    TransactionFormSetup setup = formSetup(session, FormMode::Modify);
    setup.origin = modifyOrigin(old, session.accounts);
    setup.showInList = [&](const FormValues& values) {
        setCurrentLine(context, session.window,
                       formatListLine(rewrittenTransaction(old, recordFromFormValues(values))));
    };
    showHelpLine(context, kEntryHelp);
    if (runTransactionForm(context, setup, entry) == FormEnd::Escape) {
        backToList(session);
        return;
    }
    standBy(context);
    const std::string record = rewrittenTransaction(old, recordFromFormValues(entry.values));
    ListRow& row = session.window.current();
    session.pending.add(record, row.recordNumber);
    row.record = record;
    const ModifyOrigin now = modifyOrigin(record, session.accounts);
    if (now.slot != setup.origin.slot || now.signedAmount != setup.origin.signedAmount)
        session.movedMoney = true;
    applyModifiedBalances(session.accounts, setup.origin, entry);
    backToList(session);
    if (session.pending.flushIfFull(context) == FlushResult::DiskFull) session.diskFull = true;
}

}  // namespace homefin::regadd
