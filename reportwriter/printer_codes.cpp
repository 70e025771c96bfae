/*
 * Strips blanks and "-" from the typed text, then walks it number by number, turning those below
 * 256 into bytes.
 */
#include "reportwriter/printer_codes.h"

namespace homefin::report {

std::string printerCodeBytes(std::string_view typed) {
    std::string text;
    for (char c : typed)
        if (c != ' ' && c != '-') text += c;
    std::string bytes;
    std::size_t position = 0;
    while (position < text.size()) {
        long value = 0;
        std::size_t digits = 0;
        while (position + digits < text.size() && text[position + digits] >= '0' &&
               text[position + digits] <= '9') {
            // Adding stops at 256 or more, so a long number cannot overflow, while its digits are
            // still counted and skipped.
            if (value < 256) value = value * 10 + (text[position + digits] - '0');
            ++digits;
        }
        if (digits > 0 && value < 256) bytes += static_cast<char>(value);
        // Without a digit this still moves on by one, so the loop ends and "27,,15" gives two
        // bytes.
        position += digits + 1;  // the number and exactly one separator
    }
    if (!bytes.empty() && bytes[0] == '\0') bytes.clear();
    return bytes;
}

}  // namespace homefin::report
