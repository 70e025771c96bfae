/*
 * Turns an asset/liability record into the cells and totals the report writer prints. The
 * catalogue describes each column and assetColumnText fills it, so the two must agree in order and
 * width. The totals are kept apart by index number.
 */
#include "programs/holdrpt/asset_columns.h"

#include "formats/asset_record.h"
#include "formats/dates.h"

namespace homefin::holdrpt {
namespace {

using report::CatalogueColumn;
using report::CellKind;
using report::CellPart;

// Index 2999 still counts as an asset and goes to total 0; 3000 goes to total 1.
constexpr int kHighestAssetIndex = 2999;

CatalogueColumn column(std::string description, std::string heading, CellKind kind) {
    return {std::move(description), std::move(heading), {CellPart{kind}}};
}

report::Catalogue buildCatalogue() {
    report::Catalogue catalogue;
    // The place in this list is the column number used in assetColumnText. Each heading is as wide
    // as its column: "Rec # " has the 6 characters given at the end of its description.
    catalogue.columns = {
        column("Record Number                  6", "Rec # ", CellKind::Integer),
        column("Description                   51",
               " Description                                       ", CellKind::Label),
        column("Original Amount               12", "    $ Cost  ", CellKind::Number),
        column("Original Date                 10", "Purchased ", CellKind::Date),
        column("Index Number                   6", "Index ", CellKind::Integer),
        column("Last Modified Date            10", " Modified ", CellKind::Date),
        column("Current Value                 12", "   $ Value  ", CellKind::Number),
    };
    catalogue.totalsDescription = "Assets/Liabilities Totals       ";
    return catalogue;
}

// MM/DD/YY from a record date; 8 blanks for a blank one.
std::string shownDate(std::string_view recordDate) {
    // A blank date never reaches displayDate, and the 8 blanks keep the column at its width of 10.
    if (recordDate.find_first_not_of(' ') == std::string_view::npos) return std::string(8, ' ');
    return displayDate(recordDate);
}

}  // namespace

const report::Catalogue& assetCatalogue() {
    // Built on the first call and then shared, so the reference stays good for the whole run.
    static const report::Catalogue catalogue = buildCatalogue();
    return catalogue;
}

// The added blanks make up the width: a 4-digit number gives 6, a 50-character description 51.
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

void addAssetToTotals(std::string_view record, report::Totals& totals) {
    // Leaving before used is set keeps a record without an index from making a total line appear.
    if (assetField(record, kAssetIndexField).find_first_not_of(' ') == std::string::npos) return;
    report::TotalLine& line = totals[assetIndex(record) <= kHighestAssetIndex ? 0 : 1];
    line.used = true;
    line.cents += assetMoney(record, kAssetValueField);
}

}  // namespace homefin::holdrpt
