#pragma once
// One report being produced: the host's records read one ahead (so a block knows whether it
// ends the report), the totals, and the lines and cells made from each record. The targets
// (screen, paper, cell files) take their blocks from here.

#include <string>

#include "common/context/program_context.h"
#include "reportwriter/cell_rows.h"
#include "reportwriter/report_host.h"

namespace homefin::report {

class ReportRun {
  public:
    // Clears the totals, reads the counts and starts the host's records.
    ReportRun(ProgramContext& context, ReportHost& host, const ReportFormat& format,
              RecordSource source);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    ProgramContext& context() { return context_; }
    const HostSettings& host() const { return host_.settings(); }
    const Catalogue& catalogue() const { return host_.settings().catalogue; }
    const ReportFormat& format() const { return format_; }
    int width() const { return width_; }
    // The records the source holds by the counts (the blocks may hold fewer).
    int count() const { return count_; }

    // The next record (added to the totals); false when none is left.
    bool take(ReportRecord& record);
    bool recordsLeft();

    // The line of a record; it stands until the next line is made.
    const std::string& line(const ReportRecord& record, TextStyle style);
    // The same line appended to `out`.
    void appendLine(std::string& out, const ReportRecord& record, TextStyle style);
    // Writes the cells of a record to `cells`.
    void writeCells(const ReportRecord& record, CellWriter& cells);

    // The totals flag: on while a totals block is still to be output; a target clears it once
    // it has output the block (or found no total used).
    bool totalsDue() const { return totalsDue_; }
    void totalsDone() { totalsDue_ = false; }
    const Totals& totals() const { return totals_; }
    // The lines the totals block takes: two blank lines and one per used total.
    int totalsLines() const { return 2 + usedTotals(totals_); }

    // Polls the keyboard once: true when Esc was pressed (the output then stops).
    bool escPressed();

  private:
    ProgramContext& context_;
    ReportHost& host_;
    const ReportFormat& format_;
    int width_ = 0;
    int count_ = 0;
    std::vector<PlacedEntry> entries_;
    Totals totals_;
    bool totalsWanted_ = false;
    bool totalsDue_ = false;
    // The record read ahead; its storage and the line's serve every record of the report.
    ReportRecord ahead_;
    bool haveAhead_ = false;
    bool ended_ = false;
    std::string line_;
};

}  // namespace homefin::report
