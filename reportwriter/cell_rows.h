#pragma once
// The rows of worksheet and DIF files: a title row, a heading row, then one row per record,
// each a list of cells that follow the column list (spacers and the totals entry make none).

#include <functional>
#include <string>
#include <vector>

#include "reportwriter/report_format.h"

namespace homefin::report {

struct Cell {
    CellKind kind = CellKind::Label;
    std::string text;
};
using CellRow = std::vector<Cell>;

// One label holding the title (without its centring blanks).
CellRow titleCells(const ReportFormat& format);
// One label per cell of each data column, holding its part of the heading.
CellRow headingCells(const Catalogue& catalogue, const ReportFormat& format);
// The cells of a record: each data column's text (from `columnText`, cut or padded to its
// width) split into the column's cells.
CellRow recordCells(const Catalogue& catalogue, const ReportFormat& format,
                    const std::function<std::string(int column)>& columnText);

}  // namespace homefin::report
