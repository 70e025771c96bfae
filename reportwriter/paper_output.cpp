/*
 * Builds the report a page at a time: it pulls records from the ReportRun, sends the lines to the
 * PageSink and gives up at the first line the sink refuses. The run's totals flag decides whether
 * the totals close the last record page or follow on a page of their own.
 */
#include "reportwriter/paper_output.h"

namespace homefin::report {
namespace {

constexpr int kTopMargin = 4;

bool sendAll(PageSink& sink, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (!sink.line(line)) return false;
    return true;
}

}  // namespace

bool printPages(ReportRun& run, PageSink& sink, int firstTopMargin) {
    const std::vector<std::string> header = blockHeader(run.catalogue(), run.format());
    int page = 1;
    int topMargin = firstTopMargin;
    bool stopped = false;
    while (!stopped && run.recordsLeft()) {
        if (!sendAll(sink, std::vector<std::string>(static_cast<std::size_t>(topMargin))) ||
            !sendAll(sink, header))
            return false;
        int printed = 0;
        ReportRecord record;
        while (printed < kPageRecords && run.take(record)) {
            if (!sink.recordLine(run, record)) return false;
            ++printed;
            if (run.escPressed()) {
                stopped = true;
                break;
            }
        }
        // Esc leaves before pageBottom and before the page number goes up, so a totals page that
        // follows carries the number of the page cut short.
        if (stopped) break;
        std::vector<std::string> totals;
        // The totals are complete only once recordsLeft() finds nothing more. With two used totals
        // the block takes 4 lines, so on a 50-record page it fits after 46 records but not after
        // 47; the flag then stays on for the code after the loop.
        if (run.totalsDue() && !run.recordsLeft() && printed + run.totalsLines() <= kPageRecords) {
            if (usedTotals(run.totals()) > 0)
                totals = totalsBlock(run.totals(), run.host().paperPicture);
            run.totalsDone();
        }
        if (!sendAll(sink, pageBottom(printed, totals, run.width(), page))) return false;
        ++page;
        topMargin = kTopMargin;
    }
    if (run.totalsDue() && usedTotals(run.totals()) > 0 &&
        !sendAll(sink,
                 totalsPage(totalsBlock(run.totals(), run.host().paperPicture), run.width(), page)))
        return false;
    run.totalsDone();
    return true;
}

}  // namespace homefin::report
