#include "reportwriter/dif_file.h"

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

double columnNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::string number;
    bool point = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

std::string difRow(const CellRow& cells) {
    std::string row = difRowStart();
    for (const Cell& cell : cells) {
        if (cell.kind == CellKind::Integer || cell.kind == CellKind::Number)
            row += difNumberCell(columnNumber(cell.text));
        else
            row += difStringCell(cell.text);
    }
    return row;
}

}  // namespace homefin::report
