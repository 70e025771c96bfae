#pragma once
// A report on paper pages of 66 lines, for the printer and for text files: the top margin, the
// header, up to 50 records, the totals block when it is due and fits, blank lines, the footer
// with the page number. Totals that did not fit get a page of their own.

#include <functional>
#include <string>

#include "reportwriter/report_run.h"

namespace homefin::report {

// Takes one output line; false when it could not be written (the report stops there).
using LineSink = std::function<bool(const std::string& line)>;

// False when a line could not be written. Esc ends the record output at once (the page is not
// completed); totals still due then go on their own page.
bool printPages(ReportRun& run, const LineSink& sink, int firstTopMargin);

}  // namespace homefin::report
