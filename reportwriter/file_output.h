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

// The row-limited cell file behind the DIF and worksheet formats, for tests and benchmarks:
// the bytes of a whole file, and how many records it holds.
struct CellFileResult {
    bool written = false;
    int records = 0;
    bool full = false;  // the worksheet reached its last row
};
class OutputFile;
CellFileResult writeCellFile(ReportRun& run, FileFormat format, const WriterState& state,
                             OutputFile& file);
bool writeTextFile(ReportRun& run, OutputFile& file);

}  // namespace homefin::report
