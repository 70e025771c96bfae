#pragma once
// The asset/liability report: the report writer run over the asset/liability records, all of
// them or the last search, deleted records left out.

#include "common/context/program_context.h"
#include "reportwriter/report_host.h"

namespace homefin::holdrpt {

void runAssetReport(ProgramContext& context, report::WriterState& state);

}  // namespace homefin::holdrpt
