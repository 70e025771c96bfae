#pragma once
// A report on the screen's pages with its heading lines on each page.

#include <string>
#include <vector>

#include "common/widgets/text_pages.h"

namespace homefin::planner {

std::vector<TextPage> pagesWithHeader(const std::vector<std::string>& header,
                                      const std::vector<std::string>& body);

}  // namespace homefin::planner
