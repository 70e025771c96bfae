/*
 * Describes an asset/liability record to the report writer as seven numbered columns. The same
 * numbers 1 to 7 run through the catalogue, the printed text and the worksheet cells, so the three
 * must change together. Printed text is padded to the column width, while cells take numbers and
 * money straight from the record. Totals are kept apart from the columns and use the index number
 * to choose between two lines.
 */
#include "programs/holdrpt/asset_columns.h"

#include "formats/asset_record.h"
#include "formats/dates.h"

namespace homefin::holdrpt {
namespace {

using report::CatalogueColumn;
using report::CellPart;

constexpr int kHighestAssetIndex = 2999;

CatalogueColumn column(std::string description, std::string heading) {
    return {std::move(description), std::move(heading), {CellPart{}}};
}

report::Catalogue buildCatalogue() {
    report::Catalogue catalogue;
    // A column's place in this list is its number in the two switches below. The number ending
    // each description is the column's width, and the heading fills it: "Rec # " is 6 characters
    // for the 6 of column 1.
    catalogue.columns = {
        column("Record Number                  6", "Rec # "),
        column("Description                   51",
               " Description                                       "),
        column("Original Amount               12", "    $ Cost  "),
        column("Original Date                 10", "Purchased "),
        column("Index Number                   6", "Index "),
        column("Last Modified Date            10", " Modified "),
        column("Current Value                 12", "   $ Value  "),
    };
    catalogue.totalsDescription = "Assets/Liabilities Totals       ";
    return catalogue;
}

// MM/DD/YY from a record date; 8 blanks for a blank one.
std::string shownDate(std::string_view recordDate) {
    // Eight blanks keep a column without a date at its 10 characters: 1 + 8 + 1.
    if (recordDate.find_first_not_of(' ') == std::string_view::npos) return std::string(8, ' ');
    return displayDate(recordDate);
}

}  // namespace

const report::Catalogue& assetCatalogue() {
    static const report::Catalogue catalogue = buildCatalogue();
    return catalogue;
}

std::string assetColumnText(int column, std::string_view record, report::TextStyle style) {
    switch (column) {
        case 1:
            return " " + assetField(record, kAssetNumberField) + " ";
        case 2:
            return assetField(record, kAssetDescriptionField) + " ";
        case 3:
            return " " + report::displayMoney(assetField(record, kAssetCostField), style) + " ";
        case 4:
            return " " + shownDate(assetField(record, kAssetPurchaseDateField)) + " ";
        case 5:
            return " " + assetField(record, kAssetIndexField) + " ";
        case 6:
            return " " + shownDate(assetField(record, kAssetModifiedDateField)) + " ";
        case 7:
            return " " + report::displayMoney(assetField(record, kAssetValueField), style) + " ";
        default:
            return "";
    }
}

void writeAssetCells(report::CellWriter& cells, const std::vector<report::PlacedEntry>& entries,
                     std::string_view record) {
    for (const report::PlacedEntry& entry : entries) {
        // The switch reads the code as a column number, so an entry of another kind with code 3
        // would otherwise write the cost.
        if (entry.kind != report::EntryKind::Column) continue;
        switch (entry.code) {
            case 1:
                cells.integer(assetRecordNumber(record));
                break;
            case 2:
                cells.label(assetColumnText(entry.code, record, report::TextStyle::Cells));
                break;
            case 3:
            case 7:
                cells.money(
                    assetMoney(record, entry.code == 3 ? kAssetCostField : kAssetValueField));
                break;
            case 4:
            case 6:
                report::writeDateCell(
                    cells, assetColumnText(entry.code, record, report::TextStyle::Cells),
                    assetField(record, entry.code == 4 ? kAssetPurchaseDateField
                                                       : kAssetModifiedDateField));
                break;
            case 5:
                cells.integer(assetIndex(record));
                break;
        }
    }
}

void addAssetToTotals(std::string_view record, report::Totals& totals) {
    // Leaving before the line is chosen also keeps its used flag unset.
    if (assetField(record, kAssetIndexField).find_first_not_of(' ') == std::string::npos) return;
    report::TotalLine& line = totals[assetIndex(record) <= kHighestAssetIndex ? 0 : 1];
    // Set even when the value is zero, so a used line is told from an untouched one.
    line.used = true;
    line.cents += assetMoney(record, kAssetValueField);
}

}  // namespace homefin::holdrpt
