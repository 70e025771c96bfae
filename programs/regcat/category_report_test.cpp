/*
 * Compares report lines with text written out by hand, first the body alone and then the body set
 * on pages. Collections are built through collectRecord, so the tests cover the path from record
 * text to printed line. The helpers here repeat the header and footer literally instead of taking
 * them from the code under test, so a change of layout shows up as a failure.
 */
#include "programs/regcat/category_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"

namespace homefin::regcat {
namespace {

using testing::recordWithSplits;

// Pads with blanks on the right, and would cut a text longer than the width.
std::string pad(const std::string& text, std::size_t width) {
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}

std::vector<std::string> pageHeader() {
    return {std::string(25, ' ') + "TRANSACTION SUMMARY REPORT", "",
            "ID  REF #    DATE             DESCRIPTION                AMOUNT       TOTAL",
            "--  -----  --------   ------------------------------  ----------   ----------", ""};
}

// Five blank lines, the page number and seven more blank lines make 13; with the 5 header lines
// and 48 body lines that fills the 66 lines of a page.
std::vector<std::string> pageFooter(int page) {
    std::vector<std::string> lines(5, "");
    lines.push_back(std::string(37, ' ') + "-" + std::to_string(page) + "-");
    lines.resize(13, "");
    return lines;
}

// Only the first group and two of its items get names, which is enough for codes 0101 and 0102.
CategoryNames housingNames() {
    CategoryNames names;
    names.titles[0] = "HOUSING";
    names.names[0][0] = "Rent/Mortgage";
    names.names[0][1] = "Property Tax";
    return names;
}

// The lines the body would print, without pages.
std::vector<std::string> bodyOf(const CategoryCollection& collection, const CategoryNames& names) {
    std::vector<std::string> lines;
    // The callback accepts every line, so the body runs to its end.
    reportBody(collection, names, [&](const std::string& line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

TEST(CategoryReport, TitlePageIsSixtySixLines) {
    const std::vector<std::string> title = titlePageLines();
    ASSERT_EQ(title.size(), 66u);
    EXPECT_EQ(title[28], "");
    EXPECT_EQ(title[29], std::string(24, ' ') + "TRANSACTION SUMMARY REPORT");
    EXPECT_EQ(title[30], std::string(31, ' ') + "By Category");
    EXPECT_EQ(title[31], "");
    EXPECT_EQ(title[65], "");
}

TEST(CategoryReport, ASmallRegisterLineByLine) {
    CategoryCollection collection;
    collectRecord(collection, 1, recordWithSplits({{3000, 101}, {2000, 102}}, "GROCER"));
    // Both splits carry the same code, so the record gives two detail lines under one heading. The
    // negative one is subtracted: 30.00 + .05 - .50 = 29.55.
    collectRecord(collection, 2,
                  recordWithSplits({{5, 101}, {-50, 101}}, "CAFE", "070526", "06", "c"));
    // Neither code names a category, so this record must leave no trace in the body.
    collectRecord(collection, 3, recordWithSplits({{999, 0}, {1000, 1500}}, "NOTHING"));

    const std::string rule = std::string(54, ' ') + std::string(10, '-');
    const std::vector<std::string> body = {
        "",
        "0101  Rent/Mortgage",
        "",
        "01  101    07/04/26   " + pad("GROCER", 30) + "       30.00",
        "06  c      07/05/26   " + pad("CAFE", 30) + "         .05",
        "06  c      07/05/26   " + pad("CAFE", 30) + "        -.50",
        rule,
        std::string(63, ' ') + "         29.55",
        "",
        "0102  Property Tax",
        "",
        "01  101    07/04/26   " + pad("GROCER", 30) + "       20.00",
        rule,
        std::string(63, ' ') + "         20.00",
        "Total HOUSING" + std::string(13 + 41, ' ') + std::string(10, '-'),
        std::string(63, ' ') + "         49.55",
    };
    EXPECT_EQ(bodyOf(collection, housingNames()), body);

    std::vector<std::string> expected = titlePageLines();
    for (const std::string& line : pageHeader()) expected.push_back(line);
    for (const std::string& line : body) expected.push_back(line);
    // The body has 16 lines, so 32 blank ones follow it before the footer; the list grows from 87
    // to 119 lines here and to 132 with the footer.
    expected.resize(expected.size() + 48 - body.size(), "");
    for (const std::string& line : pageFooter(1)) expected.push_back(line);
    EXPECT_EQ(reportLines(collection, housingNames()), expected);
    EXPECT_EQ(expected.size(), 2u * 66);
}

TEST(CategoryReport, GroupsWithoutSplitsPrintNothingAndMissingNamesLeaveBlanks) {
    CategoryCollection collection;
    collectRecord(collection, 1, recordWithSplits({{100, 305}, {200, 1410}}));
    const std::vector<std::string> body = bodyOf(collection, CategoryNames{});
    const std::string blankTotal = "Total " + std::string(20 + 41, ' ') + std::string(10, '-');
    const std::vector<std::string> headings = {body[1], body[6],  body[7],
                                               body[9], body[14], body[15]};
    ASSERT_EQ(body.size(), 16u);
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "0305  ", blankTotal, std::string(63, ' ') + "          1.00", "1410  ",
                            blankTotal, std::string(63, ' ') + "          2.00"}));
}

TEST(CategoryReport, LongTitlesAreCutToTheTitleColumn) {
    CategoryCollection collection;
    collectRecord(collection, 1, recordWithSplits({{100, 101}}));
    CategoryNames names;
    names.titles[0] = "A TITLE MUCH LONGER THAN TWENTY";
    const std::vector<std::string> body = bodyOf(collection, names);
    EXPECT_EQ(body[6], "Total A TITLE MUCH LONGER " + std::string(41, ' ') + std::string(10, '-'));
}

// Body lines for a category of `details` splits: 5 lines around them and 2 for the group.
CategoryCollection oneCategoryOf(int details) {
    CategoryCollection collection;
    // The record numbers have to differ, since collectRecord skips a number that repeats the one
    // before it.
    for (int record = 1; record <= details; ++record)
        collectRecord(collection, record, recordWithSplits({{100, 101}}));
    return collection;
}

TEST(CategoryReport, FortyEightBodyLinesFillAPage) {
    struct Case {
        int details;
        std::size_t lines;
        int lastPage;
    };
    // The body has 7 lines more than it has details: 41 gives 48, 42 gives 49 and 89 gives 96.
    // Each count of lines includes the title page.
    const Case cases[] = {
        {41, 2 * 66, 1},  // 48 body lines: page 1 exactly
        {42, 3 * 66, 2},  // the 49th begins page 2
        {89, 3 * 66, 2},  // 96: two full pages
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = reportLines(oneCategoryOf(c.details), {});
        ASSERT_EQ(lines.size(), c.lines) << c.details;
        // Page 1: header, 48 body lines, footer.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 66, lines.begin() + 71), pageHeader());
        // The footer starts at 66 + 5 + 48 = 119 and ends before 132, where a second page would
        // begin.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 119, lines.begin() + 132),
                  pageFooter(1));
        if (c.lastPage == 2) {
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 132, lines.begin() + 137),
                      pageHeader());
            // Counted from the end, so the same check serves a page with one body line and a full
            // one.
            EXPECT_EQ(std::vector<std::string>(lines.end() - 13, lines.end()), pageFooter(2));
        }
        EXPECT_EQ(lines.back(), "");
    }
    // The 49th body line (the group total's figure) is the first line of page 2.
    const std::vector<std::string> lines = reportLines(oneCategoryOf(42), {});
    EXPECT_EQ(lines[118], "Total " + std::string(61, ' ') + std::string(10, '-'));
    EXPECT_EQ(lines[137], std::string(63, ' ') + "         42.00");
}

TEST(CategoryReport, AnEmitThatSaysStopEndsTheBodyAtOnce) {
    int seen = 0;
    // The fourth call returns false. It is the first detail line, after blank, heading and blank,
    // and the count of 4 shows that no further call is made, not even for the totals.
    EXPECT_FALSE(reportBody(oneCategoryOf(3), {}, [&](const std::string&) { return ++seen < 4; }));
    EXPECT_EQ(seen, 4);
    // With nothing collected the callback is never called, so its false cannot count and the body
    // is complete.
    EXPECT_TRUE(reportBody(CategoryCollection{}, {}, [&](const std::string&) { return false; }));
}

TEST(CategoryReport, DetailLineOfABlankDateAndALongAmount) {
    std::string record = recordWithSplits({{-999999, 101}, {9999999, 101}}, "X", "      ", "", "");
    // Blank account and reference fields keep their widths: 2 + 2 + 5 + 2 gives the 11 blanks
    // before the date.
    EXPECT_EQ(detailLine(record, 0),
              std::string(11, ' ') + "  /  /  " + "   " + pad("X", 30) + "   -9,999.99");
    // The amount begins at offset 55 and takes the full nine characters, so even this one leaves
    // the line at 64.
    EXPECT_EQ(detailLine(record, 1).substr(55), "99,999.99");
}

}  // namespace
}  // namespace homefin::regcat
