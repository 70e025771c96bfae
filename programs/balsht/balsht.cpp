/*
 * Runs the balance sheet program: it opens the transaction disk, gathers the sheet, warns about
 * accounts out of balance, and shows or prints the lines. collectSheet does all the reading before
 * the user is asked anything, and the screen and the printer get the same lines. Apart from a
 * start that startProgram itself ends, each way out of balanceSheet, whether finished, declined or
 * without a usable disk, goes through returnToMenu.
 */
#include "programs/balsht/balsht.h"

#include <string>
#include <vector>

#include "common/disk/disk_retry.h"
#include "common/printing/printed_pages.h"
#include "common/printing/printer_output.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/asset_files.h"
#include "common/register/register_files.h"
#include "common/register/register_reader.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/menu_bar.h"
#include "common/widgets/text_pages.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/balsht/balance_sheet.h"

namespace homefin {
namespace {

using namespace balsht;

// The register has a channel to itself; the counters, the account table and the asset files take
// turns on the other.
constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;

// The records of ASSTLIAB.DAT that ARECORD.CNT names, held to what the file holds; none when
// the data disk has no asset/liability files. False after a trapped error.
bool readAssetSheetRecords(ProgramContext& context, std::vector<std::string>& records) {
    // The caller repeats the call after an error, so records left from a failed try must go first.
    records.clear();
    const char drive = context.block.dataDriveLetter();
    // Anything but 0 means the file is not there. Lacking either file counts as success with no
    // records; false would send the caller into its retry loop.
    if (context.drives.exists(drive, kAssetFile) != 0 ||
        context.drives.exists(drive, kAssetCounterFile) != 0)
        return true;
    RecordCounters counters;
    int count = 0;
    // Each step needs the one before it, and && stops at the first that fails: the counters give
    // the count, and the count says how many records to read from number 1 on.
    return readAssetCounters(context, kFileChannel, counters) &&
           trustedAssetCount(context, kFileChannel, counters, count) &&
           readAssetRecords(context, kFileChannel, 1, count, records);
}

// The whole register in memory, to walk its balance chain.
std::string readRegister(ProgramContext& context, int recordCount) {
    RecordSource whole;
    whole.recordCount = recordCount;
    RegisterReader reader(context, kRegisterChannel);
    reader.open();
    std::string bytes;
    // The size is widened before multiplying, so the product is not computed in int.
    bytes.reserve(static_cast<std::size_t>(whole.size()) * kTransactionLength);
    // The first callback empties the buffer; without it, a pass begun again would leave earlier
    // records in front and shift all that follow.
    readSourcePass(
        reader, whole, [&] { bytes.clear(); },
        [&](int, std::string_view record) { bytes += record; });
    return bytes;
}

BalanceSheet collectSheet(ProgramContext& context, const RecordCounters& counters) {
    const AccountTable accounts = loadAccountTable(context, kFileChannel);
    std::vector<std::string> assetRecords;
    // Repeats until the asset files are read, with a wait for the user's disk after each trapped
    // error.
    while (!readAssetSheetRecords(context, assetRecords))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    BalanceSheet sheet = buildBalanceSheet(accounts, assetRecords);
    const int count = registerRecordCount(context, kRegisterChannel, counters);
    std::string registerBytes = readRegister(context, count);
    // The chain is carried forward in memory from the same account table that built the sheet, so
    // the stored balances compared are the ones shown.
    sheet.outOfBalance =
        accountsOutOfBalance(accounts, carryRegisterForward(registerBytes, count, accounts));
    return sheet;
}

void printSheet(ProgramContext& context, const std::vector<std::string>& lines) {
    PrinterOutput printer(context);
    // Nothing has been sent yet if the user gives up here.
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    // On pages of 66 lines, as the other printed reports: the sheet heads its own first page.
    PrintedPages pages({});
    auto send = [&](const std::vector<std::string>& paged) {
        return sendLines(context, printer, paged);
    };
    // Once a send fails, the remaining lines and the end of the page are skipped, but the printer
    // is still closed.
    bool going = true;
    for (const std::string& line : lines)
        if (going) going = send(pages.set(line));
    if (going) send(pages.finishPage());
    printer.close();
}

NextProgram balanceSheet(ProgramContext& context) {
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, " Balance Sheet ");
    standBy(context);
    RecordCounters counters;
    if (!openTransactionDisk(context, kFileChannel, counters, RegisterUse::Read)) return returnToMenu(context);
    standBy(context);
    const BalanceSheet sheet = collectSheet(context, counters);
    const std::vector<std::string> lines = sheetLines(sheet, context.state.displayDate);
    // The warning comes before the choice of output, so the user can go back and run the balance
    // forward first. Any key that does not leave goes on with the stored balances.
    if (const std::string warning = outOfBalanceWarning(sheet); !warning.empty()) {
        showMessage(context, warning);
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) return returnToMenu(context);
    }
    switch (askScreenOrPrinter(context)) {
        case ReportDestination::Screen:
            showTextPages(context, cutIntoPages(lines));
            break;
        case ReportDestination::Printer:
            printSheet(context, lines);
            break;
        case ReportDestination::None:
            break;
    }
    return returnToMenu(context);
}

}  // namespace

// startProgram gets the program's body as a function and decides when to run it.
NextProgram runBalsht(ProgramContext& context) {
    return startProgram(context, balanceSheet);
}

}  // namespace homefin
