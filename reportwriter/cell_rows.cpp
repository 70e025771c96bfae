/*
 * Turns a report format into rows of typed cells by cutting each column's heading or text at the
 * positions its catalogue entry lists. One column can give several cells, and entries that are not
 * columns give none, so heading and record rows stay aligned. Record rows are rebuilt in place to
 * reuse their storage.
 */
#include "reportwriter/cell_rows.h"

namespace homefin::report {
namespace {

std::string part(const std::string& text, std::size_t start, std::size_t length) {
    // substr throws when the start lies past the end, so a short heading gives an empty label
    // instead.
    if (start >= text.size()) return "";
    return text.substr(start, length);
}

}  // namespace

CellRow titleCells(const ReportFormat& format) {
    return {Cell{CellKind::Label, format.title}};
}

CellRow headingCells(const Catalogue& catalogue, const ReportFormat& format) {
    CellRow row;
    for (int code : format.entries) {
        if (entryKind(catalogue, code) != EntryKind::Column) continue;
        const std::string heading = entryHeading(catalogue, code);
        // Column codes start at 1, so code 1 is columns[0].
        for (const CellPart& cell : catalogue.columns[code - 1].cells)
            row.push_back({CellKind::Label, part(heading, cell.headingStart, cell.headingLength)});
    }
    return row;
}

void putColumnCells(CellRow& row, std::size_t& count, const CatalogueColumn& column,
                    std::string_view text) {
    for (const CellPart& part : column.cells) {
        // Cells left from the record before are overwritten, and the row grows only when count
        // reaches its end.
        if (count == row.size()) row.emplace_back();
        Cell& cell = row[count++];
        cell.kind = part.kind;
        if (part.textStart >= text.size())
            cell.text.clear();
        else
            cell.text.assign(text.substr(part.textStart, part.textLength));
    }
}

void fillRecordCells(CellRow& row, std::string& text, const Catalogue& catalogue,
                     const std::vector<PlacedEntry>& entries,
                     const std::function<void(std::string& text, int column)>& appendColumn) {
    std::size_t count = 0;
    for (const PlacedEntry& entry : entries) {
        if (entry.kind != EntryKind::Column) continue;
        text.clear();
        appendColumn(text, entry.code);
        // Cuts or pads in one step: at width 8, ABC gains five blanks.
        text.resize(entry.width, ' ');
        putColumnCells(row, count, catalogue.columns[static_cast<std::size_t>(entry.code - 1)],
                       text);
    }
    // Drops cells left over from a longer earlier row.
    row.resize(count);
}

}  // namespace homefin::report
