/*
 * Builds the text lines of a report from its format and catalogue, and fills pages to a fixed
 * length. Heading, underline and record lines walk the same entry list with the same widths, so
 * they stay aligned column by column. The page functions take a finished totals block and add
 * blank lines and the footer around it. No state is kept between calls, so the caller counts the
 * pages and records.
 */
#include "reportwriter/page_layout.h"

#include <cmath>
#include <cstdlib>

#include "reportwriter/display_money.h"

namespace homefin::report {

int usedTotals(const Totals& totals) {
    int used = 0;
    for (const TotalLine& line : totals)
        if (line.used) ++used;
    return used;
}

std::string titleLine(const std::string& title, int width) {
    // Integer division drops the fraction toward zero, so the negative branch adds one first to
    // get the floor: width 20 and length 31 give -11, then -(12 / 2) = -6, and 6 blanks.
    const int difference = width - static_cast<int>(title.size());
    // floor of the half, also for a title longer than the report
    int blanks = std::abs(difference >= 0 ? difference / 2 : -((-difference + 1) / 2));
    if (blanks < 1) blanks = 1;
    return std::string(static_cast<std::size_t>(blanks), ' ') + title;
}

std::string headingLine(const Catalogue& catalogue, const ReportFormat& format) {
    std::string line;
    for (int code : format.entries) line += entryHeading(catalogue, code);
    return line;
}

std::string underlineLine(const Catalogue& catalogue, const ReportFormat& format) {
    std::string line;
    for (int code : format.entries)
        line.append(static_cast<std::size_t>(entryWidth(catalogue, code)), '=');
    return line;
}

std::vector<std::string> blockHeader(const Catalogue& catalogue, const ReportFormat& format) {
    return {titleLine(format.title, reportWidth(catalogue, format)), headingLine(catalogue, format),
            underlineLine(catalogue, format)};
}

std::string recordLine(const Catalogue& catalogue, const ReportFormat& format,
                       const std::function<std::string(int column)>& columnText) {
    // The entries are placed anew on each call; a loop over many records should place them once
    // and use appendRecordLine.
    std::string line;
    appendRecordLine(line, placedEntries(catalogue, format),
                     [&](std::string& text, int column) { text += columnText(column); });
    return line;
}

std::vector<std::string> totalsBlock(const Totals& totals, const std::string& picture) {
    // These two lines are there even when no total is used, so callers test usedTotals first.
    std::vector<std::string> lines{" ", " "};
    for (const TotalLine& line : totals)
        if (line.used) lines.push_back(line.label + pictureAmount(line.cents, picture));
    return lines;
}

std::string pageFooter(int width, int page) {
    // Halves round away from zero: width 81 gives 37.5 and so 38. Widths below 6 go negative and
    // are raised to 0.
    long blanks = std::lround(width / 2.0 - 3);
    if (blanks < 0) blanks = 0;
    return std::string(static_cast<std::size_t>(blanks), ' ') + "-" + std::to_string(page) + "-";
}

std::vector<std::string> pageBottom(int recordLines, const std::vector<std::string>& totals,
                                    int width, int page) {
    std::vector<std::string> lines(totals);
    // The block's two leading lines count too: 47 records and a block of 3 leave 5 empty lines.
    for (int line = recordLines + static_cast<int>(totals.size()); line < kPageBody; ++line)
        lines.emplace_back();
    lines.push_back(pageFooter(width, page));
    lines.insert(lines.end(), 3, std::string());
    return lines;
}

std::vector<std::string> totalsPage(const std::vector<std::string>& totals, int width, int page) {
    std::vector<std::string> lines(totals);
    // Takes off the block's two leading lines, so the block must have them and at most 60 totals.
    // One total gives 3 + 59 + 1 + 3 = 66 lines.
    const int used = static_cast<int>(totals.size()) - 2;
    lines.insert(lines.end(), static_cast<std::size_t>(60 - used), " ");
    lines.push_back(pageFooter(width, page));
    lines.insert(lines.end(), 3, " ");
    return lines;
}

}  // namespace homefin::report
