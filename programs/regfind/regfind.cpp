/*
 * Opens the register and then, depending on the menu item handed over, either takes the user
 * through new searches or shows the stored result of the previous one. Both ways load their
 * records from the stored last search, browse them and ask about another search; a yes after the
 * last search leads into the transaction search. The Session carries the record count and the
 * other shared data between the steps, so openSession has to succeed first.
 */
#include "programs/regfind/regfind.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/record_source.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/regfind/regfind_session.h"
#include "programs/regfind/result_list.h"
#include "programs/regfind/search_dialogue.h"

namespace homefin {
namespace regfind {
namespace {

constexpr int kTransactionSearchItem = 2;

// Start-up steps 1 to 4 and the size of the register; false when the user gave up at the
// data-disk prompt.
bool openSession(Session& session) {
    ProgramContext& context = session.context;
    RecordCounters counters;
    if (!openRegister(context, kWorkChannel, kSearchChannel, session.form, session.indexList,
                      counters, RegisterUse::Write))
        return false;
    while (!disk::open(context, kTransactionChannel, DriveIndex::Data, kTransactionFile,
                       OpenMode::Random, static_cast<int>(kTransactionLength)))
        diskRetryWait(context);
    // Needs the transaction file still open on its channel, so the close comes after it.
    session.recordCount = trustedRecordCount(context, kTransactionChannel, counters);
    disk::close(context, kTransactionChannel);
    // Failed attempts in the loop above may have set the flag; the session starts without it.
    context.state.errorFlag = 0;
    return true;
}

// The matches of the last search as stored.
RecordSource storedLastSearch(Session& session, int storedCount) {
    return loadRecordSource(session.context, kSearchChannel, RecordScope::LastSearch,
                            session.recordCount, storedCount);
}

bool anotherSearch(ProgramContext& context) {
    showMessage(context, "DO ANOTHER SEARCH?(Y/N)");
    showHelpLine(context, help::kMenu);
    for (;;) {
        // Any other key is ignored and the question stays. The comparison relies on getKey giving
        // letters in upper case.
        const std::string answer = getKey(context);
        if (answer == "Y") return true;
        if (answer == "N" || leavesBack(answer)) return false;
    }
}

void transactionSearch(Session& session) {
    do {
        // No value, or a source without records, ends the search without the question about
        // another one.
        const std::optional<int> matches = searchDialogue(session);
        if (!matches) return;
        const RecordSource source = storedLastSearch(session, *matches);
        if (source.empty()) return;
        browseResults(session, source);
    } while (anotherSearch(session.context));
}

void lastSearch(Session& session) {
    ProgramContext& context = session.context;
    clearWorkArea(context);
    standBy(context);
    RecordCounters counters;
    while (!readCounters(context, kSearchChannel, counters)) diskRetryWait(context);
    const RecordSource source = storedLastSearch(session, counters.lastSearch);
    if (source.empty()) {
        noTransactionsFound(context);
        return;
    }
    // Loaded only once there is something to show, and before browsing starts.
    session.accounts = loadAccountTable(context, kWorkChannel);
    browseResults(session, source);
    if (anotherSearch(context)) transactionSearch(session);
}

}  // namespace
}  // namespace regfind

NextProgram runRegfind(ProgramContext& context) {
    return startProgram(context, [](ProgramContext& started) {
        regfind::Session session(started);
        if (!regfind::openSession(session)) return returnToMenu(started);
        // An empty register gets its message whichever menu item was chosen; after that, every
        // item other than the transaction search means the last search.
        if (session.recordCount == 0) {
            noDataFound(started);
        } else if (started.block.handoverItem == regfind::kTransactionSearchItem) {
            regfind::transactionSearch(session);
        } else {
            regfind::lastSearch(session);
        }
        disk::closeAll(started);
        return returnToMenu(started);
    });
}

}  // namespace homefin
