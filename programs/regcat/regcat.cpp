#include "programs/regcat/regcat.h"

#include <string>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/printing/printer_output.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/record_source.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/code_lists.h"
#include "formats/transaction_record.h"
#include "programs/regcat/category_report.h"
#include "programs/regcat/split_gathering.h"

namespace homefin {
namespace {

using namespace regcat;

constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;

const std::string kNoRecordsMessage = "NO RECORDS FOUND - PRESS ANY KEY TO CONTINUE";

// One look at the data disk: TRANSACT.DAT is there, TRECORD.CNT can be read, and the number of
// records that TRANSACT.DAT really holds of the ones the counter names.
bool checkDataDisk(ProgramContext& context, RecordCounters& counters, int& recordCount) {
    if (!checkTransactionDisk(context, kFileChannel, counters, RegisterUse::Read)) return false;
    if (!disk::open(context, kRegisterChannel, DriveIndex::Data, kTransactionFile, OpenMode::Random,
                    static_cast<int>(kTransactionLength)))
        return false;
    recordCount = trustedRecordCount(context, kRegisterChannel, counters);
    return disk::close(context, kRegisterChannel);
}

// The data-disk prompt until the disk is there; it has no way out but the disk.
int openDataDisk(ProgramContext& context, RecordCounters& counters) {
    int recordCount = 0;
    context.state.quiet = 1;
    while (!checkDataDisk(context, counters, recordCount)) diskRetryWait(context);
    context.state.quiet = 0;
    return recordCount;
}

enum class TitlePage { Sent, Failed, Escaped };

TitlePage sendTitlePage(ProgramContext& context, PrinterOutput& printer) {
    for (const std::string& line : titlePageLines()) {
        if (!printer.send(line)) return TitlePage::Failed;
        if (escapeTyped(context)) return TitlePage::Escaped;
    }
    return TitlePage::Sent;
}

// The ready question and the title page until the title page has gone out; false when the
// user said no or pressed Esc (nothing is left open then).
bool startPrinting(ProgramContext& context, PrinterOutput& printer) {
    for (;;) {
        if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return false;
        const TitlePage title = sendTitlePage(context, printer);
        if (title == TitlePage::Sent) return true;
        printer.close();
        if (title == TitlePage::Escaped) return false;
    }
}

// The report on the printer. Esc, or a line that does not go out (its error box has been
// shown), ends it at once.
void printReport(ProgramContext& context, const CategoryCollection& collection,
                 const CategoryNames& names) {
    PrinterOutput printer(context);
    if (!startPrinting(context, printer)) return;
    showHelpLine(context, help::kEscape);
    PrintedPages pages = reportPages();
    auto send = [&](const std::string& line) {
        for (const std::string& head : pages.before())
            if (!printer.send(head)) return false;
        if (!printer.send(line) || escapeTyped(context)) return false;
        for (const std::string& foot : pages.after())
            if (!printer.send(foot)) return false;
        return true;
    };
    if (reportBody(collection, names, send)) {
        while (pages.pageOpen() && send("")) {
        }
    }
    printer.close();
}

NextProgram reportByCategory(ProgramContext& context) {
    standBy(context);
    clearWorkArea(context);
    RecordCounters counters;
    const int recordCount = openDataDisk(context, counters);
    const RecordScope scope = recordScopeOf(context.block.handoverText[searchScope]);
    if (recordCount == 0 || (scope == RecordScope::LastSearch && counters.lastSearch <= 0))
        return sayAndReturnToMenu(context, kNoRecordsMessage);
    const RecordSource source =
        loadRecordSource(context, kFileChannel, scope, recordCount, counters.lastSearch);
    if (source.empty()) return sayAndReturnToMenu(context, kNoRecordsMessage);

    const CategoryNames names = loadCategoryNames(context, kFileChannel);
    const CategoryCollection collection = gatherSplits(context, kRegisterChannel, source);
    printReport(context, collection, names);
    return returnToMenu(context);
}

}  // namespace

NextProgram runRegcat(ProgramContext& context) {
    return startProgram(context, reportByCategory);
}

}  // namespace homefin
