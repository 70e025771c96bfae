#pragma once
// The rows of worksheet and DIF files: a title row, a heading row, then one row per record,
// each a list of cells that follow the column list (spacers and the totals entry make none).
// The host writes a record's cells with what it knows (a label's text, an integer, money in
// cents, a date as its year, month and day) straight to the file's row writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/dates.h"
#include "reportwriter/report_format.h"

namespace homefin::report {

// Where the cells of one row go, one after the other.
class CellWriter {
  public:
    virtual ~CellWriter() = default;
    virtual void label(std::string_view text) = 0;
    virtual void integer(std::int64_t value) = 0;
    virtual void money(std::int64_t cents) = 0;
    // A date column: `shown` is its text (a DIF file holds it), `date` its date; none for a
    // blank date, whose worksheet cell stays empty.
    virtual void date(std::string_view shown, const std::optional<CalendarDate>& date) = 0;
};

// A date column from the record's MMDDYY: a date, a blank date, or for a date that is no date
// a label of its text (a cell is never dropped without a word).
void writeDateCell(CellWriter& cells, std::string_view shown, std::string_view recordDate);

// The title (without its centring blanks): the title row's one label.
std::vector<std::string> titleLabels(const ReportFormat& format);
// Each data column's cells' parts of its heading: the heading row's labels.
std::vector<std::string> headingLabels(const Catalogue& catalogue, const ReportFormat& format);

}  // namespace homefin::report
