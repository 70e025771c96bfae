/*
 * Compares the DIF text builders byte for byte with literal strings, so a changed separator, quote
 * or line end fails here.
 */
#include "reportwriter/dif_file.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace homefin::report {
namespace {

TEST(DifFile, TypeLinesAreCompact) {
    EXPECT_EQ(difHeader(6, 1),
              "TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0,6\r\n\"\"\r\nTUPLES\r\n0,1\r\n\"\"\r\n"
              "DATA\r\n0,0\r\n\"\"\r\n");
    EXPECT_EQ(difEnd(), "-1,0\r\nEOD\r\n");
}

TEST(DifFile, NumbersGiveTheirDigitsUnrounded) {
    struct Case {
        std::int64_t units;
        int decimals;
        std::string written;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so its case holds only while the digits
    // come from an unsigned magnitude. 10050 drops just the last zero of its decimals.
    const Case cases[] = {{12, 0, "12"},
                          {1234567, 2, "12345.67"},
                          {-5, 2, "-.05"},
                          {0, 2, "0"},
                          {101, 0, "101"},
                          {10050, 2, "100.5"},
                          {123456789, 2, "1234567.89"},
                          {-999999999, 2, "-9999999.99"},
                          {INT64_MIN, 0, "-9223372036854775808"}};
    for (const Case& c : cases)
        EXPECT_EQ(difNumberText(c.units, c.decimals), c.written) << c.units << " " << c.decimals;
}

TEST(DifFile, RowsHoldNumbersAndStrings) {
    std::string row;
    DifRow cells(row);
    cells.integer(7);
    cells.label(" AB ");
    writeDateCell(cells, "01/02/26 ", "010226");
    cells.money(150);
    writeDateCell(cells, "         ", "      ");  // a blank date is a string of its blanks
    // Each date comes out as a string cell with its trailing blank kept, and the row carries no
    // end mark of its own after the last cell.
    EXPECT_EQ(row,
              "-1,0\r\nBOT\r\n0,7\r\nV\r\n1,0\r\n\" AB \"\r\n1,0\r\n\"01/02/26 \"\r\n"
              "0,1.5\r\nV\r\n1,0\r\n\"         \"\r\n");
}

}  // namespace
}  // namespace homefin::report
