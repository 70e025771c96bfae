/*
 * Builds the text of a DIF file: a header with the table's size, then rows of string and number
 * cells, then an end mark. The caller joins the pieces in that order. Number cells can come from a
 * double or from column text; the column text is read into whole digits and a count of decimals,
 * so it is written back without passing through binary rounding.
 */
#include "reportwriter/dif_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace homefin::report {
namespace {

// Each data item opens with such a line: type -1 marks a row start or the end, 0 a number and 1 a
// string.
std::string typeLine(int type, std::string_view value) {
    std::string line = std::to_string(type);
    line += ',';
    line += value;
    line += "\r\n";
    return line;
}

// Three lines: the name, the value as a number, and an empty quoted string.
std::string headerItem(std::string_view name, int value) {
    return std::string(name) + "\r\n" + typeLine(0, std::to_string(value)) + "\"\"\r\n";
}

}  // namespace

std::string difHeader(int vectors, int tuples) {
    return headerItem("TABLE", 1) + headerItem("VECTORS", vectors) + headerItem("TUPLES", tuples) +
           headerItem("DATA", 0);
}

std::string difRowStart() {
    return typeLine(-1, "0") + "BOT\r\n";
}

std::string difStringCell(std::string_view text) {
    std::string cell = typeLine(1, "0");
    cell += '"';
    cell += text;
    cell += "\"\r\n";
    return cell;
}

std::string difNumberCell(double value) {
    return typeLine(0, difNumberText(value)) + "V\r\n";
}

std::string difEnd() {
    return typeLine(-1, "0") + "EOD\r\n";
}

std::string difNumberText(double value) {
    // Catches negative zero as well, which would otherwise print as -0.
    if (value == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    // The zero before the point is dropped, so 0.5 becomes .5 and -0.25 becomes -.25.
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

// Reads leading blanks, one sign, then digits with at most one point, and stops at the first other
// character. The text -12.50 gives digits 1250, decimals 2 and negative set; text without digits
// gives 0.
ColumnNumber readColumnNumber(std::string_view text) {
    constexpr std::uint64_t kMaxDigits = 1'000'000'000'000'000'000ULL;
    ColumnNumber number;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Below this limit one more digit still fits: the result stays under 10 to the 19th,
            // within 64 bits.
            if (number.digits >= kMaxDigits) break;  // no column holds a number this long
            number.digits = number.digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++number.decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return number;
}

double columnNumber(std::string_view text) {
    // The powers of ten a double holds exactly.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const ColumnNumber number = readColumnNumber(text);
    double value = static_cast<double>(number.digits);
    // One correctly rounded division: the same double as reading the decimal text.
    if (number.decimals > 0)
        value /=
            number.decimals < 23 ? kPowersOfTen[number.decimals] : std::pow(10.0, number.decimals);
    // A zero keeps no sign, so -0.00 gives plain 0.
    return number.negative && value != 0 ? -value : value;
}

std::string difNumberText(const ColumnNumber& number) {
    std::string text;
    appendDifNumberText(text, number);
    return text;
}

void appendDifNumberText(std::string& out, const ColumnNumber& number) {
    std::uint64_t digits = number.digits;
    std::size_t decimals = static_cast<std::size_t>(std::max(number.decimals, 0));
    // Trailing zeros after the point go: 1250 with 2 decimals becomes 125 with 1 and prints as
    // 12.5, while 1200 with 2 prints as 12.
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    // Tested before the sign is written, so a negative zero comes out as 0.
    if (digits == 0) {
        out += '0';
        return;
    }
    // Room enough for the 20 digits of the largest 64-bit value.
    char text[24];
    const auto length =
        static_cast<std::size_t>(std::to_chars(text, text + sizeof text, digits).ptr - text);
    if (number.negative) out += '-';
    if (decimals == 0) {
        out.append(text, length);
    } else if (length <= decimals) {  // no digit before the point
        out += '.';
        out.append(decimals - length, '0');
        out.append(text, length);
    } else {
        out.append(text, length - decimals);
        out += '.';
        out.append(text + length - decimals, decimals);
    }
}

std::string difRow(const CellRow& cells) {
    std::string row;
    appendDifRow(row, cells);
    return row;
}

// Writes the same lines as difRowStart, difStringCell and the number cell, but straight into out,
// so a long file needs no temporary string per cell.
void appendDifRow(std::string& out, const CellRow& cells) {
    out += "-1,0\r\nBOT\r\n";
    for (const Cell& cell : cells) {
        // Both number kinds are written alike, and a blank cell of either kind becomes 0 rather
        // than an empty string.
        if (cell.kind == CellKind::Integer || cell.kind == CellKind::Number) {
            out += "0,";
            appendDifNumberText(out, readColumnNumber(cell.text));
            out += "\r\nV\r\n";
        } else {
            out += "1,0\r\n\"";
            out += cell.text;
            out += "\"\r\n";
        }
    }
}

}  // namespace homefin::report
