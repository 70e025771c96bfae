/*
 * Carries out one choice of the calling menu for the asset/liability records. It checks the data
 * disk and settles the record count, then hands the session to adding, the notes, the search or
 * the last search, and returns to the menu when that ends. The count has to be settled first,
 * since it decides where new records go and whether there is anything to search.
 */
#include "programs/holdrec/holdrec.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/asset_files.h"
#include "common/register/asset_reorganisation.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "programs/holdrec/general_information.h"
#include "programs/holdrec/holdrec_session.h"
#include "programs/holdrec/record_search.h"

namespace homefin {
namespace holdrec {
namespace {

// The data-disk check and the trusted count; false when the user gave up with Esc.
bool openSession(Session& session) {
    ProgramContext& context = session.context;
    standBy(context);
    session.tables =
        loadDescriptionFile(context, kWorkChannel, kAssetTablesFile, readAssetFormDescription);
    RecordCounters counters;
    if (!openAssetDisk(context, kCounterChannel, counters)) return false;
    // The first call sets the count that the second one takes in; if either fails, both run again
    // after the prompt.
    while (!trustedAssetCount(context, kAssetChannel, counters, session.recordCount) ||
           !countAssetRecordsTakenIn(context, kCounterChannel, counters, session.recordCount))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    session.countOnDisk = session.recordCount;
    session.lastSearchCount = counters.lastSearch;
    return true;
}

void addRecords(Session& session) {
    session.entries.clear();
    for (int number = 1; number <= session.recordCount + 1; ++number)
        session.entries.push_back(number);
    browseRecords(session, ListMode::Adding);
}

}  // namespace
}  // namespace holdrec

NextProgram runHoldrec(ProgramContext& context) {
    return startProgram(context, [](ProgramContext& started) {
        holdrec::Session session(started);
        if (!holdrec::openSession(session)) return returnToMenu(started);
        const int menu = started.block.handoverMenu, item = started.block.handoverItem;
        if (menu == 1) {
            holdrec::addRecords(session);
        } else if (item == 1) {
            holdrec::generalInformation(session);
        } else if (session.recordCount == 0) {
            // Adding and the notes are chosen before this test, so they also work with an empty
            // file.
            noDataFound(started);
        } else if (item == 2) {
            holdrec::searchRecords(session);
        } else {
            holdrec::lastSearch(session);
        }
        disk::closeAll(started);
        return returnToMenu(started);
    });
}

}  // namespace homefin
