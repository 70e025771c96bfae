#include "common/printing/printed_pages.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

// Every line a report of `count` body lines brings, the last page filled out.
std::vector<std::string> pagesOf(PrintedPages& pages, int count, const std::string& text) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        for (std::string& line : pages.set(text + std::to_string(i))) lines.push_back(line);
    return lines;
}

TEST(PrintedPages, PagesOfSixtySixLinesWithHeaderBodyAndNumberedFooter) {
    PrintedPages pages({"TITLE", "", "HEADS", "-----", ""});
    std::vector<std::string> lines = pagesOf(pages, 50, "line ");
    EXPECT_TRUE(pages.pageOpen());
    EXPECT_EQ(pages.bodyLinesLeft(), 46);
    for (std::string& line : pages.finishPage()) lines.push_back(line);
    EXPECT_FALSE(pages.pageOpen());
    ASSERT_EQ(lines.size(), 132u);
    EXPECT_EQ(lines[0], "TITLE");
    EXPECT_EQ(lines[5], "line 0");
    EXPECT_EQ(lines[52], "line 47");
    EXPECT_EQ(lines[58], std::string(37, ' ') + "-1-");
    EXPECT_EQ(lines[66], "TITLE");
    EXPECT_EQ(lines[71], "line 48");
    EXPECT_EQ(lines[72], "line 49");
    EXPECT_EQ(lines[73], "");
    EXPECT_EQ(lines[66 + 58], std::string(37, ' ') + "-2-");
    EXPECT_EQ(pages.finishPage().size(), 0u);  // nothing begun, nothing to fill
}

// A header of another length keeps the page at 66 lines; a new header takes effect on the next
// page and the numbers go on.
TEST(PrintedPages, TheHeaderChangesBetweenPartsOfAReport) {
    PrintedPages pages({"FIRST"});
    std::vector<std::string> lines = pagesOf(pages, 3, "a");
    EXPECT_EQ(pages.bodyLinesLeft(), 45);
    for (std::string& line : pages.finishPage()) lines.push_back(line);
    pages.setHeader({"SECOND", ""});
    for (std::string& line : pagesOf(pages, 1, "b")) lines.push_back(line);
    for (std::string& line : pages.finishPage()) lines.push_back(line);
    ASSERT_EQ(lines.size(), 132u);
    EXPECT_EQ(lines[1], "a0");
    EXPECT_EQ(lines[54], std::string(37, ' ') + "-1-");
    EXPECT_EQ(lines[66], "SECOND");
    EXPECT_EQ(lines[68], "b0");
    EXPECT_EQ(lines[66 + 55], std::string(37, ' ') + "-2-");
}

}  // namespace
}  // namespace homefin
