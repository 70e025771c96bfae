#include "common/widgets/text_pages.h"

#include <algorithm>

#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "platform/keys.h"

namespace homefin {
namespace {

constexpr int kFirstRow = 4;
constexpr int kFirstColumn = 3;
constexpr int kNormal = 7;

}  // namespace

std::vector<TextPage> cutIntoPages(const std::vector<std::string>& lines, int rows) {
    std::vector<TextPage> pages;
    // 45 lines at 20 rows start pages at 0, 20 and 40, and the min cuts the last one to 5 lines.
    // rows must be above zero, or first would not advance.
    for (std::size_t first = 0; first < lines.size(); first += static_cast<std::size_t>(rows))
        pages.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(first),
                           lines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                               lines.size(), first + static_cast<std::size_t>(rows))));
    if (pages.empty()) pages.emplace_back();
    return pages;
}

std::vector<TextPage> headedPages(const std::vector<std::string>& header,
                                  const std::vector<std::string>& body, int keptTogether) {
    const int bodyRows = kTextPageRows - static_cast<int>(header.size());
    const auto kept = body.end() - std::min<std::ptrdiff_t>(keptTogether, std::ssize(body));
    std::vector<TextPage> bodies = cutIntoPages({body.begin(), kept}, bodyRows);
    if (static_cast<int>(bodies.back().size()) + (body.end() - kept) > bodyRows)
        bodies.emplace_back();
    bodies.back().insert(bodies.back().end(), kept, body.end());
    std::vector<TextPage> pages;
    for (TextPage& lines : bodies) {
        TextPage page = header;
        page.insert(page.end(), lines.begin(), lines.end());
        pages.push_back(std::move(page));
    }
    return pages;
}

void showTextPages(ProgramContext& context, const std::vector<TextPage>& pages) {
    if (pages.empty()) return;
    const int count = static_cast<int>(pages.size());
    int page = 0;
    for (;;) {
        clearWorkArea(context);
        int row = kFirstRow;
        for (const std::string& line : pages[static_cast<std::size_t>(page)]) {
            // Lines past row 23 are dropped so that an overlong page cannot run out of the work
            // area.
            if (row >= kFirstRow + kTextPageRows) break;
            printAt(context, line, row++, kFirstColumn, kNormal);
        }
        const bool last = page == count - 1;
        showMessage(context, last ? "PRESS ANY KEY TO CONTINUE"
                                  : "PAGE " + std::to_string(page + 1) + " OF " +
                                        std::to_string(count) + " - <PgDn> NEXT PAGE");
        showHelpLine(context, help::kMenu);
        const std::string pressed = getKey(context);
        if (leavesBack(pressed)) return;
        if (pressed == key::PgUp) {
            if (page > 0) --page;
        } else if (!last) {
            ++page;
        } else if (pressed != key::PgDn) {
            // Reached only on the last page; PgDn is excluded so that holding it down does not
            // close the report.
            return;
        }
    }
}

}  // namespace homefin
