#include "reportwriter/cell_rows.h"

#include "formats/fixed_fields.h"

namespace homefin::report {
namespace {

std::string part(const std::string& text, std::size_t start, std::size_t length) {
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
        for (const CellPart& cell : catalogue.columns[code - 1].cells)
            row.push_back({CellKind::Label, part(heading, cell.headingStart, cell.headingLength)});
    }
    return row;
}

Cell& RecordCells::next(CellKind kind) {
    if (count == row.size()) row.emplace_back();
    Cell& cell = row[count++];
    cell.kind = kind;
    return cell;
}

void RecordCells::label(std::string_view text) {
    next(CellKind::Label).text.assign(text);
}

void RecordCells::integer(std::int64_t value) {
    Cell& cell = next(CellKind::Integer);
    cell.value = value;
    cell.decimals = 0;
}

void RecordCells::money(std::int64_t cents) {
    Cell& cell = next(CellKind::Number);
    cell.value = cents;
    cell.decimals = 2;
}

void RecordCells::date(std::string_view shown, std::string_view recordDate) {
    const std::optional<CalendarDate> date = readRecordDate(recordDate);
    if (!date && !isBlank(recordDate)) return label(shown);
    Cell& cell = next(CellKind::Date);
    cell.text.assign(shown);
    cell.date = date;
}

}  // namespace homefin::report
