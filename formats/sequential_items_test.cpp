/*
 * Checks the item and line readers on short texts. Item cases run through a parameterised test
 * that compares the whole list, so a lost or an extra item fails; the line reader is called step
 * by step because its position carries over between calls.
 */
#include "formats/sequential_items.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

struct ItemCase {
    const char* text;
    std::vector<std::string> items;
};

class SequentialItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(SequentialItems, SplitsAsTheLanguageDoes) {
    EXPECT_EQ(sequentialItems(GetParam().text), GetParam().items);
}

// In "\"x\"junk,y" the item ends at the closing quote and the rest up to the comma is dropped. The
// last case mixes a lone CR with a lone LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequentialItems,
    ::testing::Values(
        ItemCase{"", {}}, ItemCase{"\r\n\r\n", {}},
        ItemCase{"\"HOUSING\"\r\n\"RENT\"\r\n", {"HOUSING", "RENT"}},
        ItemCase{"12,  34 ,56\r\n", {"12", "34", "56"}},
        ItemCase{"\"a, b\",c\n", {"a, b", "c"}},
        ItemCase{"\"  padded  \"\r\n", {"  padded  "}},
        ItemCase{"\"unbalanced\r\nnext\r\n", {"unbalanced", "next"}},
        ItemCase{"\"x\"junk,y", {"x", "y"}}, ItemCase{"last without line end", {"last without line end"}},
        ItemCase{"a\rb\nc", {"a", "b", "c"}}));

TEST(SequentialLines, ReadWholeLines) {
    std::string text = "one, two\r\n\r\nthree";
    std::size_t position = 0;
    std::string line;
    ASSERT_TRUE(readSequentialLine(text, position, line));
    EXPECT_EQ(line, "one, two");
    ASSERT_TRUE(readSequentialLine(text, position, line));
    // An empty line still returns true, so the return value, not an empty string, marks the end.
    EXPECT_EQ(line, "");
    ASSERT_TRUE(readSequentialLine(text, position, line));
    EXPECT_EQ(line, "three");
    EXPECT_FALSE(readSequentialLine(text, position, line));
}

TEST(SequentialItems, QuotedLineRoundTrips) {
    EXPECT_EQ(quotedLine("MEMO"), "\"MEMO\"\r\n");
    // Without quotes "a, b" would split in two and the two blanks would give no item at all.
    EXPECT_EQ(sequentialItems(quotedLine("a, b") + quotedLine("  ")),
              (std::vector<std::string>{"a, b", "  "}));
}

}  // namespace
}  // namespace homefin
