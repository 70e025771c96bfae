/*
 * Turns bytes into printable text and back: percentEscape writes a byte that may not travel as "%"
 * and two upper-case hex digits, and percentUnescape reads the digits with hexValue, which takes
 * either case.
 */
#include "platform/percent_escape.h"

namespace homefin {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string percentEscape(std::string_view text, std::string_view special) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c < 32 || c >= 127 || c == '%' || special.find(static_cast<char>(c)) != special.npos) {
            out += '%';
            // The high half goes first: a line feed, 10, gives hex[0] and hex[10], so "%0A".
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// After a failure `out` holds what was decoded before the malformed escape.
bool percentUnescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be present: "%4" has size 2, so 0 + 2 >= 2 refuses it, while "%41" has
        // size 3 and passes.
        if (i + 2 >= text.size()) return false;
        int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

}  // namespace homefin
