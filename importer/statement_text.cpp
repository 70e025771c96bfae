/*
 * Turns the text of a statement into values the import can use: amounts into signed cents, dates
 * into checked calendar days, payees into bytes of code page 437. The parsers trim first, then
 * demand that the whole text fits, and return nothing when it does not, so a reader can refuse the
 * file. Payees are never refused; what cannot be shown becomes a question mark. The functions keep
 * no state between calls, though trimming and case follow the C locale.
 */
#include "importer/statement_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/cp437.h"

namespace homefin {
namespace {

// The result points into the caller's text and is good only as long as that text lives. The casts
// matter because isspace is undefined for negative values, which bytes from 0x80 up can be as
// plain char.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Characters 0x80-0x9F of the Windows Western code page; 0 where it has none.
constexpr std::array<char32_t, 32> kWindowsHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code points of a valid UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // Strict on purpose of the callers: payeeText takes a failure here as the sign that the text
    // is in the Windows code page.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length of the sequence. A continuation byte
        // (10xxxxxx) in this place, or a byte from 0xF8 up, gives 0 and fails.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The shift leaves just the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 A9 that is 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses a character written longer than needed (C0 80 decodes to 0, below the 0x80 that
        // two bytes start at), surrogates, and codes past the end of Unicode.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        out += code;
        i += length;
    }
    return out;
}

std::u32string decodeWindows(std::string_view text) {
    std::u32string out;
    for (char c : text) {
        char32_t code = windowsWesternCharacter(static_cast<unsigned char>(c));
        out += code == 0 ? U'?' : code;
    }
    return out;
}

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table unchecked; validDay tests it first.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

// Years are counted from March, so January and February are months 10 and 11 of the year before
// and the leap day falls at the year's end. (153 * month + 2) / 5 gives the days before a month: 0
// for March, 31 for April, 61 for May. Only differences mean anything: 28 February 2024 to 1 March
// 2024 comes to 2.
long dayNumber(const StatementDay& day) {
    int year = day.year - (day.month <= 2 ? 1 : 0);
    int month = day.month <= 2 ? day.month + 9 : day.month - 3;
    return 365L * year + year / 4 - year / 100 + year / 400 + (153 * month + 2) / 5 + day.day - 1;
}

// Outside 0x80-0x9F the byte is its own Unicode code, so 0xE9 stays U+00E9, while 0x80 gives
// U+20AC.
char32_t windowsWesternCharacter(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindowsHigh[byte - 0x80] : byte;
}

// Writes the shortest form, which decodeUtf8 insists on: U+00E9 becomes C3 A9, U+20AC becomes E2
// 82 AC. The code is not checked, so the caller must pass a real character.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool validUtf8(std::string_view text) {
    return decodeUtf8(text).has_value();
}

// Takes off brackets, sign and currency sign in that order, settles which mark is the decimal one,
// then reads digits. A minus flips the sign and does not just set it, so one inside brackets
// cancels them.
std::optional<std::int64_t> parseStatementAmount(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = trimmed(text.substr(1, text.size() - 2));
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = negative != (text.front() == '-');
        text = trimmed(text.substr(1));
    }
    // A currency sign before or after the number ("$20.00", "-$1,234.50", "12,50 \u20ac"), and
    // a sign after one before it ("$-20.00").
    static constexpr std::string_view kCurrencySigns[] = {"$", "\xE2\x82\xAC", "\xC2\xA3",
                                                          "\x80", "\xA3"};
    // At most one currency sign is removed; a second stays and fails as a non-digit. The two-byte
    // pound sign has to come before the single byte 0xA3: tried first, that byte would match the
    // end of "20\xC2\xA3" and leave 0xC2 behind.
    for (std::string_view sign : kCurrencySigns) {
        if (text.substr(0, sign.size()) == sign) {
            text = trimmed(text.substr(sign.size()));
            if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
                negative = negative != (text.front() == '-');
                text = trimmed(text.substr(1));
            }
            break;
        }
        if (text.size() > sign.size() && text.substr(text.size() - sign.size()) == sign) {
            text = trimmed(text.substr(0, text.size() - sign.size()));
            break;
        }
    }
    // Points between thousands and a decimal comma ("1.234,56") read as "1,234.56".
    std::string european;
    // The mark that comes last is the decimal one, so "1,234.56" passes unchanged. The swapped
    // copy is declared outside this block because text goes on pointing into it. After the swap a
    // second point means two decimal commas, as in "1.234,56,78", which is refused.
    if (const std::size_t comma = text.rfind(','), dot = text.rfind('.');
        comma != std::string_view::npos && dot != std::string_view::npos && comma > dot) {
        european.assign(text);
        for (char& c : european) c = c == '.' ? ',' : c == ',' ? '.' : c;
        text = european;
        if (text.find('.') != text.rfind('.')) return std::nullopt;
    }
    // A comma is the decimal mark only when no point is there and one or two digits end it.
    std::size_t point = text.find('.');
    std::size_t lastComma = text.rfind(',');
    if (point == std::string_view::npos && lastComma != std::string_view::npos &&
        text.size() - lastComma - 1 <= 2 && text.find(',') == lastComma)
        point = lastComma;
    std::int64_t whole = 0;
    int digits = 0;
    std::size_t end = point == std::string_view::npos ? text.size() : point;
    for (std::size_t i = 0; i < end; ++i) {
        char c = text[i];
        if (c == ',') {
            // A thousands comma has three digits after it, up to the next comma or the point.
            std::size_t next = i + 1;
            while (next < end && std::isdigit(static_cast<unsigned char>(text[next]))) ++next;
            if (digits == 0 || next - i - 1 != 3) return std::nullopt;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Tested before the multiplication: whole is then at most 9,000,000,000,000,009, and that
        // times 100 plus the cents still fits 64 bits.
        if (whole > 9'000'000'000'000'000 / 10) return std::nullopt;
        whole = whole * 10 + (c - '0');
        ++digits;
    }
    int cents = 0;
    int fraction = 0;
    if (point != std::string_view::npos) {
        for (std::size_t i = point + 1; i < text.size(); ++i) {
            char c = text[i];
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            // Digits past the second are accepted only if zero: "12.500" is 1250 cents and
            // "12.505" is refused, not rounded.
            if (fraction < 2) cents = cents * 10 + (c - '0');
            else if (c != '0') return std::nullopt;
            ++fraction;
        }
        // A single decimal is tenths: "12.5" has read 5 and needs 50.
        if (fraction == 1) cents *= 10;
        // ".50" and "5." are amounts, a lone point is not.
        if (digits == 0 && fraction == 0) return std::nullopt;
    } else if (digits == 0) {
        return std::nullopt;
    }
    std::int64_t value = whole * 100 + cents;
    return negative ? -value : value;
}

std::optional<StatementDay> parseStatementDay(std::string_view text, std::string_view format) {
    text = trimmed(text);
    StatementDay day;
    std::size_t at = 0;
    auto number = [&](int minDigits, int maxDigits, int& value) {
        // A field that may have one digit may be padded with a blank, as in "12/ 3/26"; a year may
        // not.
        if (minDigits < maxDigits && at < text.size() && text[at] == ' ') ++at;
        int digits = 0;
        value = 0;
        while (digits < maxDigits && at < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    };
    for (std::size_t f = 0; f < format.size(); ++f) {
        if (format[f] == '%' && f + 1 < format.size()) {
            char field = format[++f];
            bool ok = field == 'm'   ? number(1, 2, day.month)
                      : field == 'd' ? number(1, 2, day.day)
                      : field == 'y' ? number(2, 2, day.year)
                      : field == 'Y' ? number(4, 4, day.year)
                                     : false;
            if (!ok) return std::nullopt;
            // 49 becomes 2049 and 50 becomes 1950, the same hundred years that validDay accepts.
            if (field == 'y') day.year += day.year < 50 ? 2000 : 1900;
            continue;
        }
        if (at >= text.size() || text[at] != format[f]) return std::nullopt;
        ++at;
    }
    // Text left over refuses the date, so "12/03/2026 10:00" does not fit "%m/%d/%Y". A field the
    // format does not name is still 0 and fails validDay.
    if (at != text.size() || !validDay(day)) return std::nullopt;
    return day;
}

// Month, day and year in two digits each: 3 December 2026 gives "120326". The century is lost. A
// negative part would not come out as digits from the sums below, so snprintf writes it; a day
// that passed validDay does not get there.
std::string recordDate(const StatementDay& day) {
    const int parts[] = {day.month % 100, day.day % 100, day.year % 100};
    if (parts[0] < 0 || parts[1] < 0 || parts[2] < 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d%02d%02d", parts[0], parts[1], parts[2]);
        return text;
    }
    std::string text(6, '0');
    for (std::size_t i = 0; i < 3; ++i) {
        text[2 * i] = static_cast<char>('0' + parts[i] / 10);
        text[2 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
    return text;
}

// The range spans exactly one hundred years, so two year digits stand for one year only. The order
// of the tests keeps a bad month from reaching daysInMonth.
bool validDay(const StatementDay& day) {
    return day.year >= 1950 && day.year <= 2049 && day.month >= 1 && day.month <= 12 &&
           day.day >= 1 && day.day <= daysInMonth(day.year, day.month);
}

// Negative when the second day is the earlier one.
int daysBetween(const StatementDay& from, const StatementDay& to) {
    return static_cast<int>(dayNumber(to) - dayNumber(from));
}

std::string trimmedText(std::string_view text) {
    return std::string(trimmed(text));
}

std::string_view trimmedView(std::string_view text) {
    return trimmed(text);
}

// Works byte by byte and keeps the length. In the default C locale only a to z change, so accented
// letters compare equal only in the same case.
std::string upperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string lowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string payeeText(std::string_view text, std::size_t width) {
    // Plain ASCII, the usual payee, is its own code page text.
    const bool ascii = std::none_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Gives what the longer way below would give: control characters become blanks, the ends are
    // trimmed, then the text is cut. The cut comes last, so a kept text can end in a blank.
    if (ascii) {
        std::string out(text);
        for (char& c : out)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        std::string_view kept = trimmed(out);
        return std::string(kept.substr(0, width));
    }
    // "Caf\xC3\xA9" is valid UTF-8 and "Caf\xE9" is not, so the second is read as Windows text;
    // both reach the same four characters.
    std::u32string characters = decodeUtf8(text).value_or(decodeWindows(text));
    std::string out;
    for (char32_t c : characters) {
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c < 0x7F) {
            out += static_cast<char>(c);
        } else if (auto byte = unicodeToCp437(c)) {
            out += static_cast<char>(*byte);
        } else {
            out += '?';
        }
    }
    // By now each character is one byte, so the width counts characters and the cut cannot split
    // one.
    std::string_view kept = trimmed(out);
    return std::string(kept.substr(0, width));
}

}  // namespace homefin
