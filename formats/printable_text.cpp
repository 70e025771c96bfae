#include "formats/printable_text.h"

namespace homefin {
namespace {

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    if (byte == 0) {
        out += "\\0";
        return;
    }
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
}

// The length of the valid UTF-8 sequence of two bytes or more at the start of `text`, or 0.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // an overlong form
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;  // an overlong form
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

std::string printableText(std::string_view text, bool keepLineEnds) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if ((byte >= 0x20 && byte != 0x7F) || (byte == '\n' && keepLineEnds))
                out += static_cast<char>(byte);
            else
                appendEscaped(out, byte);
            ++at;
            continue;
        }
        const std::size_t length = utf8Length(text.substr(at));
        // U+0080 to U+009F (C2 80 to C2 9F) are the C1 controls: a terminal may act on them.
        const bool control = length == 2 && byte == 0xC2 &&
                             static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (length == 0 || control) {
            const std::size_t end = length == 0 ? at + 1 : at + length;
            for (; at < end; ++at) appendEscaped(out, static_cast<unsigned char>(text[at]));
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

}  // namespace homefin
