#pragma once
// The cells of a worksheet (.WKS) or DIF file as a reviewer reads them in a recorded outcome:
// one line per cell, "row column kind value", the row counted from 1 and the column a letter as
// a spreadsheet shows them ("3 B number 1234.56"). Whatever is not a cell stands as its bytes,
// so that nothing of the file is left out of the text. The bytes are read here, not through a
// spreadsheet program (tests/support/spreadsheet.h), so that the kind and the format of every
// cell show. Only tests include this header.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/record_text.h"

namespace homefin::testing {

// "A" for column 0, "Z", "AA", ...
inline std::string columnLetters(int column) {
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

inline std::string hexBytes(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        char code[4];
        std::snprintf(code, sizeof code, "%02x", static_cast<unsigned char>(c));
        text += code;
    }
    return text;
}

// A record that is no cell: "record 0x0008 0c00" (its opcode, then its bytes).
inline std::string otherRecordText(int opcode, std::string_view body) {
    char code[12];
    std::snprintf(code, sizeof code, "0x%04x", opcode);
    return "record " + std::string(code) + (body.empty() ? "" : " " + hexBytes(body));
}

// The shortest text that reads back as the same double.
inline std::string doubleText(double value) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

namespace worksheet_bytes {
inline int word(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}
inline int signedWord(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(word(bytes, at)));
}
inline double ieee(std::string_view bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(bytes[at + i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
// " (two decimals)" for the money format, "" for the plain one, else the format byte.
inline std::string formatText(unsigned char format) {
    if (format == 0xFF) return "";
    if (format == 0x82) return " (two decimals)";
    if (format == 0xF2) return " (day-month-year)";
    char text[24];
    std::snprintf(text, sizeof text, " (format %02x)", format);
    return text;
}
// The DATE(year, month, day) formula as the writer makes it: three integer constants, then
// the function and the end; "" for any other formula.
inline std::string dateFormulaText(std::string_view formula) {
    if (formula.size() != 11 || formula[0] != 5 || formula[3] != 5 || formula[6] != 5 ||
        static_cast<unsigned char>(formula[9]) != 0x36 || formula[10] != 3)
        return "";
    return "DATE(" + std::to_string(word(formula, 1)) + "," + std::to_string(word(formula, 4)) +
           "," + std::to_string(word(formula, 7)) + ")";
}
}  // namespace worksheet_bytes

// A worksheet's records in order: a cell as "row column kind value" (label, integer, number,
// date or formula), the RANGE as "range A1 to H141", any other record as "record <opcode>
// <bytes>" in hexadecimal, and bytes that make no whole record as "cut <bytes>".
inline std::string worksheetCellsText(std::string_view bytes) {
    using namespace worksheet_bytes;
    std::string text;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const int opcode = word(bytes, at);
        const std::size_t length = static_cast<std::size_t>(word(bytes, at + 2));
        if (at + 4 + length > bytes.size()) break;
        const std::string_view body = bytes.substr(at + 4, length);
        at += 4 + length;
        const bool cell = opcode >= 0x0D && opcode <= 0x10 && length >= 5;
        if (!cell) {
            if (opcode == 0x06 && length == 8)
                text += "range " + columnLetters(word(body, 0)) +
                        std::to_string(word(body, 2) + 1) + " to " + columnLetters(word(body, 4)) +
                        std::to_string(word(body, 6) + 1) + "\n";
            else
                text += otherRecordText(opcode, body) + "\n";
            continue;
        }
        const auto format = static_cast<unsigned char>(body[0]);
        const std::string place =
            std::to_string(word(body, 3) + 1) + " " + columnLetters(word(body, 1)) + " ";
        const std::string_view rest = body.substr(5);
        std::string line;
        if (opcode == 0x0F && !rest.empty() && rest.back() == '\0') {
            const char prefix = rest[0];
            const std::string_view label = rest.substr(1, rest.size() - 2);
            line = std::string(prefix == '\''  ? "label \""
                               : prefix == '"' ? "label right \""
                               : prefix == '^' ? "label centred \""
                                               : "label " + shownBytes(rest.substr(0, 1)) + " \"") +
                   shownBytes(label) + "\"";
        } else if (opcode == 0x0D && rest.size() == 2) {
            line = "integer " + std::to_string(signedWord(rest, 0));
        } else if (opcode == 0x0E && rest.size() == 8) {
            line = "number " + doubleText(ieee(rest, 0));
        } else if (opcode == 0x10 && rest.size() >= 10 &&
                   static_cast<std::size_t>(word(rest, 8)) == rest.size() - 10) {
            const std::string date = dateFormulaText(rest.substr(10));
            line = date.empty()
                       ? "formula " + doubleText(ieee(rest, 0)) + " = " + hexBytes(rest.substr(10))
                       : "date " + date + " serial " + doubleText(ieee(rest, 0));
        } else {
            text += otherRecordText(opcode, body) + "\n";
            continue;
        }
        text += place + line + formatText(format) + "\n";
    }
    if (at < bytes.size()) text += "cut " + hexBytes(bytes.substr(at)) + "\n";
    return text;
}

// A DIF file's lines in pairs: the header items as "header TABLE 1", a row's start as "row N",
// its cells as "row column kind value" (number with the file's own digits, or label), the end
// as "end"; any pair that is none of these, and a line not ended by CR LF, stands as it is.
inline std::string difCellsText(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string_view::npos) break;
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    int row = 0, column = 0;
    bool data = false;
    for (std::size_t k = 0; k < lines.size();) {
        const std::string_view first = lines[k];
        if (!data && k + 2 < lines.size() && lines[k + 1].rfind("0,", 0) == 0 &&
            lines[k + 2] == "\"\"") {
            text += "header " + shownBytes(first) + " " + shownBytes(lines[k + 1].substr(2)) + "\n";
            data = first == "DATA";
            k += 3;
            continue;
        }
        const std::string_view second = k + 1 < lines.size() ? lines[k + 1] : "";
        if (first == "-1,0" && second == "BOT") {
            text += "row " + std::to_string(++row) + "\n";
            column = 0;
        } else if (first == "-1,0" && second == "EOD") {
            text += "end\n";
        } else if (first.rfind("0,", 0) == 0 && second == "V") {
            text += std::to_string(row) + " " + columnLetters(column++) + " number " +
                    shownBytes(first.substr(2)) + "\n";
        } else if (first == "1,0" && second.size() >= 2 && second.front() == '"' &&
                   second.back() == '"') {
            text += std::to_string(row) + " " + columnLetters(column++) + " label " +
                    shownBytes(second) + "\n";
        } else {
            text += "line \"" + shownBytes(first) + "\"\n";
            k += 1;
            continue;
        }
        k += 2;
    }
    if (at < bytes.size()) text += "cut \"" + shownBytes(bytes.substr(at)) + "\"\n";
    return text;
}

}  // namespace homefin::testing
