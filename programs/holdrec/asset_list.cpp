// The browse list of HOLDREC: seven records with the cursor record in the form below, the new
// record's line while adding, modification, deletion, the batch writes and the export offer.

#include <algorithm>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/asset_record.h"
#include "formats/code_lists.h"
#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "platform/keys.h"
#include "programs/holdrec/asset_form.h"
#include "programs/holdrec/holdrec_session.h"

namespace homefin::holdrec {
namespace {

const std::string kListHeader = "  REC #      VALUE       DATE      INDEX          DESCRIPTION";
const std::string kListUnderline = " -------  ----------  ----------  -------  ";
const std::string kSureQuestion = "ARE YOU SURE?(Y/N)";
const std::string kExportQuestion =
    "DO YOU WANT TO UPDATE A/L INDEX INFO ON YOUR TRANSACTION DATA DISK?(Y/N)";

std::string today(const Session& session) {
    return recordDate(session.context.state.displayDate);
}

// The new line is known by its number: while adding, the entries end with recordCount + 1. With 12
// records that is 13; once 13 is stored the count is 13 too, and the line becomes an ordinary
// record.
bool onNewLine(const Session& session) {
    return session.mode == ListMode::Adding && !session.window.empty() &&
           session.window.current().recordNumber > session.recordCount;
}

// The record as the disk will hold it once the buffer is written.
std::string currentRecord(Session& session, int number) {
    // Searched from the back, so the latest version is taken if a record waits more than once.
    // Reading the disk first would bring back the state before the change.
    const std::vector<PendingWrite>& waiting = session.pending.entries();
    for (auto entry = waiting.rbegin(); entry != waiting.rend(); ++entry)
        if (entry->recordNumber == number) return entry->record;
    std::string record;
    // A failed read leads to the data-disk prompt and a new try; the loop ends with a good read
    // and has no other way out.
    while (!disk::readRecord(session.context, kAssetChannel, number, record))
        diskRetryWait(session.context, DataDiskKind::AssetLiability);
    return fitAssetRecord(record);
}

// Positions count from 1 and lead through entries to a record number: with the entries 4 and 9,
// position 2 loads record 9. A number above the count has nothing on disk to read, so a new record
// is made for it.
ListRow loadRow(Session& session, int position) {
    ListRow row;
    row.recordNumber = session.entries[static_cast<std::size_t>(position - 1)];
    row.record = row.recordNumber > session.recordCount
                     ? newAssetRecord(row.recordNumber, today(session))
                     : currentRecord(session, row.recordNumber);
    row.line = assetListLine(row.record);
    return row;
}

void showCurrent(Session& session) {
    // An empty window has no current record to show.
    if (session.window.empty()) return;
    showAssetValues(session.context, session.tables, kRecordFormRow,
                    valuesOfRecord(session.window.current().record));
}

void showListHelp(Session& session) {
    const std::string escape = session.mode == ListMode::Adding ? help::kMenu : help::kEscape;
    // The new line is offered no F5, in step with browseRecords, which ignores that key there.
    showHelpLine(session.context,
                 escape + "  " + help::kUpDownHint +
                     (onNewLine(session) ? " SELECT  <F1> ADD RECORD"
                                         : " SELECT  <F1> MODIFY RECORD  <F5> DELETE RECORD"));
    commandKeysMessage(session.context);
}

void drawScreen(Session& session) {
    ProgramContext& context = session.context;
    clearWorkArea(context);
    printAt(context, kListHeader, 5, 2, kNormal);
    printAt(context, kListUnderline, 6, 2, kNormal);
    drawList(context, session.window);
    // The band comes before the values, which are written into its cells.
    drawAssetForm(context, session.tables, kRecordFormRow);
    showCurrent(session);
    showListHelp(session);
}

// The common end of modifying, adding and deleting. The row and the screen change at once, while
// the record itself goes to the buffer and may reach the disk later.
void storeRecord(Session& session, const std::string& before, std::string record) {
    ListRow& row = session.window.current();
    // The flag is raised here and not lowered again until the next browse, so one such change
    // among many is enough for the export offer.
    if (indexOrDescriptionChanged(before, record)) session.indexOrDescriptionChanged = true;
    session.somethingStored = true;
    row.record = record;
    setCurrentLine(session.context, session.window, assetListLine(record));
    // The record is moved away, so this has to stay behind the lines that still read it.
    session.pending.addAndFlushIfFull(session.context, std::move(record), row.recordNumber);
}

void modifyRecord(Session& session) {
    ListRow& row = session.window.current();
    const std::string before = row.record;
    AssetValues values = valuesOfRecord(before);
    // The date of the change is set at once.
    values[kModifiedDateEntry - 1] = displayDate(today(session));
    showAssetValues(session.context, session.tables, kRecordFormRow, values);
    if (editAssetForm(session.context, session.tables, kRecordFormRow, FormUse::Modify, values) !=
        FormEnd::Accepted) {
        // The row has not been touched, so this brings back the old values, the old modified date
        // included.
        showCurrent(session);
        return;
    }
    storeRecord(session, before, recordOfValues(values));
}

void addRecord(Session& session) {
    ProgramContext& context = session.context;
    if (session.recordCount >= kMaxAssetRecords) {
        // browseRecords leaves this message standing by not redrawing the help line after it.
        showMessage(context, kFullFileMessage);
        return;
    }
    const std::string blank = session.window.current().record;
    AssetValues values = valuesOfRecord(blank);
    if (editAssetForm(context, session.tables, kRecordFormRow, FormUse::Add, values) !=
        FormEnd::Accepted) {
        showCurrent(session);
        return;
    }
    // The count rises together with the storing: from now on loadRow looks for this number in the
    // buffer or on disk instead of making a blank record.
    session.recordCount = session.window.current().recordNumber;
    storeRecord(session, blank, recordOfValues(values));
    // A fresh line for the next record.
    const int next = session.recordCount + 1;
    // The entries and the window have to grow together, since window positions are looked up in
    // entries. After record 13 is added, both end with 14.
    session.entries.push_back(next);
    const std::string fresh = newAssetRecord(next, today(session));
    appendToList(context, session.window, {next, fresh, assetListLine(fresh)});
    // The form follows the cursor to the new line, every field of it.
    showCurrent(session);
}

void deleteRecord(Session& session) {
    ProgramContext& context = session.context;
    showMessage(context, kSureQuestion);
    for (;;) {
        // Keys other than Y, N and those that lead back are ignored, and the question stays.
        const std::string answer = getKey(context);
        if (answer == "Y") break;
        if (answer == "N" || leavesBack(answer)) return;
    }
    const std::string before = session.window.current().record;
    // The record is marked, not removed: it keeps its number and its line in the list.
    storeRecord(session, before, deletedAssetRecord(before));
    showCurrent(session);
}

}  // namespace

// The callback below holds the address of this session, so a session must stay where it was built
// as long as its buffer is in use.
Session::Session(ProgramContext& programContext)
    : context(programContext),
      pending(PendingWriteSetup{
          kAssetFile,
          kAssetChannel,
          static_cast<int>(kAssetRecordLength),
          kPendingCapacity,
          DiskFullHandling::Retry,
          // The appended records are durable now; only then does the count include them.
          {[this](ProgramContext& writing, int highest) {
              // Changes to counted records need no new count: with 12 on disk, a batch up to
              // record 5 ends here, while one up to 13 writes 13. After a failed write countOnDisk
              // keeps its old value.
              if (highest <= countOnDisk) return true;
              if (!writeAssetCounters(writing, kCounterChannel,
                                      {{CounterField::RecordCount, highest}}))
                  return false;
              countOnDisk = highest;
              return true;
          }},
          // Nothing follows from the records but their count, written only once they are
          // durable: a kill before it leaves records the count does not name yet, and no file
          // that could disagree with them. No journal is needed.
          {}}) {
    window.shape = ListWindowShape{kListRows, 7, 2, 78};
}

// The parts add up to the 78 columns of the window: 1+4+4+9+4+8+5+4+3+35+1. The description is cut
// from 50 characters to 35 for this.
std::string assetListLine(std::string_view record) {
    std::string line = " " + assetField(record, kAssetNumberField) + std::string(4, ' ') +
                       shownAssetField(record, kAssetValueField) + std::string(4, ' ') +
                       shownAssetField(record, kAssetModifiedDateField) + std::string(5, ' ') +
                       assetField(record, kAssetIndexField) + std::string(3, ' ') +
                       assetField(record, kAssetDescriptionField).substr(0, 35) + " ";
    return fitText(line, 78);
}

void offerIndexExport(Session& session) {
    ProgramContext& context = session.context;
    if (context.state.terminating) return;
    showMessage(context, kExportQuestion);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        if (answer == "Y") break;
        if (answer == "N" || leavesBack(answer)) return;
    }
    standBy(context);
    std::vector<std::string> records;
    // Reads the file and not the buffer, so the waiting records must have been flushed before, as
    // browseRecords does.
    while (!readAssetRecords(context, kWorkChannel, 1, session.recordCount, records))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    writeAssetIndexList(context, kWorkChannel, assetIndexItems(records, kExportedAssetNameLength));
}

// The caller fills entries first. The window opens at the last of them, which while adding is the
// new line.
void browseRecords(Session& session, ListMode mode) {
    ProgramContext& context = session.context;
    session.mode = mode;
    session.somethingStored = false;
    session.indexOrDescriptionChanged = false;
    // Opened before the first rows are loaded, because currentRecord reads through the same
    // channel.
    session.pending.openFile(context);
    auto load = [&](int position) { return loadRow(session, position); };
    placeWindowAtEnd(session.window, static_cast<int>(session.entries.size()), load);
    drawScreen(session);
    for (;;) {
        const std::string keyText = getKey(context);
        if (moveOnKey(context, session.window, keyText, load, session.pending)) {
            showCurrent(session);
            // A move onto or off the new line changes which keys are offered.
            showListHelp(session);
        } else if (keyText == key::Enter || keyText == key::F1) {
            if (session.window.empty()) continue;
            if (onNewLine(session))
                addRecord(session);
            else if (!isDeletedAsset(session.window.current().record))
                modifyRecord(session);
            if (context.state.message != kFullFileMessage) showListHelp(session);
        } else if (keyText == key::F5) {
            if (session.window.empty() || onNewLine(session) ||
                isDeletedAsset(session.window.current().record))
                continue;
            deleteRecord(session);
            showListHelp(session);
        } else if (leavesBack(keyText)) {
            // The waiting records need the open channel, so they are flushed before it is closed
            // and before the export reads the file.
            session.pending.flush(context);
            disk::close(context, kAssetChannel);
            context.state.errorFlag = 0;
            // Changed amounts or dates alone bring no offer, as the list holds indexes and
            // descriptions.
            if (session.somethingStored && session.indexOrDescriptionChanged)
                offerIndexExport(session);
            return;
        }
    }
}

}  // namespace homefin::holdrec
