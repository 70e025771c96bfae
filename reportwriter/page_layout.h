#pragma once
// The lines of a report: the block header (title, headings, underline), record lines, the
// totals block, and the 66-line pages of paper and text files.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reportwriter/report_format.h"

namespace homefin::report {

constexpr int kPageLines = 66;
constexpr int kPageRecords = 50;
constexpr int kPageBody = 55;  // records, totals and blank lines below the header
constexpr int kScreenRecords = 17;

struct TotalLine {
    std::string label;
    bool used = false;
    std::int64_t cents = 0;
};
using Totals = std::vector<TotalLine>;

int usedTotals(const Totals& totals);

// The title behind |floor((W - length) / 2)| blanks, at least one.
std::string titleLine(const std::string& title, int width);
std::string headingLine(const Catalogue& catalogue, const ReportFormat& format);
// For each entry with a width, that many "=".
std::string underlineLine(const Catalogue& catalogue, const ReportFormat& format);
// The three header lines of a block.
std::vector<std::string> blockHeader(const Catalogue& catalogue, const ReportFormat& format);

// A record line: each data column's text (from `columnText`, cut or padded to its width), each
// spacer's blanks.
std::string recordLine(const Catalogue& catalogue, const ReportFormat& format,
                       const std::function<std::string(int column)>& columnText);
// The same over the entries placed once for a whole report, appended to `line`:
// `appendColumn(line, column)` appends a data column's text, which is then cut or padded to the
// column's width.
template <typename AppendColumn>
void appendRecordLine(std::string& line, const std::vector<PlacedEntry>& entries,
                      AppendColumn&& appendColumn) {
    for (const PlacedEntry& entry : entries) {
        if (entry.kind == EntryKind::Column) {
            const std::size_t start = line.size();
            appendColumn(line, entry.code);
            line.resize(start + entry.width, ' ');
        } else if (entry.kind == EntryKind::Spacer) {
            line.append(entry.width, ' ');
        }
    }
}

// Two lines of one blank, then each used total: its label and its amount in the picture.
std::vector<std::string> totalsBlock(const Totals& totals, const std::string& picture);

// Q blanks, "-", the page number, "-", with Q = W / 2 - 3 rounded.
std::string pageFooter(int width, int page);

// What follows the record lines of a page: the totals block (may be empty), empty lines up to
// the body's 55, the footer and three empty lines.
std::vector<std::string> pageBottom(int recordLines, const std::vector<std::string>& totals,
                                    int width, int page);
// The page of totals that did not fit below the last records: the block, lines of one blank,
// the footer and three lines of one blank (66 lines, no margin and no header).
std::vector<std::string> totalsPage(const std::vector<std::string>& totals, int width, int page);

}  // namespace homefin::report
