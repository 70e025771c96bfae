#pragma once
// The bytes of a spreadsheet worksheet file (.WKS): the head and tail of the template
// DEFAULT.WKS around the cell records; nothing follows the tail's end-of-file record (a reader
// takes bytes after it for a cut record). Multi-byte integers are little-endian. Money cells
// carry a fixed format of two decimals, so that a reader that honours it shows 123.45.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/data_files.h"
#include "reportwriter/cell_rows.h"

namespace homefin::report {

constexpr std::size_t kTemplateLength = 1536;
constexpr std::size_t kTemplateHeadLength = 1524;
// Rows are 16-bit: a spreadsheet refuses a file whose rows go past this.
constexpr int kMaxWorksheetRow = 32767;
constexpr int kWorksheetBlockRecords = 2048;

struct WorksheetTemplate {
    std::string head;  // 1524 bytes, starting with BOF and RANGE
    std::string tail;  // 12 bytes, ending with EOF
};

// The template from the bytes of DEFAULT.WKS; nullopt when they are not 1536 bytes that start
// with a BOF and a RANGE record and end with an EOF record.
std::optional<WorksheetTemplate> readWorksheetTemplate(std::string_view bytes);

// The head with the RANGE record's end column and end row set.
std::string worksheetHead(const WorksheetTemplate& worksheetTemplate, int endColumn, int endRow);

void appendLabelCell(std::string& out, int column, int row, std::string_view text);
void appendIntegerCell(std::string& out, int column, int row, int value);
void appendNumberCell(std::string& out, int column, int row, double value);
// A date cell: its serial and the DATE formula.
void appendDateCell(std::string& out, int column, int row, const CalendarDate& date);

// The eight bytes of a number, least significant first; zero is eight zero bytes.
std::string ieeeBytes(double value);

// The date serial the worksheet shows (day 1 = 01/01/1900, with the spreadsheet's 29 February
// 1900): `yearsSince1900` is 86 for 1986, 126 for 2026.
int worksheetDateSerial(int yearsSince1900, int month, int day);

// The cell records of one row, each cell in the next column from 0 (a blank date leaves its
// column empty).
class WorksheetRow : public CellWriter {
  public:
    WorksheetRow(std::string& out, int row) : out_(out), row_(row) {}
    void label(std::string_view text) override { appendLabelCell(out_, column_++, row_, text); }
    void integer(std::int64_t value) override;
    void money(std::int64_t cents) override;
    void date(std::string_view shown, const std::optional<CalendarDate>& date) override;
    // The columns the row's cells have taken.
    int columns() const { return column_; }

  private:
    std::string& out_;
    int row_;
    int column_ = 0;
};

}  // namespace homefin::report
