#pragma once
// The rows of worksheet and DIF files: a title row, a heading row, then one row per record,
// each a list of cells that follow the column list (spacers and the totals entry make none).

#include <functional>
#include <string>
#include <string_view>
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
// The cells of one data column: its text, already cut or padded to its width, split into the
// column's cells, which take the places of `row` from `count` on (`count` moves past them).
void putColumnCells(CellRow& row, std::size_t& count, const CatalogueColumn& column,
                    std::string_view text);
// The cells of a record, made in `row` (whose storage serves the next record): each data
// column's text (appended to `text`, emptied first, by `appendColumn(text, column)`; then cut
// or padded to its width) split into the column's cells.
void fillRecordCells(CellRow& row, std::string& text, const Catalogue& catalogue,
                     const std::vector<PlacedEntry>& entries,
                     const std::function<void(std::string& text, int column)>& appendColumn);

}  // namespace homefin::report
