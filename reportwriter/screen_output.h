#pragma once
// A report on the screen: pages of 17 records in the work area, each waiting for Enter (Esc
// ends the report), with the totals block below the last records when it fits.

#include "reportwriter/report_run.h"

namespace homefin::report {

void showOnScreen(ReportRun& run);

}  // namespace homefin::report
