#include "reportwriter/dif_file.h"

#include <cmath>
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
    const ColumnNumber number = readColumnNumber(text);
    double value = static_cast<double>(number.digits);
    // One correctly rounded division: the same double as reading the decimal text.
    if (number.decimals > 0) value /= std::pow(10.0, number.decimals);
    return number.negative && value != 0 ? -value : value;
}

std::string difNumberText(const ColumnNumber& number) {
    std::uint64_t digits = number.digits;
    int decimals = number.decimals;
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    if (digits == 0) return "0";
    std::string text = std::to_string(digits);
    if (decimals > 0) {
        if (static_cast<int>(text.size()) <= decimals)
            text.insert(0, static_cast<std::size_t>(decimals) - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    }
    return number.negative ? "-" + text : text;
}

std::string difRow(const CellRow& cells) {
    std::string row = difRowStart();
    for (const Cell& cell : cells) {
        if (cell.kind == CellKind::Integer || cell.kind == CellKind::Number)
            row += typeLine(0, difNumberText(readColumnNumber(cell.text))) + "V\r\n";
        else
            row += difStringCell(cell.text);
    }
    return row;
}

}  // namespace homefin::report
