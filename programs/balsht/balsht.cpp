/*
 * Collects the balance sheet, turns it into text lines once and sends those same lines either to
 * the screen or to the printer. The data disk must be opened first, because collecting uses the
 * counters handed to that step. Every way out of balanceSheet goes through returnToMenu.
 */
#include "programs/balsht/balsht.h"

#include <string>
#include <vector>

#include "common/disk/disk_retry.h"
#include "common/printing/printed_pages.h"
#include "common/printing/printer_output.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/statements/sheet_pass.h"
#include "common/widgets/menu_bar.h"
#include "common/widgets/text_pages.h"
#include "formats/counters.h"
#include "platform/keys.h"

namespace homefin {
namespace {

using namespace statements;

constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;

// Gives up without printing when the printer does not open; the caller then returns to the menu as
// after a finished print.
void printSheet(ProgramContext& context, const std::vector<std::string>& lines) {
    PrinterOutput printer(context);
    if (!openWhenReady(context, printer, help::kMenu, OtherKeys::WaitAgain)) return;
    showHelpLine(context, help::kEscape);
    // On pages of 66 lines, as the other printed reports: the sheet heads its own first page.
    PrintedPages pages({});
    sendOnPages(context, printer, pages, lines);
    printer.close();
}

NextProgram balanceSheet(ProgramContext& context) {
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, " Balance Sheet ");
    standBy(context);
    RecordCounters counters;
    if (!openTransactionDisk(context, kFileChannel, counters, RegisterUse::Read))
        return returnToMenu(context);
    standBy(context);
    const BalanceSheet sheet =
        collectBalanceSheet(context, kRegisterChannel, kFileChannel, counters);
    const std::vector<std::string> lines = sheetLines(sheet, context.state.displayDate);
    // The warning comes before the choice of screen or printer and does not block the sheet: a key
    // that leaves goes back to the menu, any other goes on.
    if (const std::string warning = outOfBalanceWarning(sheet); !warning.empty()) {
        showMessage(context, warning);
        showHelpLine(context, help::kMenu);
        if (leavesBack(getAnswerKey(context))) return returnToMenu(context);
    }
    showOrPrint(
        context, [&] { showTextPages(context, cutIntoPages(lines)); },
        [&] { printSheet(context, lines); });
    return returnToMenu(context);
}

}  // namespace

NextProgram runBalsht(ProgramContext& context) {
    return startProgram(context, balanceSheet);
}

}  // namespace homefin
