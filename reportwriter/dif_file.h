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

// A number of units of 10^-decimals written as a type line holds it, from its digits (no
// rounding): 12345 with 2 decimals is "123.45", -5 "-.05", 150 "1.5", 0 "0".
std::string difNumberText(std::int64_t units, int decimals);
void appendDifNumberText(std::string& out, std::int64_t units, int decimals);

// A row: its start, then a numeric cell for integer and number kinds, a string cell for the
// others (dates are written as their column's text).
std::string difRow(const CellRow& cells);
void appendDifRow(std::string& out, const CellRow& cells);

}  // namespace homefin::report
