/*
 * Draws a report page by page. Each pass of the loop clears the work area, repeats the header,
 * takes records from the run until the page is full, and then waits for a key. The run holds the
 * position in the records and the state of the totals, so the steps here ask it what is left.
 */
#include "reportwriter/screen_output.h"

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "platform/keys.h"

namespace homefin::report {
namespace {

constexpr int kTitleRow = 4;
// Header lines start at row 4, so three fit before row 7; a fourth would share a row with the
// first record.
constexpr int kFirstRecordRow = 7;

void showLine(ProgramContext& context, const std::string& line, int row) {
    printAt(context, " " + line.substr(0, std::min<std::size_t>(line.size(), 78)), row, 1, kNormal);
}

void showTotals(ReportRun& run, int firstRow) {
    // With no totals in use nothing is drawn, but the run is still told that they are dealt with.
    if (usedTotals(run.totals()) == 0) return run.totalsDone();
    const std::vector<std::string> block = totalsBlock(run.totals(), run.host().screenPicture);
    for (std::size_t line = 0; line < block.size(); ++line)
        showLine(run.context(), block[line], firstRow + static_cast<int>(line));
    run.totalsDone();
}

// PRESS THE ENTER KEY TO CONTINUE: true for Enter, false for Esc.
bool nextPage(ProgramContext& context) {
    showMessage(context, kPressEnterMessage);
    // Other keys are ignored and the wait starts again.
    for (;;) {
        const std::string keyText = getAnswerKey(context);
        if (keyText == key::Enter) return true;
        if (leavesBack(keyText)) return false;
    }
}

}  // namespace

void showOnScreen(ReportRun& run) {
    ProgramContext& context = run.context();
    const std::vector<std::string> header = blockHeader(run.catalogue(), run.format());
    bool stopped = false;
    while (!stopped && run.recordsLeft()) {
        clearWorkArea(context);
        for (std::size_t line = 0; line < header.size(); ++line)
            showLine(context, header[line], kTitleRow + static_cast<int>(line));
        showMessage(context, "PRINTING....");
        int shown = 0;
        ReportRecord record;
        // The page limit is tested first, so a full page does not take a record it has no row for.
        while (shown < kScreenRecords && run.take(record)) {
            showLine(context, run.line(record, TextStyle::Printed), kFirstRecordRow + shown);
            ++shown;
            if (run.escPressed()) {
                stopped = true;
                break;
            }
        }
        if (stopped) break;
        // Totals must fit under the final record: 12 records and 5 lines fill the 17 rows, with
        // the totals starting at row 19. With 13 records they go to a cleared screen after the
        // loop.
        if (run.totalsDue() && !run.recordsLeft() && shown + run.totalsLines() <= kScreenRecords)
            showTotals(run, kFirstRecordRow + shown);
        if (!nextPage(context)) stopped = true;
    }
    if (run.totalsDue() && usedTotals(run.totals()) > 0) {
        clearWorkArea(context);
        showTotals(run, 6);
    }
    // Reached on every path, also right after showTotals has made the same call, so totalsDone
    // must bear repeating.
    run.totalsDone();
}

}  // namespace homefin::report
