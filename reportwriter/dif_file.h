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
std::string difEnd();

// A number of units of 10^-decimals written as a type line holds it, from its digits (no
// rounding): 12345 with 2 decimals is "123.45", -5 "-.05", 150 "1.5", 0 "0".
std::string difNumberText(std::int64_t units, int decimals);

// A row: its start, then a numeric cell for integers and money, a string cell for labels and
// dates (a date is written as its column's text).
class DifRow : public CellWriter {
  public:
    explicit DifRow(std::string& out);
    void label(std::string_view text) override;
    void integer(std::int64_t value) override;
    void money(std::int64_t cents) override;
    void date(std::string_view shown, const std::optional<CalendarDate>&) override { label(shown); }

  private:
    std::string& out_;
};

}  // namespace homefin::report
