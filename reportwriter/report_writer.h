#pragma once
// The report writer: the dialogue from the record source to "WANT TO PRINT ANOTHER REPORT?",
// creating, loading and saving report formats, and producing reports on the screen, the
// printer or a disk file. A host program (report_host.h) runs it from its menu item.

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::report {

// Reads DEFAULT.WKS from the program drive, once at program start. A template that is missing
// or damaged leaves worksheet output off (the dialogue says so when it is chosen).
void loadWorksheetTemplate(ProgramContext& context, WriterState& state);

// The report function: draws the catalogue screen, forgets any format of an earlier run of the
// function and runs the dialogue until the user leaves it.
void runReportWriter(ProgramContext& context, ReportHost& host, WriterState& state);

}  // namespace homefin::report
