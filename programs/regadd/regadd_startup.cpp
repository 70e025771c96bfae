// REGADD's opening: the form description, the data-disk check, the code lists, the accounts,
// the question about automatic transactions, and the first screen on the last records.

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/auto_transactions.h"
#include "formats/dates.h"
#include "formats/transaction_record.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "programs/regadd/regadd_session.h"

namespace homefin::regadd {
namespace {

// Opens the register and fills the shared session in a fixed order, ending with the first screen
// drawn. The form, code lists and accounts come first, then the question, whose answer decides
// whether templates are read. Only after that are the pending buffer opened and the record count
// settled, since the list window is placed from that count. Failed reads of the counters or
// templates wait and try again, while leaving at the disk prompt or the question ends the start
// with false.
const std::string kTemplateQuestion = "DO YOU WANT TO USE AUTOMATIC TRANSACTIONS?(Y/N)";

enum class Answer { Yes, No, Escape };

// Keys other than Y, N and the leaving keys are ignored and the loop waits for the next one.
Answer askAboutTemplates(ProgramContext& context) {
    showMessage(context, kTemplateQuestion);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        if (answer == "Y") return Answer::Yes;
        if (answer == "N") return Answer::No;
        if (leavesBack(answer)) return Answer::Escape;
    }
}

// The slots of AUTOTR.DAT up to the first empty one; a missing file holds none (and is not
// created).
bool readTemplates(ProgramContext& context, std::vector<std::string>& templates) {
    // A retry after a failed read starts again from slot 1, so templates kept from the earlier try
    // would be offered twice.
    templates.clear();
    if (!disk::exists(context, DriveIndex::Data, kAutoTransactionFile)) {
        // Only a file known to be absent counts as no templates; another error returns false and
        // makes the caller retry.
        if (context.state.errorNumber != error::FileNotFound) return false;
        context.state.errorFlag = 0;
        return true;
    }
    if (!disk::open(context, kWorkChannel, DriveIndex::Data, kAutoTransactionFile, OpenMode::Random,
                    static_cast<int>(kTransactionLength)))
        return false;
    bool ok = true;
    for (int slot = 1; slot <= kAutoTemplateSlots; ++slot) {
        std::string raw;
        ok = disk::readRecord(context, kWorkChannel, slot, raw);
        if (!ok) break;
        std::string record = templateFromSlot(raw);
        if (templateSlotEmpty(record)) break;
        templates.push_back(std::move(record));
    }
    // Closed even after a failed read, because the retry opens the same channel again.
    const bool closed = disk::close(context, kWorkChannel);
    return ok && closed;
}

void loadTemplates(Session& session) {
    while (!readTemplates(session.context, session.templates)) diskRetryWait(session.context);
    // The last offer is a blank record, after which the entries start blank again.
    if (!session.templates.empty()) session.templates.push_back(newRowRecord(session));
    session.nextTemplate = 0;
}

void drawScreen(Session& session) {
    ProgramContext& context = session.context;
    drawTransactionListScreen(context, session.window);
    showHighlighted(session);
    showListHelp(session);
    showListMessage(session);
}

}  // namespace

bool startSession(Session& session) {
    ProgramContext& context = session.context;
    RecordCounters counters;
    if (!openRegister(context, kWorkChannel, kCounterChannel, session.form, session.indexList,
                      counters, RegisterUse::Write))
        return false;

    clearWorkArea(context);
    // The counters are the ones the register's opening read, after it settled the journal.
    session.accounts = loadAccountTable(context, kWorkChannel);

    const Answer answer = askAboutTemplates(context);
    if (answer == Answer::Escape) return false;
    standBy(context);
    if (answer == Answer::Yes) loadTemplates(session);

    session.pending.openFile(context);
    session.recordCount = trustedRecordCount(context, kTransactionChannel, counters);
    session.nextRecord = session.recordCount + 1;
    placeWindowAtEnd(session.window, listCount(session),
                     [&](int position) { return loadListRow(session, position); });
    drawScreen(session);
    return true;
}

}  // namespace homefin::regadd
