/*
 * Runs the transaction module's printing on a register opened for reading. The worksheet template
 * and the counters are loaded first, then the record count is checked against the transaction
 * file, and only a count above 0 reaches the report or the cheques. The menu item handed over
 * chooses between them, and every path ends by returning to the menu.
 */
#include "programs/regprint/regprint.h"

#include "common/disk/disk_access.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/register_files.h"
#include "common/screen/messages.h"
#include "formats/transaction_record.h"
#include "programs/regprint/cheque_writing.h"
#include "programs/regprint/transaction_report.h"
#include "reportwriter/report_writer.h"

namespace homefin {
namespace {

constexpr int kCounterChannel = 2;
constexpr int kTransactionChannel = 1;
constexpr int kTransactionReportItem = 1;
constexpr int kWriteChecksItem = 3;

// The count of TRECORD.CNT held to the records TRANSACT.DAT holds.
int trustedCount(ProgramContext& context, const RecordCounters& counters) {
    if (!disk::open(context, kTransactionChannel, DriveIndex::Data, kTransactionFile,
                    OpenMode::Random, static_cast<int>(kTransactionLength))) {
        // If the file cannot be opened, the counter file's own number is used and the error is
        // cleared.
        context.state.errorFlag = 0;
        return counters.records;
    }
    const int count = trustedRecordCount(context, kTransactionChannel, counters);
    disk::close(context, kTransactionChannel);
    context.state.errorFlag = 0;
    return count;
}

}  // namespace

NextProgram runRegprint(ProgramContext& context) {
    return startProgram(context, [](ProgramContext& started) {
        report::WriterState state;
        report::loadWorksheetTemplate(started, state);
        RecordCounters counters;
        if (!openTransactionDisk(started, kCounterChannel, counters, RegisterUse::Read)) return returnToMenu(started);
        const int recordCount = trustedCount(started, counters);
        // writeChecks needs at least one record, so an empty register ends here with a message.
        if (recordCount <= 0) {
            noDataFound(started);
            return returnToMenu(started);
        }
        // Any other item prints nothing and goes straight back to the menu.
        if (started.block.handoverItem == kTransactionReportItem)
            regprint::runTransactionReport(started, state);
        else if (started.block.handoverItem == kWriteChecksItem)
            regprint::writeChecks(started, recordCount, counters);
        return returnToMenu(started);
    });
}

}  // namespace homefin
