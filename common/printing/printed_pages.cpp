/*
 * Turns body lines into full pages by counting the lines used. set() calls before(), which brings
 * the header on a new page, adds the line, then calls after(), which brings the footer once the
 * page is full. A count of 0 means no page is open, so before() must run ahead of after() for a
 * body line.
 */
#include "common/printing/printed_pages.h"

#include <algorithm>

namespace homefin {
namespace {

constexpr int kFooterBlankLines = 5;
constexpr int kPageNumberColumn = 38;  // the "-" before the number

}  // namespace

PrintedPages::PrintedPages(std::vector<std::string> header, int bodyLines)
    : header_(std::move(header)), bodyLines_(bodyLines) {}

std::vector<std::string> PrintedPages::before() {
    if (lineCounter_ != 0) {
        ++lineCounter_;
        return {};
    }
    lineCounter_ = static_cast<int>(header_.size()) + 1;
    return header_;
}

std::vector<std::string> PrintedPages::after() {
    if (lineCounter_ < static_cast<int>(header_.size()) + bodyLines_) return {};
    std::vector<std::string> lines(kFooterBlankLines, "");
    lines.push_back(std::string(kPageNumberColumn - 1, ' ') + "-" +
                    std::to_string(++pageNumber_) + "-");
    // With 5 header and 48 body lines, 53 + 6 = 59 are used, so 7 blanks follow the number.
    const int used = lineCounter_ + static_cast<int>(lines.size());
    lines.resize(lines.size() + static_cast<std::size_t>(std::max(0, kPrintedPageLines - used)),
                 "");
    lineCounter_ = 0;
    return lines;
}

std::vector<std::string> PrintedPages::set(const std::string& line) {
    std::vector<std::string> lines = before();
    lines.push_back(line);
    for (std::string& foot : after()) lines.push_back(std::move(foot));
    return lines;
}

std::vector<std::string> PrintedPages::finishPage() {
    std::vector<std::string> lines;
    // Ends when after() sets the count to 0.
    while (pageOpen())
        for (std::string& line : set("")) lines.push_back(std::move(line));
    return lines;
}

}  // namespace homefin
