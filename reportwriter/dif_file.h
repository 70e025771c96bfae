#pragma once
// The lines of a DIF file (.DIF), each ended by CR LF. Type lines are written compact ("0,1",
// "-1,0", "0,12345.67"): spreadsheets that refuse blanks around the numbers open them too.

#include <cstdint>
#include <string>
#include <string_view>

#include "reportwriter/cell_rows.h"

namespace homefin::report {

// TABLE, VECTORS (the number of column-list entries), TUPLES (the number of records) and DATA.
std::string difHeader(int vectors, int tuples);
std::string difRowStart();
std::string difStringCell(std::string_view text);
std::string difNumberCell(double value);
std::string difEnd();

// A number as a type line holds it: "12345.67", "-5", ".05" (no 0 before the point).
std::string difNumberText(double value);

// The number at the start of a column text: leading blanks skipped, then a sign, digits and
// one point, read up to the first character that cannot continue it (0 when there is none).
struct ColumnNumber {
    bool negative = false;
    std::uint64_t digits = 0;  // all digits read, as one integer
    int decimals = 0;          // how many of them follow the point
};
ColumnNumber readColumnNumber(std::string_view text);
double columnNumber(std::string_view text);
// The same number written as a type line holds it, from its digits (no rounding).
std::string difNumberText(const ColumnNumber& number);
void appendDifNumberText(std::string& out, const ColumnNumber& number);

// A row: its start, then a numeric cell for integer and number kinds, a string cell for the
// others (dates are written as their text).
std::string difRow(const CellRow& cells);
void appendDifRow(std::string& out, const CellRow& cells);

}  // namespace homefin::report
