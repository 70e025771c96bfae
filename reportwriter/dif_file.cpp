#include "reportwriter/dif_file.h"

#include <algorithm>
#include <charconv>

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

std::string difEnd() {
    return typeLine(-1, "0") + "EOD\r\n";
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

DifRow::DifRow(std::string& out) : out_(out) {
    out_ += "-1,0\r\nBOT\r\n";
}

void DifRow::label(std::string_view text) {
    out_ += "1,0\r\n\"";
    out_ += text;
    out_ += "\"\r\n";
}

void DifRow::integer(std::int64_t value) {
    out_ += "0,";
    appendDifNumberText(out_, value, 0);
    out_ += "\r\nV\r\n";
}

void DifRow::money(std::int64_t cents) {
    out_ += "0,";
    appendDifNumberText(out_, cents, 2);
    out_ += "\r\nV\r\n";
}

}  // namespace homefin::report
