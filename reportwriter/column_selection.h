#pragma once
// Creating a report format: the catalogue screen, the title, and the column selection with its
// cursor, the ruler of headings on rows 22 and 23 and the report width used.

#include "common/context/program_context.h"
#include "reportwriter/report_format.h"

namespace homefin::report {

// The catalogue screen: the items 1..N + 2 under their column headings and "Columns Used:".
void drawCatalogueScreen(ProgramContext& context, const Catalogue& catalogue);

enum class CreateResult { Created, BackToSource, BackToChoice };

// "REPORT TITLE?" and the column selection. Created: `format` holds the new format. Esc at the
// title goes back to the record source, Esc in the selection to the load-or-create question.
CreateResult createFormat(ProgramContext& context, const Catalogue& catalogue,
                          ReportFormat& format);

// The selection loop alone, on the catalogue screen (for a title already typed).
bool selectColumns(ProgramContext& context, const Catalogue& catalogue, ReportFormat& format);

}  // namespace homefin::report
