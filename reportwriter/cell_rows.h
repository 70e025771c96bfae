#pragma once
// The rows of worksheet and DIF files: a title row, a heading row, then one row per record,
// each a list of cells that follow the column list (spacers and the totals entry make none).
// The host fills a record's cells with what it knows: a label's text, an integer, money in
// cents, a date as its year, month and day. The file writers write them as they stand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/dates.h"
#include "reportwriter/report_format.h"

namespace homefin::report {

enum class CellKind { Integer, Number, Date, Label };

struct Cell {
    CellKind kind = CellKind::Label;
    // A label's text; a date's text as its column shows it (a DIF file holds that text).
    std::string text;
    // An integer, or a number in units of 10^-decimals (money: cents, two decimals).
    std::int64_t value = 0;
    int decimals = 0;
    // A date cell's date; none for a blank date, whose worksheet cell stays empty.
    std::optional<CalendarDate> date;
};
using CellRow = std::vector<Cell>;

// One label holding the title (without its centring blanks).
CellRow titleCells(const ReportFormat& format);
// One label per cell of each data column, holding its part of the heading.
CellRow headingCells(const Catalogue& catalogue, const ReportFormat& format);

// The cells of one record, put in the places of `row` one after the other; the row's storage
// serves the next record. `finish` drops the places this record did not use.
struct RecordCells {
    CellRow& row;
    std::size_t count = 0;

    void label(std::string_view text);
    void integer(std::int64_t value);
    void money(std::int64_t cents);
    // A date column: `shown` is its text, `recordDate` the record's MMDDYY. A blank date is a
    // date cell without a date; one that is no date goes in as a label of its text.
    void date(std::string_view shown, std::string_view recordDate);
    void finish() { row.resize(count); }

  private:
    Cell& next(CellKind kind);
};

}  // namespace homefin::report
