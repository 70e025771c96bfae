/*
 * Runs one of two jobs on the asset/liability disk, picked by the handover item, then hands back
 * to the menu. The order matters: the counters are read first, a write-back cut short is finished
 * next, and only then is the record count settled, so either job starts from completed values.
 */
#include "programs/holdrpt/holdrpt.h"

#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/asset_files.h"
#include "common/register/asset_reorganisation.h"
#include "common/screen/messages.h"
#include "programs/holdrpt/asset_report.h"
#include "programs/holdrpt/asset_update.h"
#include "reportwriter/report_writer.h"

namespace homefin {
namespace {

constexpr int kAssetChannel = 1;
constexpr int kCounterChannel = 2;
// Any other item, not just 1, falls through to the report.
constexpr int kUpdateItem = 2;

NextProgram holdrptFunctions(ProgramContext& context) {
    report::WriterState state;
    report::loadWorksheetTemplate(context, state);
    RecordCounters counters;
    if (!openAssetDisk(context, kCounterChannel, counters)) return returnToMenu(context);
    holdrpt::finishInterruptedWriteBack(context);
    int count = 0;
    while (!trustedAssetCount(context, kAssetChannel, counters, count)) awaitAssetDisk(context, kCounterChannel);
    // An empty register ends here with a message, so neither job has to start with zero records.
    if (count <= 0) {
        noDataFound(context);
        return returnToMenu(context);
    }
    if (context.block.handoverItem == kUpdateItem) {
        // The update writes the disk: records a kill left beyond the count are counted first.
        while (!countAssetRecordsTakenIn(context, kCounterChannel, counters, count))
            awaitAssetDisk(context, kCounterChannel);
        holdrpt::runAssetUpdate(context, count);
    } else {
        holdrpt::runAssetReport(context, state);
    }
    return returnToMenu(context);
}

}  // namespace

NextProgram runHoldrpt(ProgramContext& context) {
    return startProgram(context, holdrptFunctions);
}

}  // namespace homefin
