/*
 * Pins down the exact bytes of DIF lines and cells, CR LF included, and how column texts turn into
 * numbers, both as doubles and as text built from their digits. The expected strings are compared
 * whole, so a stray blank or a changed line end fails a test.
 */
#include "reportwriter/dif_file.h"

#include <gtest/gtest.h>

namespace homefin::report {
namespace {

TEST(DifFile, TypeLinesAreCompact) {
    EXPECT_EQ(difHeader(6, 1),
              "TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0,6\r\n\"\"\r\nTUPLES\r\n0,1\r\n\"\"\r\n"
              "DATA\r\n0,0\r\n\"\"\r\n");
    EXPECT_EQ(difRowStart(), "-1,0\r\nBOT\r\n");
    // Trailing blanks stay inside the quotes: a string cell is not trimmed.
    EXPECT_EQ(difStringCell("Ab  "), "1,0\r\n\"Ab  \"\r\n");
    EXPECT_EQ(difNumberCell(12345.67), "0,12345.67\r\nV\r\n");
    EXPECT_EQ(difEnd(), "-1,0\r\nEOD\r\n");
}

TEST(DifFile, NumbersAsThePrintRoutineWritesThem) {
    struct Case {
        double value;
        std::string text;
    };
    // Zero keeps its single digit, while a fraction below one drops the 0 before the point: 0.05
    // gives .05 and -0.5 gives -.5.
    const Case cases[] = {{0, "0"},      {12, "12"},
                          {-5, "-5"},    {0.05, ".05"},
                          {-0.5, "-.5"}, {1234567.89, "1234567.89"},
                          {100, "100"},  {-99999.99, "-99999.99"}};
    for (const Case& c : cases) EXPECT_EQ(difNumberText(c.value), c.text) << c.value;
}

TEST(DifFile, ColumnTextsGiveTheirDigitsUnrounded) {
    struct Case {
        std::string text;
        std::string written;
    };
    // Zeros at the end of the decimals go (100.50 gives 100.5), as do leading zeros, and a zero
    // loses its sign: -0.00 gives 0.
    const Case cases[] = {{"   12   ", "12"},
                          {" 12345.67 ", "12345.67"},
                          {"    -0.05", "-.05"},
                          {"     0.00 ", "0"},
                          {"0101", "101"},
                          {" 100.50", "100.5"},
                          {"  1234567.89 ", "1234567.89"},
                          {"  -0.00", "0"},
                          {"", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(difNumberText(readColumnNumber(c.text)), c.written) << c.text;
}

TEST(DifFile, ColumnTextsGiveTheirNumbers) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {{"   12   ", 12},
                          {" 12345.67 ", 12345.67},
                          {"    -0.05", -0.05},
                          {"0101", 101},
                          {"        ", 0},
                          {"12*", 12},
                          {"  1234567.89 ", 1234567.89}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(columnNumber(c.text), c.value) << c.text;
}

TEST(DifFile, RowsHoldNumbersAndStrings) {
    // The blanks around 7 and 1.50 vanish because those cells are written as numbers; the label
    // and the date keep theirs as quoted text.
    const CellRow row{{CellKind::Integer, "   7   "},
                      {CellKind::Label, " AB "},
                      {CellKind::Date, "01/02/26 "},
                      {CellKind::Number, " 1.50 "}};
    EXPECT_EQ(difRow(row),
              "-1,0\r\nBOT\r\n0,7\r\nV\r\n1,0\r\n\" AB \"\r\n1,0\r\n\"01/02/26 \"\r\n"
              "0,1.5\r\nV\r\n");
}

}  // namespace
}  // namespace homefin::report
