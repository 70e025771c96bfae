#include "reportwriter/dif_file.h"

#include <algorithm>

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

std::string difEnd() {
    return typeLine(-1, "0") + "EOD\r\n";
}

namespace {

// A number written back from `end`: its decimals without their trailing zeros, the point, the
// whole part (none below 1), the sign; "0" for zero. Gives where the text starts.
char* writeNumberBack(char* end, std::int64_t units, int decimals) {
    const bool negative = units < 0;
    std::uint64_t digits = static_cast<std::uint64_t>(units);
    if (negative) digits = 0 - digits;
    char* at = end;
    for (int place = std::clamp(decimals, 0, 19); place > 0; --place, digits /= 10) {
        const char digit = static_cast<char>('0' + digits % 10);
        if (at != end || digit != '0') *--at = digit;
    }
    if (at != end) *--at = '.';
    for (; digits > 0; digits /= 10) *--at = static_cast<char>('0' + digits % 10);
    if (at == end)
        *--at = '0';
    else if (negative)
        *--at = '-';
    return at;
}

// Room for the longest number and a numeric cell's lines around it.
constexpr std::size_t kNumberRoom = 32;

// A numeric cell: its type line with the number, then "V".
void appendNumberCell(std::string& out, std::int64_t units, int decimals) {
    static constexpr std::string_view kTail = "\r\nV\r\n";
    char text[kNumberRoom];
    char* const tail = text + sizeof text - kTail.size();
    kTail.copy(tail, kTail.size());
    char* at = writeNumberBack(tail, units, decimals);
    *--at = ',';
    *--at = '0';
    out.append(at, static_cast<std::size_t>(text + sizeof text - at));
}

}  // namespace

std::string difNumberText(std::int64_t units, int decimals) {
    char text[kNumberRoom];
    const char* start = writeNumberBack(text + sizeof text, units, decimals);
    return std::string(start, static_cast<std::size_t>(text + sizeof text - start));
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
    appendNumberCell(out_, value, 0);
}

void DifRow::money(std::int64_t cents) {
    appendNumberCell(out_, cents, 2);
}

}  // namespace homefin::report
