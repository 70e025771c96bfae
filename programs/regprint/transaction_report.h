#pragma once
// The transaction report: the report writer run over the register, all transactions or the
// last search, with the account IDs read again at the start of every report.

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::regprint {

// Runs the report function from the menu item.
void runTransactionReport(ProgramContext& context, report::WriterState& state);

}  // namespace homefin::regprint
