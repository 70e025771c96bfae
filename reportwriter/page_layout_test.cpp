/*
 * Checks the layout functions against lines counted by hand, using the small test catalogue.
 * Single lines are compared as whole strings, so a blank too many fails. Pages are checked by
 * their line count and by where the footer and totals stand.
 */
#include "reportwriter/page_layout.h"

#include <gtest/gtest.h>

#include "reportwriter/report_test_host.h"

namespace homefin::report {
namespace {

// The cases cover an even difference, one that halves to 0, an exact fit, and titles longer than
// the width by an even and an odd number.
TEST(PageLayout, TitleIsCentredAndNeverTouchesTheEdge) {
    struct Case {
        std::string title;
        int width;
        int blanks;
    };
    const Case cases[] = {
        {"Report", 36, 15},
        {"Report", 7, 1},  // floor(1 / 2) = 0: at least one blank
        {"Report", 6, 1},
        {"A title longer than the report", 20, 5},   // |floor(-10 / 2)|
        {"A title longer than the report!", 20, 6},  // |floor(-11 / 2)| = 6
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleLine(c.title, c.width), std::string(c.blanks, ' ') + c.title)
            << c.title << " in " << c.width;
}

TEST(PageLayout, HeaderLinesFollowTheColumnList) {
    const Catalogue catalogue = testing::testCatalogue();
    // Code 5 is the totals entry of this four-column catalogue and has no width, so only the 6, 5
    // and 10 characters of the other entries show.
    const ReportFormat format{"T", {1, 105, 5, 3}};
    const std::vector<std::string> header = blockHeader(catalogue, format);
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(header[1], "  No.      " + std::string("  Amount  "));
    EXPECT_EQ(header[2], std::string(6, '=') + std::string(5, '=') + std::string(10, '='));
    // The callback gives two characters per column, which shows that short text is padded to the
    // column's width.
    EXPECT_EQ(
        recordLine(catalogue, format, [](int column) { return "<" + std::to_string(column); }),
        "<1    " + std::string(5, ' ') + "<3        ");
}

TEST(PageLayout, FooterSitsNearTheMiddle) {
    // 36 / 2 - 3 = 15 blanks; width 6 below gives exactly 0.
    EXPECT_EQ(pageFooter(36, 1), std::string(15, ' ') + "-1-");
    EXPECT_EQ(pageFooter(81, 12), std::string(38, ' ') + "-12-");  // 37.5 rounds up
    EXPECT_EQ(pageFooter(6, 2), "-2-");
}

TEST(PageLayout, PagesAreSixtySixLines) {
    const Totals totals{{"Total = ", true, 1234}, {"Other = ", false, 0}};
    const std::vector<std::string> block = totalsBlock(totals, " $##,###,###.##");
    EXPECT_EQ(block, (std::vector<std::string>{" ", " ", "Total =  $        12.34"}));
    // 47 records and the block's 3 lines make 50, the most that printPages lets share a page; 50
    // records go without a block.
    for (int records : {0, 1, 47, 50}) {
        const std::vector<std::string> bottom =
            pageBottom(records, records <= 47 ? block : std::vector<std::string>{}, 36, 3);
        // 4 is the top margin and 3 the block header, which pageBottom does not return.
        EXPECT_EQ(4 + 3 + records + static_cast<int>(bottom.size()), kPageLines) << records;
        // The footer is fourth from the end because three empty lines follow it.
        EXPECT_EQ(bottom[bottom.size() - 4], pageFooter(36, 3));
    }
    const std::vector<std::string> page = totalsPage(block, 36, 4);
    ASSERT_EQ(static_cast<int>(page.size()), kPageLines);
    EXPECT_EQ(page[2], block[2]);
    EXPECT_EQ(page[3], " ");
    EXPECT_EQ(page[62], pageFooter(36, 4));
    EXPECT_EQ(page[65], " ");
}

}  // namespace
}  // namespace homefin::report
