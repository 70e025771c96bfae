/*
 * Checks how an index code is written as four digits and read back, how a page-and-item code maps
 * to a position from 1 to 140 and back again, and where the ranges for split amounts, assets and
 * liabilities begin and end. Small tables feed the parameterized tests, and no case depends on
 * another. Many values sit just on either side of a limit, such as 1410 and 1411 or 2999 and 3000,
 * so a bound that shifts by one fails here.
 */
#include "formats/index_codes.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(IndexCodeText, FourDigitsWithLeadingZeros) {
    EXPECT_EQ(formatIndexCode(0), "0000");
    EXPECT_EQ(formatIndexCode(203), "0203");
    EXPECT_EQ(formatIndexCode(1410), "1410");
    // Values outside 0 to 9999 are held to the nearer end, so the text keeps its four characters
    // and never shows a minus.
    EXPECT_EQ(formatIndexCode(-4), "0000");
    EXPECT_EQ(formatIndexCode(123456), "9999");
}

struct ReadCase {
    const char* text;
    int code;
};

class IndexCodeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IndexCodeRead, TakesTheNumber) {
    EXPECT_EQ(readIndexCode(GetParam().text), GetParam().code);
}

// Blanks are skipped even between digits ("2 03" is 203), and the first other character ends the
// number ("12ab" is 12). Text without a leading number gives 0, and so does a negative one.
INSTANTIATE_TEST_SUITE_P(Cases, IndexCodeRead,
                         ::testing::Values(ReadCase{"0203", 203}, ReadCase{" 203", 203},
                                           ReadCase{"203 ", 203}, ReadCase{"    ", 0},
                                           ReadCase{"", 0}, ReadCase{"ab12", 0},
                                           ReadCase{"12ab", 12}, ReadCase{"-5", 0},
                                           ReadCase{"+7", 7}, ReadCase{"2 03", 203}));

struct SequenceCase {
    int code;
    int sequence;
};

class CategorySequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CategorySequence, OnlyItemsOneToTenOfPagesOneToFourteen) {
    EXPECT_EQ(categorySequence(GetParam().code), GetParam().sequence);
}

// A code is page * 100 + item and its position is (page - 1) * 10 + item: 307 is page 3, item 7,
// so 2 * 10 + 7 = 27. Codes outside those pages and items give 0.
INSTANTIATE_TEST_SUITE_P(Cases, CategorySequence,
                         ::testing::Values(SequenceCase{101, 1}, SequenceCase{110, 10},
                                           SequenceCase{201, 11}, SequenceCase{307, 27},
                                           SequenceCase{1410, 140}, SequenceCase{0, 0},
                                           SequenceCase{100, 0}, SequenceCase{111, 0},
                                           SequenceCase{199, 0}, SequenceCase{1411, 0},
                                           SequenceCase{1501, 0}, SequenceCase{2000, 0},
                                           SequenceCase{-101, 0}));

TEST(CategorySequence, CodeOfEachPositionReadsBack) {
    for (int sequence = 1; sequence <= kCategoryCount; ++sequence)
        EXPECT_EQ(categorySequence(categoryCodeOfSequence(sequence)), sequence);
    // Positions just outside the range give code 0, which itself has no position.
    EXPECT_EQ(categoryCodeOfSequence(0), 0);
    EXPECT_EQ(categoryCodeOfSequence(141), 0);
    EXPECT_EQ(categoryCode(3, 7), 307);
}

TEST(SplitCodes, AssetLiabilityCodesStandApartFromTheAmount) {
    EXPECT_TRUE(countsAgainstAmount(0));
    EXPECT_TRUE(countsAgainstAmount(1410));
    EXPECT_FALSE(countsAgainstAmount(1411));
    EXPECT_FALSE(countsAgainstAmount(1501));
}

TEST(AssetLiabilityClass, ByIndexRange) {
    EXPECT_EQ(classifyIndex(1999), AssetLiability::Neither);
    EXPECT_EQ(classifyIndex(2000), AssetLiability::Asset);
    EXPECT_EQ(classifyIndex(2999), AssetLiability::Asset);
    EXPECT_EQ(classifyIndex(3000), AssetLiability::Liability);
    EXPECT_EQ(classifyIndex(3999), AssetLiability::Liability);
    EXPECT_EQ(classifyIndex(4000), AssetLiability::Neither);
    EXPECT_EQ(classifyIndex(0), AssetLiability::Neither);
    EXPECT_EQ(assetLiabilityLabel(2999), "**ASSET**  ");
    EXPECT_EQ(assetLiabilityLabel(3000), "*LIABILITY*");
    // All three labels are 11 characters long, the blank one included, so the text takes the same
    // room for every class.
    EXPECT_EQ(assetLiabilityLabel(0), "           ");
}

}  // namespace
}  // namespace homefin
