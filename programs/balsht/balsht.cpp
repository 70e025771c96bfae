#include "programs/balsht/balsht.h"

#include <string>
#include <vector>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/printing/printer_output.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/register_files.h"
#include "common/register/register_reader.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/menu_bar.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/balsht/balance_sheet.h"

namespace homefin {
namespace {

using namespace balsht;

constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;
constexpr int kFirstRow = 4;
constexpr int kPageRows = 20;  // rows 4 to 23
constexpr int kNormal = 7;

const std::string kAssetFile = "ASSTLIAB.DAT";
const std::string kAssetCounterFile = "ARECORD.CNT";

// The records of ASSTLIAB.DAT the counter names and the file holds; none when the data disk
// has no asset/liability files. False after a trapped error.
bool readAssetRecords(ProgramContext& context, std::vector<std::string>& records) {
    records.clear();
    const char drive = context.block.dataDriveLetter();
    if (context.drives.exists(drive, kAssetFile) != 0 ||
        context.drives.exists(drive, kAssetCounterFile) != 0)
        return true;
    std::string counter;
    if (!disk::open(context, kFileChannel, DriveIndex::Data, kAssetCounterFile, OpenMode::Random,
                    static_cast<int>(kCounterRecordLength)))
        return false;
    const bool counted = disk::readRecord(context, kFileChannel, 1, counter, '\0');
    if (!disk::close(context, kFileChannel) || !counted) return false;
    if (!disk::open(context, kFileChannel, DriveIndex::Data, kAssetFile, OpenMode::Random,
                    static_cast<int>(kAssetRecordLength)))
        return false;
    std::int64_t available = 0;
    bool ok = disk::recordCount(context, kFileChannel, available);
    const int count = ok ? usableCount(decodeCounters(counter).records, available) : 0;
    for (int n = 1; ok && n <= count; ++n) {
        std::string record;
        ok = disk::readRecord(context, kFileChannel, n, record);
        if (ok) records.push_back(fitAssetRecord(record));
    }
    return disk::close(context, kFileChannel) && ok;
}

// The whole register in memory, to walk its balance chain.
std::string readRegister(ProgramContext& context, int recordCount) {
    RegisterReader reader(context, kRegisterChannel);
    reader.open();
    for (;;) {
        const int retries = reader.retries();
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(recordCount) * kTransactionLength);
        for (int n = 1; n <= recordCount && reader.retries() == retries; ++n)
            bytes += reader.record(n);
        if (reader.retries() == retries) return bytes;
    }
}

int registerCount(ProgramContext& context, const RecordCounters& counters) {
    for (;;) {
        if (disk::open(context, kRegisterChannel, DriveIndex::Data, kTransactionFile,
                       OpenMode::Random, static_cast<int>(kTransactionLength))) {
            const int count = trustedRecordCount(context, kRegisterChannel, counters);
            if (disk::close(context, kRegisterChannel)) return count;
        }
        diskRetryWait(context, DataDiskKind::Transaction);
    }
}

BalanceSheet collectSheet(ProgramContext& context, const RecordCounters& counters) {
    const AccountTable accounts = loadAccountTable(context, kFileChannel);
    std::vector<std::string> assetRecords;
    while (!readAssetRecords(context, assetRecords))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    BalanceSheet sheet = buildBalanceSheet(accounts, assetRecords);
    const int count = registerCount(context, counters);
    std::string registerBytes = readRegister(context, count);
    sheet.outOfBalance =
        accountsOutOfBalance(accounts, carryRegisterForward(registerBytes, count, accounts));
    return sheet;
}

// The pages on the screen: PgDn or Enter the next page, PgUp the one before, Esc leaves.
void showPages(ProgramContext& context, const std::vector<std::string>& lines) {
    const int pages = (static_cast<int>(lines.size()) + kPageRows - 1) / kPageRows;
    int page = 0;
    for (;;) {
        clearWorkArea(context);
        for (int row = 0; row < kPageRows; ++row) {
            const std::size_t line = static_cast<std::size_t>(page * kPageRows + row);
            if (line < lines.size()) printAt(context, lines[line], kFirstRow + row, 3, kNormal);
        }
        const bool last = page == pages - 1;
        showMessage(context, last ? "PRESS ANY KEY TO CONTINUE"
                                  : "PAGE " + std::to_string(page + 1) + " OF " +
                                        std::to_string(pages) + " - <PgDn> NEXT PAGE");
        showHelpLine(context, help::kMenu);
        const std::string pressed = getKey(context);
        if (leavesBack(pressed)) return;
        if (pressed == key::PgUp) {
            if (page > 0) --page;
        } else if (!last) {
            ++page;
        } else if (pressed != key::PgDn) {
            return;
        }
    }
}

void printSheet(ProgramContext& context, const std::vector<std::string>& lines) {
    PrinterOutput printer(context);
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    for (const std::string& line : lines)
        if (!printer.send(line) || escapeTyped(context)) break;
    printer.close();
}

NextProgram balanceSheet(ProgramContext& context) {
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, " Balance Sheet ");
    standBy(context);
    RecordCounters counters;
    if (!openTransactionDisk(context, kFileChannel, counters)) return returnToMenu(context);
    standBy(context);
    const BalanceSheet sheet = collectSheet(context, counters);
    const std::vector<std::string> lines = sheetLines(sheet, context.state.displayDate);
    if (const std::string warning = outOfBalanceWarning(sheet); !warning.empty()) {
        showMessage(context, warning);
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) return returnToMenu(context);
    }
    showMessage(context, "SCREEN OR PRINTER?(S/P)");
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        if (leavesBack(answer)) break;
        if (answer == "S") {
            showPages(context, lines);
            break;
        }
        if (answer == "P") {
            printSheet(context, lines);
            break;
        }
    }
    return returnToMenu(context);
}

}  // namespace

NextProgram runBalsht(ProgramContext& context) {
    return startProgram(context, balanceSheet);
}

}  // namespace homefin
