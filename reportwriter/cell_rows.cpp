/*
 * Builds the title and heading labels of worksheet and DIF files and decides what kind of cell a
 * record's date becomes.
 */
#include "reportwriter/cell_rows.h"

#include "formats/fixed_fields.h"

namespace homefin::report {
namespace {

std::string part(const std::string& text, std::size_t start, std::size_t length) {
    // substr throws for a start beyond the end, so a heading too short gives an empty label; a
    // length beyond the end is simply cut.
    if (start >= text.size()) return "";
    return text.substr(start, length);
}

}  // namespace

void writeDateCell(CellWriter& cells, std::string_view shown, std::string_view recordDate) {
    const std::optional<CalendarDate> date = readRecordDate(recordDate);
    // "13xx26" is neither a date nor blank and becomes a label; six blanks go on as a date cell
    // without a date.
    if (!date && !isBlank(recordDate))
        cells.label(shown);
    else
        cells.date(shown, date);
}

std::vector<std::string> titleLabels(const ReportFormat& format) {
    return {format.title};
}

std::vector<std::string> headingLabels(const Catalogue& catalogue, const ReportFormat& format) {
    std::vector<std::string> labels;
    for (int code : format.entries) {
        // Must come before the lookup below: codes of spacers and totals are no index into the
        // columns.
        if (entryKind(catalogue, code) != EntryKind::Column) continue;
        const std::string heading = entryHeading(catalogue, code);
        // A split column gives two labels here, matching its two cells in each record's row.
        for (const CellPart& cell : catalogue.columns[code - 1].cells)
            labels.push_back(part(heading, cell.headingStart, cell.headingLength));
    }
    return labels;
}

}  // namespace homefin::report
