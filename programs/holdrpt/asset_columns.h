#pragma once
// What the asset/liability report puts into the report writer's columns: the catalogue of 7
// columns, each column's text and cells for an asset/liability record, and the two totals.

#include <string>
#include <string_view>
#include <vector>

#include "reportwriter/cell_rows.h"
#include "reportwriter/display_money.h"
#include "reportwriter/page_layout.h"
#include "reportwriter/report_format.h"

namespace homefin::holdrpt {

// The 7 data columns and the totals item.
const report::Catalogue& assetCatalogue();

// The text of column 1..7 for an asset/liability record, exactly as wide as the column.
std::string assetColumnText(int column, std::string_view record, report::TextStyle style);

// The worksheet and DIF cells of an asset/liability record in a format's placed entries,
// written to `cells`: numbers and money read from the record's fields, dates as dates.
void writeAssetCells(report::CellWriter& cells, const std::vector<report::PlacedEntry>& entries,
                     std::string_view record);

// Adds a record's current value to the assets (index 2999 or less) or the liabilities (above
// 2999); a record without an index number is not totalled.
void addAssetToTotals(std::string_view record, report::Totals& totals);

}  // namespace homefin::holdrpt
