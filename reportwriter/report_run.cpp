/*
 * Stands between the host's record source and the report targets. Construction opens the records
 * and destruction closes them; in between, recordsLeft() fills a one-record buffer and take()
 * empties it, adding to the totals only what is really handed out.
 */
#include "reportwriter/report_run.h"

#include <utility>

#include "platform/keys.h"

namespace homefin::report {

// Context, host and format are kept as references, so all three must outlive the run.
ReportRun::ReportRun(ProgramContext& context, ReportHost& host, const ReportFormat& format,
                     RecordSource source)
    : context_(context), host_(host), format_(format) {
    const HostSettings& settings = host.settings();
    width_ = reportWidth(settings.catalogue, format);
    entries_ = placedEntries(settings.catalogue, format);
    totalsWanted_ = hasTotalsEntry(settings.catalogue, format);
    totalsDue_ = totalsWanted_;
    for (const std::string& label : settings.totalLabels) totals_.push_back({label, false, 0});
    const RecordCounts counts = host.readCounts(context);
    count_ = source == RecordSource::All ? counts.records : counts.lastSearch;
    host.openRecords(context, source);
}

ReportRun::~ReportRun() {
    host_.closeRecords(context_);
}

bool ReportRun::recordsLeft() {
    if (haveAhead_) return true;
    if (ended_) return false;
    if (!host_.nextRecord(context_, ahead_)) {
        // Remembered so that the host is not asked again after it has reported the end.
        ended_ = true;
        return false;
    }
    haveAhead_ = true;
    return true;
}

bool ReportRun::take(ReportRecord& record) {
    if (!recordsLeft()) return false;
    // The swap hands over the record read ahead and keeps the caller's old one as the buffer that
    // the next nextRecord call fills.
    std::swap(record, ahead_);
    haveAhead_ = false;
    host_.addToTotals(record, totals_, totalsWanted_);
    return true;
}

const std::string& ReportRun::line(const ReportRecord& record, TextStyle style) {
    line_.clear();
    appendLine(line_, record, style);
    return line_;
}

void ReportRun::appendLine(std::string& out, const ReportRecord& record, TextStyle style) {
    host_.appendRecordLine(out, entries_, record, style);
}

void ReportRun::writeCells(const ReportRecord& record, CellWriter& cells) {
    host_.writeRecordCells(cells, entries_, record);
}

bool ReportRun::escPressed() {
    // Checked first so that a report with no key pressed does not stop to wait in readKey(). A key
    // other than these two is used up and ignored.
    if (!context_.console.keyWaiting()) return false;
    // The terminate key (the window closed) ends the output as Esc does.
    const std::string keyText = context_.console.readKey();
    return keyText == key::Esc || keyText == key::Terminate;
}

}  // namespace homefin::report
