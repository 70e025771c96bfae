/*
 * Checks display money in both text styles and the amount pictures of the totals. The padding is
 * compared as well as the digits, since the columns line up by width.
 */
#include "reportwriter/display_money.h"

#include <gtest/gtest.h>

namespace homefin::report {
namespace {

TEST(DisplayMoney, ThousandsCommaWhereADigitStandsBeforeIt) {
    struct Case {
        std::string field;
        std::string printed;
        std::string cells;
    };
    // In 1234567 the 2 stands before the last five digits and takes the comma: 12,345.67. In
    // -12345678 the 3 takes one, but the leading minus does not, so a blank goes in front to keep
    // 12 characters.
    const Case cases[] = {
        // amounts: 7 characters give 9
        {"1234567", "12,345.67", " 12345.67"},
        {"    000", "     0.00", "     0.00"},
        {"  12345", "   123.45", "   123.45"},
        {"   -005", "    -0.05", "    -0.05"},
        {"-999999", "-9,999.99", " -9999.99"},
        {"       ", "         ", "         "},
        // balances: 9 characters give 12
        {"123456789", "1,234,567.89", "  1234567.89"},
        {"-12345678", " -123,456.78", "  -123456.78"},
        {"   123456", "    1,234.56", "     1234.56"},
        {"      000", "        0.00", "        0.00"},
        // asset money: 8 characters give 10
        {"99999999", "999,999.99", " 999999.99"},
        {"   12345", "    123.45", "    123.45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayMoney(c.field, TextStyle::Printed), c.printed) << c.field;
        EXPECT_EQ(displayMoney(c.field, TextStyle::Cells), c.cells) << c.field;
    }
}

TEST(DisplayMoney, PicturesOfTheTotals) {
    struct Case {
        std::int64_t cents;
        std::string picture;
        std::string shown;
    };
    // The field ##,###,###.## is 13 characters wide. 9999999999 cents fill it exactly as
    // 99,999,999.99; 10000000000 cents need 14 and come out whole behind a %. A $ before the first
    // # stays in its place, and the blanks go between it and the number.
    const Case cases[] = {
        {123456789, "  ##,###,###.##", "   1,234,567.89"},
        {123456789, " $##,###,###.##", " $ 1,234,567.89"},
        {5, "  ##,###,###.##", "           0.05"},
        {-123456, " $##,###,###.##", " $    -1,234.56"},
        {123456789, "$###,###,###.##", "$  1,234,567.89"},
        {9999999999, "  ##,###,###.##", "  99,999,999.99"},
        {10000000000, "  ##,###,###.##", "  %100,000,000.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureAmount(c.cents, c.picture), c.shown) << c.cents;
}

}  // namespace
}  // namespace homefin::report
