#include "reportwriter/cell_rows.h"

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

CellRow recordCells(const Catalogue& catalogue, const ReportFormat& format,
                    const std::function<std::string(int column)>& columnText) {
    CellRow row;
    for (int code : format.entries) {
        if (entryKind(catalogue, code) != EntryKind::Column) continue;
        std::string text = columnText(code);
        text.resize(static_cast<std::size_t>(entryWidth(catalogue, code)), ' ');
        for (const CellPart& cell : catalogue.columns[code - 1].cells)
            row.push_back({cell.kind, part(text, cell.textStart, cell.textLength)});
    }
    return row;
}

}  // namespace homefin::report
