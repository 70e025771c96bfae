#pragma once
// A report written into the file the disk dialogue opened: QUILLPAD text (the printed pages),
// DIF or a worksheet.

#include "reportwriter/disk_dialogue.h"
#include "reportwriter/report_run.h"

namespace homefin::report {

// Writes and closes the file; a failure shows the disk error box and then
// "PRINT REPORT TO DISK UNSUCCESSFUL - PRESS ANY KEY TO CONTINUE" (the unfinished file is not
// left under the report's name). A worksheet that reaches its last row ends there with a
// message that says how many records it holds.
void writeReportFile(ReportRun& run, const DiskTarget& target, const WriterState& state);

}  // namespace homefin::report
