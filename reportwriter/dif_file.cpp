#include "reportwriter/dif_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace homefin::report {
namespace {

std::string typeLine(int type, std::string_view value) {
    std::string line = std::to_string(type);
    line += ',';
    line += value;
    line += "\r\n";
    return line;
}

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
    if (value == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

std::string difNumberText(std::int64_t units, int decimals) {
    std::string text;
    appendDifNumberText(text, units, decimals);
    return text;
}

void appendDifNumberText(std::string& out, std::int64_t units, int decimalCount) {
    const bool negative = units < 0;
    std::uint64_t digits = static_cast<std::uint64_t>(units);
    if (negative) digits = 0 - digits;
    std::size_t decimals = static_cast<std::size_t>(std::max(decimalCount, 0));
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    if (digits == 0) {
        out += '0';
        return;
    }
    char text[24];
    const auto length =
        static_cast<std::size_t>(std::to_chars(text, text + sizeof text, digits).ptr - text);
    if (negative) out += '-';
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

void appendDifRow(std::string& out, const CellRow& cells) {
    out += "-1,0\r\nBOT\r\n";
    for (const Cell& cell : cells) {
        if (cell.kind == CellKind::Integer || cell.kind == CellKind::Number) {
            out += "0,";
            appendDifNumberText(out, cell.value, cell.decimals);
            out += "\r\nV\r\n";
        } else {
            out += "1,0\r\n\"";
            out += cell.text;
            out += "\"\r\n";
        }
    }
}

}  // namespace homefin::report
