#include "reportwriter/worksheet_file.h"

#include <algorithm>
#include <cstring>

namespace homefin::report {
namespace {

constexpr int kLabelOpcode = 0x0F;
constexpr int kIntegerOpcode = 0x0D;
constexpr int kNumberOpcode = 0x0E;
constexpr int kFormulaOpcode = 0x10;
constexpr unsigned char kPlainFormat = 0xFF;
constexpr unsigned char kDateFormat = 0xF2;   // protected, day-month-year
constexpr unsigned char kMoneyFormat = 0x82;  // protected, fixed, two decimals
constexpr std::size_t kMaxLabelText = 240;

void append16(std::string& out, int value) {
    // The conversion keeps the low 16 bits, so a negative value comes out in two's complement: -1
    // gives FF FF.
    const auto bits = static_cast<std::uint16_t>(value);
    out += static_cast<char>(bits & 0xFF);
    out += static_cast<char>(bits >> 8);
}

int read16(std::string_view bytes, std::size_t offset) {
    // The casts to unsigned char stop a byte of 0x80 or more from being sign-extended into the
    // high bits. The caller must make sure that offset + 1 lies inside the bytes.
    return static_cast<unsigned char>(bytes[offset]) |
           (static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

// The bytes of one cell, put together here and appended at once: a worksheet holds thousands
// of cells.
struct CellBytes {
    // Room for the largest cell: 9 header bytes, the quote and the zero byte of a label, and 240
    // characters of text. The put methods do not check the space, so a longer kind of cell needs a
    // larger array.
    char bytes[9 + 2 + kMaxLabelText];
    std::size_t length = 0;

    void put(char c) { bytes[length++] = c; }
    void put16(int value) {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes[length++] = static_cast<char>(bits & 0xFF);
        bytes[length++] = static_cast<char>(bits >> 8);
    }
    // A number's eight bytes, least significant first; zero is eight zero bytes.
    void putIeee(double value) {
        std::uint64_t bits = 0;
        // Negative zero also compares equal to 0, so its sign bit is dropped and it is written
        // like plain zero.
        if (value != 0) std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes[length++] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    void put(std::string_view text) {
        std::memcpy(bytes + length, text.data(), text.size());
        length += text.size();
    }
    CellBytes() = default;
    // A cell's bytes start with its opcode, length, format, column and row.
    CellBytes(int opcode, int cellLength, unsigned char format, int column, int row) {
        put16(opcode);
        put16(cellLength);
        put(static_cast<char>(format));
        put16(column);
        put16(row);
    }
    void appendTo(std::string& out) const { out.append(bytes, length); }
};

}  // namespace

std::optional<WorksheetTemplate> readWorksheetTemplate(std::string_view bytes) {
    // The size is checked first because the reads below use fixed offsets without a bounds check.
    if (bytes.size() != kTemplateLength) return std::nullopt;
    // BOF (opcode 0, length 2), then RANGE (opcode 6, length 8).
    if (read16(bytes, 0) != 0 || read16(bytes, 2) != 2) return std::nullopt;
    if (read16(bytes, 6) != 6 || read16(bytes, 8) != 8) return std::nullopt;
    // The tail ends with EOF (opcode 1, length 0).
    if (read16(bytes, kTemplateLength - 4) != 1 || read16(bytes, kTemplateLength - 2) != 0)
        return std::nullopt;
    return WorksheetTemplate{std::string(bytes.substr(0, kTemplateHeadLength)),
                             std::string(bytes.substr(kTemplateHeadLength))};
}

std::string worksheetHead(const WorksheetTemplate& worksheetTemplate, int endColumn, int endRow) {
    std::string head = worksheetTemplate.head;
    std::string fields;
    append16(fields, endColumn);
    append16(fields, endRow);
    // BOF takes bytes 0 to 5 and the RANGE header 6 to 9; the last four of its eight content
    // bytes, 14 to 17, are the end column and row. Four bytes replace four, so the head keeps its
    // length.
    head.replace(14, 4, fields);
    return head;
}

void appendLabelCell(std::string& out, int column, int row, std::string_view text) {
    text = text.substr(0, std::min(text.size(), kMaxLabelText));
    // The 7 is five bytes of format, column and row plus the quote and the closing zero: a
    // three-character text gives 10.
    CellBytes cell(kLabelOpcode, static_cast<int>(text.size()) + 7, kPlainFormat, column, row);
    cell.put('\'');
    cell.put(text);
    cell.put('\0');
    cell.appendTo(out);
}

void appendIntegerCell(std::string& out, int column, int row, int value) {
    CellBytes cell(kIntegerOpcode, 7, kPlainFormat, column, row);
    // Values outside 16 bits stop at the nearest limit; without this 40000 would wrap to -25536.
    cell.put16(std::clamp(value, -32768, 32767));
    cell.appendTo(out);
}

void appendNumberCell(std::string& out, int column, int row, double value) {
    CellBytes cell(kNumberOpcode, 13, kMoneyFormat, column, row);
    cell.putIeee(value);
    cell.appendTo(out);
}

void appendDateCell(std::string& out, int column, int row, const CalendarDate& date) {
    // Years of the 1900s keep their two-digit constant; later years need the four-digit year
    // in the formula and their true distance from 1900 in the serial.
    const int yearsSince1900 = date.year - 1900;
    const int formulaYear = date.year >= 2000 ? date.year : yearsSince1900;
    CellBytes cell(kFormulaOpcode, 26, kDateFormat, column, row);
    cell.putIeee(worksheetDateSerial(yearsSince1900, date.month, date.day));
    cell.put16(11);
    for (int constant : {formulaYear, date.month, date.day}) {
        cell.put('\x05');
        cell.put16(constant);
    }
    cell.put('\x36');
    cell.put('\x03');
    cell.appendTo(out);
}

std::string ieeeBytes(double value) {
    CellBytes bytes;
    bytes.putIeee(value);
    return std::string(bytes.bytes, bytes.length);
}

int worksheetDateSerial(int yearsSince1900, int month, int day) {
    static constexpr int kDaysBefore[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    const int yy = yearsSince1900;
    // C++ division rounds toward zero, so year 0 needs its own -1; it cancels the + 1 below and
    // makes 01/01/1900 day 1.
    const int leapDaysBefore = yy >= 1 ? (yy - 1) / 4 : -1;  // floor((yy - 1) / 4)
    int daysBefore = kDaysBefore[std::clamp(month, 1, 12) - 1];
    // The table counts February as 29 days; a year not divisible by 4 has one day less.
    if (month > 2 && yy % 4 != 0) --daysBefore;
    // For 03/01/1986: 31390 + 21 + 1 + 59 + 1 = 31472.
    return 365 * yy + leapDaysBefore + 1 + daysBefore + day;
}

void WorksheetRow::integer(std::int64_t value) {
    appendIntegerCell(out_, column_++, row_,
                      static_cast<int>(std::clamp<std::int64_t>(value, -32768, 32767)));
}

void WorksheetRow::money(std::int64_t cents) {
    // One correctly rounded division: the double nearest the amount (0.05 for 5 cents).
    appendNumberCell(out_, column_++, row_, static_cast<double>(cents) / 100);
}

void WorksheetRow::date(std::string_view, const std::optional<CalendarDate>& date) {
    if (date) appendDateCell(out_, column_, row_, *date);
    ++column_;
}

}  // namespace homefin::report
