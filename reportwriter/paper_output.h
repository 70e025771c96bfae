#pragma once
// A report on paper pages of 66 lines, for the printer and for text files: the top margin, the
// header, up to 50 records, the totals block when it is due and fits, blank lines, the footer
// with the page number. Totals that did not fit get a page of their own.

#include <string>

#include "reportwriter/report_run.h"

namespace homefin::report {

// Where the pages go, line by line.
class PageSink {
  public:
    virtual ~PageSink() = default;
    // Takes one output line; false when it could not be written (the report stops there).
    virtual bool line(const std::string& text) = 0;
    // Takes the line of a record: by default made by the run and taken as any line; a sink that
    // can make it straight where its bytes go does so instead.
    virtual bool recordLine(ReportRun& run, const ReportRecord& record) {
        return line(run.line(record, TextStyle::Printed));
    }
};

// False when a line could not be written. Esc ends the record output at once (the page is not
// completed); totals still due then go on their own page.
bool printPages(ReportRun& run, PageSink& sink, int firstTopMargin);

}  // namespace homefin::report
