/*
 * Reads typed items one after another from a sequential text and writes number lines and counted
 * lines in the same form. Every read goes through TableItems::text, which moves the shared
 * position and records a file that ends early. Number reads add the range check, and a bad number
 * is noted as damage while reading goes on.
 */
#include "formats/table_items.h"

#include <array>

#include "formats/sequential_items.h"

namespace homefin {
namespace {

std::optional<int> parseNumber(std::string_view item) {
    std::size_t i = 0;
    bool negative = false;
    if (i < item.size() && (item[i] == '-' || item[i] == '+')) negative = item[i++] == '-';
    if (i == item.size()) return std::nullopt;
    long value = 0;
    for (; i < item.size(); ++i) {
        if (item[i] < '0' || item[i] > '9') return std::nullopt;
        // Further digits are still checked but no longer added once the value reaches 100000, so
        // it cannot overflow: "12345678" gives 123456.
        if (value < 100000) value = value * 10 + (item[i] - '0');
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

bool TableItems::text(std::string& item) {
    if (readSequentialItem(text_, position_, item)) return true;
    faults_.cutShort = true;
    return false;
}

std::optional<int> TableItems::number(int low, int high, int fallback) {
    std::string item;
    if (!text(item)) return std::nullopt;
    std::optional<int> value = parseNumber(item);
    if (!value || *value < low || *value > high) {
        faults_.damaged = true;
        return fallback;
    }
    return value;
}

bool TableItems::texts(std::span<std::string> items) {
    for (std::string& item : items)
        if (!text(item)) return false;
    return true;
}

bool TableItems::numbers(std::span<int> values, int low, int high) {
    for (int& value : values) {
        // The value already in place is the fallback, so a damaged item leaves it as it was and
        // the next one is still read.
        std::optional<int> read = number(low, high, value);
        if (!read) return false;
        value = *read;
    }
    return true;
}

bool TableItems::countedLines(int maxLines, std::vector<std::string>& lines) {
    // The fallback -1 lies outside the accepted range, which tells an unusable count from a real
    // count of 0.
    std::optional<int> count = number(0, maxLines, -1);
    if (!count || *count < 0) return false;
    // Sized before reading, so if the file ends early the lines not reached stay empty.
    lines.assign(static_cast<std::size_t>(*count), std::string());
    return texts(lines);
}

std::string numberLine(std::span<const int> values) {
    std::string line;
    for (int value : values) {
        if (!line.empty()) line += ',';
        line += std::to_string(value);
    }
    return line + "\r\n";
}

std::string countedLinesText(const std::vector<std::string>& lines) {
    std::string text = numberLine(std::array{static_cast<int>(lines.size())});
    for (const std::string& line : lines) text += quotedLine(line);
    return text;
}

}  // namespace homefin
