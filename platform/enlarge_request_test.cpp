/*
 * Checks enlargeRequestLines against a table of terminal sizes, from one column short of the
 * screen down to no room at all. Each row gives the exact lines expected, and the loop then checks
 * separately that they stay within the terminal's rows and columns.
 */
#include "platform/enlarge_request.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

using Lines = std::vector<std::string>;

TEST(EnlargeRequest, FitsTheTerminalWhateverItsSize) {
    struct Case {
        int columns, rows;
        Lines lines;
    } cases[] = {
        {79, 25, {"Please enlarge the terminal to 80 x 25 (it is now 79 x 25)"}},
        {50, 10, {"Please enlarge the terminal to 80 x 25 (it is now", "50 x 10)"}},
        {20, 5, {"Please enlarge the", "terminal to 80 x 25", "(it is now 20 x 5)"}},
        {20, 2, {"Please enlarge the", "terminal to 80 x 25"}},
        {19, 1, {"Enlarge to 80 x 25"}},
        {12, 2, {"Enlarge to", "80 x 25"}},
        {9, 1, {"80x25"}},
        {3, 1, {"80x"}},
        {0, 5, {}},
        {10, 0, {}},
    };
    // At 3 x 1 even "80x25" is cut, so the shortened "80x" of the last text is what remains.
    for (const auto& c : cases) {
        Lines lines = enlargeRequestLines(c.columns, c.rows);
        EXPECT_EQ(lines, c.lines) << c.columns << " x " << c.rows;
        EXPECT_LE(lines.size(), static_cast<std::size_t>(std::max(c.rows, 0)));
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), static_cast<std::size_t>(c.columns)) << line;
    }
}

}  // namespace
}  // namespace homefin
