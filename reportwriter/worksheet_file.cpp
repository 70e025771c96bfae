#include "reportwriter/worksheet_file.h"

#include <algorithm>
#include <cstring>

#include "formats/dates.h"
#include "reportwriter/dif_file.h"

namespace homefin::report {
namespace {

constexpr int kLabelOpcode = 0x0F;
constexpr int kIntegerOpcode = 0x0D;
constexpr int kNumberOpcode = 0x0E;
constexpr int kFormulaOpcode = 0x10;
constexpr unsigned char kPlainFormat = 0xFF;
constexpr unsigned char kDateFormat = 0xF2;  // protected, day-month-year
constexpr std::size_t kMaxLabelText = 240;

void append16(std::string& out, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out += static_cast<char>(bits & 0xFF);
    out += static_cast<char>(bits >> 8);
}

int read16(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) |
           (static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

void put16(char* at, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<char>(bits & 0xFF);
    at[1] = static_cast<char>(bits >> 8);
}

// A cell's opcode, length, format, column and row, appended at once: a worksheet holds
// thousands of cells.
void cellStart(std::string& out, int opcode, int length, unsigned char format, int column,
               int row) {
    char start[9];
    put16(start, opcode);
    put16(start + 2, length);
    start[4] = static_cast<char>(format);
    put16(start + 5, column);
    put16(start + 7, row);
    out.append(start, sizeof start);
}

void appendIeeeBytes(std::string& out, double value) {
    char bytes[8] = {};
    if (value != 0) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    out.append(bytes, sizeof bytes);
}

int twoDigits(std::string_view text, bool& ok) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            ok = false;
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<WorksheetTemplate> readWorksheetTemplate(std::string_view bytes) {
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
    head.replace(14, 4, fields);
    return head;
}

void appendLabelCell(std::string& out, int column, int row, std::string_view text) {
    text = text.substr(0, std::min(text.size(), kMaxLabelText));
    cellStart(out, kLabelOpcode, static_cast<int>(text.size()) + 7, kPlainFormat, column, row);
    out += '\'';
    out += text;
    out += '\0';
}

void appendIntegerCell(std::string& out, int column, int row, int value) {
    cellStart(out, kIntegerOpcode, 7, kPlainFormat, column, row);
    append16(out, std::clamp(value, -32768, 32767));
}

void appendNumberCell(std::string& out, int column, int row, double value) {
    cellStart(out, kNumberOpcode, 13, kPlainFormat, column, row);
    appendIeeeBytes(out, value);
}

bool appendDateCell(std::string& out, int column, int row, std::string_view dateText) {
    if (dateText.size() < 8) return false;
    bool ok = true;
    const int month = twoDigits(dateText.substr(0, 2), ok);
    const int day = twoDigits(dateText.substr(3, 2), ok);
    const int twoDigitYear = twoDigits(dateText.substr(6, 2), ok);
    if (!ok || month < 1 || month > 12 || day < 1 || day > 31) return false;
    // Years of the 1900s keep their two-digit constant; later years need the four-digit year
    // in the formula and their true distance from 1900 in the serial.
    const int year = calendarYear(twoDigitYear);
    const int yearsSince1900 = year - 1900;
    const int formulaYear = year >= 2000 ? year : twoDigitYear;
    cellStart(out, kFormulaOpcode, 26, kDateFormat, column, row);
    appendIeeeBytes(out, worksheetDateSerial(yearsSince1900, month, day));
    append16(out, 11);
    for (int constant : {formulaYear, month, day}) {
        out += '\x05';
        append16(out, constant);
    }
    out += '\x36';
    out += '\x03';
    return true;
}

std::string ieeeBytes(double value) {
    std::string bytes;
    appendIeeeBytes(bytes, value);
    return bytes;
}

int worksheetDateSerial(int yearsSince1900, int month, int day) {
    static constexpr int kDaysBefore[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    const int yy = yearsSince1900;
    const int leapDaysBefore = yy >= 1 ? (yy - 1) / 4 : -1;  // floor((yy - 1) / 4)
    int daysBefore = kDaysBefore[std::clamp(month, 1, 12) - 1];
    // The table counts February as 29 days; a year not divisible by 4 has one day less.
    if (month > 2 && yy % 4 != 0) --daysBefore;
    return 365 * yy + leapDaysBefore + 1 + daysBefore + day;
}

std::size_t worksheetPadding(std::uint64_t length) {
    const std::size_t rest = static_cast<std::size_t>(length % kWorksheetRecordLength);
    return kWorksheetRecordLength - rest;
}

void appendWorksheetRow(std::string& out, int row, const CellRow& cells, int blankLabelsTo) {
    int column = 0;
    for (const Cell& cell : cells) {
        switch (cell.kind) {
            case CellKind::Label:
                appendLabelCell(out, column, row, cell.text);
                break;
            case CellKind::Integer:
                appendIntegerCell(out, column, row, static_cast<int>(columnNumber(cell.text)));
                break;
            case CellKind::Number:
                appendNumberCell(out, column, row, columnNumber(cell.text));
                break;
            case CellKind::Date:
                appendDateCell(out, column, row, cell.text);
                break;
        }
        ++column;
    }
    for (; column <= blankLabelsTo; ++column) appendLabelCell(out, column, row, " ");
}

}  // namespace homefin::report
