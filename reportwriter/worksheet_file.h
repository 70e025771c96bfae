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

// The cell records of one row; the cells take columns 0, 1, ... in order (a date cell without
// a date leaves its column empty). A title row also gets labels of one blank up to
// `blankLabelsTo`.
void appendWorksheetRow(std::string& out, int row, const CellRow& cells, int blankLabelsTo = 0);

}  // namespace homefin::report
