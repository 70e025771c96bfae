/*
 * Checks the entry codes, the format limits and the file text with a test catalogue of four
 * columns. Most tests run a table of cases placed on both sides of a limit. The expected codes
 * depend on the column count, so adding a column to the test catalogue shifts the totals code and
 * breaks them.
 */
#include "reportwriter/report_format.h"

#include <gtest/gtest.h>

#include "reportwriter/report_test_host.h"

namespace homefin::report {
namespace {

using testing::testCatalogue;

// Four columns make 5 the totals code. 6 is the Add Spaces item of the catalogue list but no entry
// code. 100 would be a spacer of no blanks, and 181 is one past the widest, 80.
TEST(ReportFormat, EntryCodesNameColumnsTotalsAndSpacers) {
    const Catalogue catalogue = testCatalogue();
    struct Case {
        int code;
        EntryKind kind;
        int width;
        std::string heading;
    };
    const Case cases[] = {
        {1, EntryKind::Column, 6, "  No. "},
        {4, EntryKind::Column, 9, "  Date   "},
        {5, EntryKind::Totals, 0, ""},
        {6, EntryKind::Invalid, 0, ""},
        {0, EntryKind::Invalid, 0, ""},
        {100, EntryKind::Invalid, 0, ""},
        {101, EntryKind::Spacer, 1, " "},
        {105, EntryKind::Spacer, 5, "     "},
        {180, EntryKind::Spacer, 80, std::string(80, ' ')},
        {181, EntryKind::Invalid, 0, ""},
        {-3, EntryKind::Invalid, 0, ""},
    };
    // The three functions are checked together because a code's width and heading must agree with
    // its kind.
    for (const Case& c : cases) {
        EXPECT_EQ(entryKind(catalogue, c.code), c.kind) << c.code;
        EXPECT_EQ(entryWidth(catalogue, c.code), c.width) << c.code;
        EXPECT_EQ(entryHeading(catalogue, c.code), c.heading) << c.code;
    }
}

TEST(ReportFormat, WidthAndTotalsComeFromTheCodes) {
    const Catalogue catalogue = testCatalogue();
    // The totals entry stands between other entries, which shows that it is found anywhere and
    // adds no width.
    const ReportFormat format{"T", {1, 105, 5, 3}};
    EXPECT_EQ(reportWidth(catalogue, format), 6 + 5 + 0 + 10);
    EXPECT_TRUE(hasTotalsEntry(catalogue, format));
    EXPECT_FALSE(hasTotalsEntry(catalogue, ReportFormat{"T", {1, 2}}));
}

TEST(ReportFormat, FormatsThatCannotBeUsedAreFound) {
    const Catalogue catalogue = testCatalogue();
    struct Case {
        std::vector<int> entries;
        std::optional<FormatFault> fault;
    };
    // Each bad list breaks one limit: 41 spacers of one blank are only 41 wide, so just the count
    // is wrong, and 80 + 77 = 157 is one over the width.
    const Case cases[] = {
        {{1, 2, 3}, std::nullopt},
        {std::vector<int>(40, 101), std::nullopt},
        {std::vector<int>(41, 101), FormatFault::TooManyEntries},
        {{1, 6}, FormatFault::UnknownCode},
        {{1, 181}, FormatFault::UnknownCode},
        {{180, 176}, std::nullopt},  // 156 wide
        {{180, 177}, FormatFault::TooWide},
    };
    // The message reads the last entry, so no case may have an empty list.
    for (const Case& c : cases)
        EXPECT_EQ(checkFormat(catalogue, ReportFormat{"T", c.entries}), c.fault)
            << c.entries.size() << " entries, last " << c.entries.back();
}

TEST(ReportFormat, FileTextHasEachNumberBetweenBlanks) {
    // The 3 after the title is the entry count, not a code.
    EXPECT_EQ(formatFileText(ReportFormat{"My Report", {1, 105, 5}}),
              "My Report\r\n 3 \r\n 1 \r\n 105 \r\n 5 \r\n");
}

// Text with anything besides the number gives no value, even when it starts with digits.
TEST(ReportFormat, NumberLinesAreReadWithTheirBlanks) {
    EXPECT_EQ(formatFileNumber(" 6 "), 6);
    EXPECT_EQ(formatFileNumber("105"), 105);
    EXPECT_EQ(formatFileNumber("-2"), -2);
    EXPECT_EQ(formatFileNumber(""), std::nullopt);
    EXPECT_EQ(formatFileNumber(" 6x "), std::nullopt);
    EXPECT_EQ(formatFileNumber("Report"), std::nullopt);
}

TEST(ReportFormat, TitlesLoseTrailingBlanks) {
    // Leading blanks stay, since the user may have placed the title with them.
    EXPECT_EQ(keptTitle("  Monthly   "), "  Monthly");
    EXPECT_EQ(keptTitle("     "), "");
}

}  // namespace
}  // namespace homefin::report
