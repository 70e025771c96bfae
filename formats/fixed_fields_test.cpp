/*
 * Checks the field helpers with short records, with values too long or too short for their place,
 * and with blank or NUL-holding text.
 */
#include "formats/fixed_fields.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(FixedFields, AShortRecordReadsAsBlankPadded) {
    EXPECT_EQ(fieldText("ABCDE", {3, 4}), "DE  ");
    EXPECT_EQ(fieldText("ABC", {10, 2}), "  ");
    EXPECT_EQ(fieldText("", {0, 3}), "   ");
}

TEST(FixedFields, PutFieldPadsTheRecordAndCutsTheValue) {
    std::string record = "AB";
    // The record grows from 2 to 4 + 3 = 7 characters, and the W is cut off.
    putField(record, {4, 3}, "XYZW");
    EXPECT_EQ(record, "AB  XYZ");
    putField(record, {0, 2}, "Q");
    EXPECT_EQ(record, "Q   XYZ");
}

TEST(FixedFields, TextHelpers) {
    EXPECT_EQ(fitRecord("ABCDEF", 4), "ABCD");
    EXPECT_EQ(fitRecord("AB", 4), "AB  ");
    EXPECT_EQ(rightAlign("12", 5), "   12");
    EXPECT_EQ(rightAlign("123456", 4), "3456");
    EXPECT_EQ(leftJustify("  AB "), "AB   ");
    EXPECT_EQ(trimRight("AB  \0"), "AB");
    // The length 4 is given because a plain literal would end at the NUL.
    EXPECT_TRUE(isBlank(std::string("  \0 ", 4)));
    EXPECT_FALSE(isBlank(" x "));
    EXPECT_TRUE(isBlank(""));
}

}  // namespace
}  // namespace homefin
