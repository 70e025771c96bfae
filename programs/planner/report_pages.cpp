/*
 * Pages are built by copying the heading in front of each cut of the body.
 */
#include "programs/planner/report_pages.h"

namespace homefin::planner {

std::vector<TextPage> pagesWithHeader(const std::vector<std::string>& header,
                                      const std::vector<std::string>& body) {
    std::vector<TextPage> pages;
    // The heading's rows come off the page height, so it must be shorter than kTextPageRows.
    for (TextPage& lines : cutIntoPages(body, kTextPageRows - static_cast<int>(header.size()))) {
        TextPage page = header;
        page.insert(page.end(), lines.begin(), lines.end());
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace homefin::planner
