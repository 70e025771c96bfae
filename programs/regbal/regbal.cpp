/*
 * Runs one of three register functions and then hands control back to the menu. The handover item
 * picks the function, but only once the form tables are loaded, the data disk is reached and the
 * register holds at least one record. Analysis and reconciliation work on the session prepared
 * here, while the balance forward gets just the context and the channel numbers.
 */
#include "programs/regbal/regbal.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/register_files.h"
#include "common/register/source_question.h"
#include "common/screen/messages.h"
#include "formats/transaction_record.h"
#include "programs/regbal/analysis.h"
#include "common/register/balance_forward_run.h"
#include "programs/regbal/reconciliation.h"
#include "programs/regbal/regbal_session.h"

namespace homefin {
namespace regbal {

void rereadCounters(Session& session) {
    ProgramContext& context = session.context;
    while (!readCounters(context, kCounterChannel, session.counters)) diskRetryWait(context);
    // Both loops repeat until they succeed, so the count below rests on counters that were read
    // and a register that is open.
    while (!disk::open(context, kTransactionChannel, DriveIndex::Data, kTransactionFile,
                       OpenMode::Random, static_cast<int>(kTransactionLength)))
        diskRetryWait(context);
    // Needs the open channel: a counter naming 12 records over a file holding 10 gives 10.
    session.recordCount = trustedRecordCount(context, kTransactionChannel, session.counters);
    disk::close(context, kTransactionChannel);
    context.state.errorFlag = 0;
}

std::optional<RecordSource> chooseRecords(Session& session) {
    return askRecordSource(session.context, kWorkChannel, session.recordCount,
                           session.counters.lastSearch);
}

namespace {

// The form tables, then the data disk: TRANSACT.DAT is there and TRECORD.CNT can be read. False
// when the user gave up at the data-disk prompt or the register is empty.
bool startSession(Session& session) {
    ProgramContext& context = session.context;
    standBy(context);
    session.form = loadFormDescription(context, kWorkChannel);
    if (!openTransactionDisk(context, kCounterChannel, session.counters, RegisterUse::Write)) return false;
    // Sets the record count, which is still 0 from runRegbal; without this call the test below
    // would take every register for empty.
    rereadCounters(session);
    if (session.recordCount == 0) {
        noDataFound(context);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace regbal

NextProgram runRegbal(ProgramContext& context) {
    return startProgram(context, [](ProgramContext& started) {
        regbal::Session session{started, {}, {}, 0};
        if (regbal::startSession(session)) {
            switch (started.block.handoverItem) {
                case 2:
                    regbal::analyzeTransactions(session);
                    break;
                case 3:
                    regbal::reconcileAccounts(session);
                    break;
                case 4:
                    runBalanceForward(started, {regbal::kTransactionChannel, regbal::kCounterChannel,
                                                regbal::kWorkChannel});
                    break;
                // An unlisted item runs nothing and goes straight to the menu, as does a failed
                // start.
                default:
                    break;
            }
        }
        return returnToMenu(started);
    });
}

}  // namespace homefin
