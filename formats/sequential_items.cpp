/*
 * Splits the text of a sequential file into items or lines. The caller holds the position, starts
 * it at 0 and passes it back unchanged between calls; each reader moves it past what it took,
 * separator included. sequentialItems repeats readSequentialItem until it returns false.
 */
#include "formats/sequential_items.h"

namespace homefin {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Moves past one line end (CR LF counts as one).
void skipLineEnd(std::string_view text, std::size_t& position) {
    // Two separate tests, in this order, take CR LF as one end, while LF CR counts as two.
    if (position < text.size() && text[position] == '\r') ++position;
    if (position < text.size() && text[position] == '\n') ++position;
}

}  // namespace

// A successful call moves the position by at least one character, so loops over it end. Two commas
// in a row give an empty item, but a comma at the very end of the text gives none after it.
bool readSequentialItem(std::string_view text, std::size_t& position, std::string& item) {
    item.clear();
    while (position < text.size() && (text[position] == ' ' || isLineEnd(text[position])))
        ++position;
    if (position >= text.size()) return false;

    // A quote counts only as the first character; blanks between the quotes are kept.
    if (text[position] == '"') {
        ++position;
        while (position < text.size() && text[position] != '"' && !isLineEnd(text[position]))
            item += text[position++];
        if (position < text.size() && text[position] == '"') ++position;
        // Anything between the closing quote and the separator is not part of the item.
        while (position < text.size() && text[position] != ',' && !isLineEnd(text[position]))
            ++position;
    } else {
        while (position < text.size() && text[position] != ',' && !isLineEnd(text[position]))
            item += text[position++];
        while (!item.empty() && item.back() == ' ') item.pop_back();
    }
    if (position < text.size()) {
        if (text[position] == ',')
            ++position;
        else
            skipLineEnd(text, position);
    }
    return true;
}

bool readSequentialLine(std::string_view text, std::size_t& position, std::string& line) {
    // A final line end adds no empty line: "a\r\n" gives "a" and then false.
    line.clear();
    if (position >= text.size()) return false;
    while (position < text.size() && !isLineEnd(text[position])) line += text[position++];
    skipLineEnd(text, position);
    return true;
}

std::vector<std::string> sequentialItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t position = 0;
    std::string item;
    while (readSequentialItem(text, position, item)) items.push_back(item);
    return items;
}

// Nothing is escaped, so a text holding a quote or a line end does not read back as one item.
std::string quotedLine(std::string_view text) {
    std::string line = "\"";
    line += text;
    line += "\"\r\n";
    return line;
}

}  // namespace homefin
