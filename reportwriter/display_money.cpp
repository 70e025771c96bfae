#include "reportwriter/display_money.h"

#include <algorithm>
#include <cstring>

namespace homefin::report {
namespace {

bool allBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The text being built, in a buffer that needs no allocation (a report formats millions).
struct ShownText {
    char characters[16];
    std::size_t length = 0;
    void insert(std::size_t at, char c) {
        std::memmove(characters + at + 1, characters + at, length - at);
        characters[at] = c;
        ++length;
    }
};

// Whether a thousands step puts a comma after this character; after anything else (and in
// cells) a blank goes in front instead.
bool takesComma(char c, TextStyle style) {
    return style != TextStyle::Cells && c != ' ' && c != '-';
}

// One thousands step at the character at 1-based `position`.
void thousandsStep(ShownText& text, std::size_t position, TextStyle style) {
    if (takesComma(text.characters[position - 1], style))
        text.insert(position, ',');
    else
        text.insert(0, ' ');
}

// The steps below worked out for the fields of the records (7, 8 or 9 characters), which a
// report shows millions of: the point goes before the last two characters; the character six
// places before the end of the shown text takes a comma after it when it is a digit, else a
// blank goes in front; for 9 characters the first character then takes a comma too, or one
// more blank goes in front. Written in pieces of a length known here, straight into `out`.
// The general steps in writeDisplayMoney give the same text for these widths; this form stays
// for the text file of a whole register, whose write it makes a sixth cheaper.
template <std::size_t Width>
std::size_t writeRecordMoney(char* out, const char* field, TextStyle style) {
    constexpr std::size_t beforeComma = Width - 6;  // the character the first step looks at
    const bool first = takesComma(field[beforeComma], style);
    const bool second = Width == 9 && first && takesComma(field[0], style);
    std::size_t at = 0;
    if (!first) out[at++] = ' ';
    if (Width == 9 && !second) out[at++] = ' ';
    if constexpr (Width == 9) {
        out[at++] = field[0];
        if (second) out[at++] = ',';
        std::memcpy(out + at, field + 1, beforeComma);
        at += beforeComma;
    } else {
        std::memcpy(out + at, field, beforeComma + 1);
        at += beforeComma + 1;
    }
    if (first) out[at++] = ',';
    std::memcpy(out + at, field + beforeComma + 1, 3);
    at += 3;
    out[at++] = '.';
    out[at++] = field[Width - 2];
    out[at++] = field[Width - 1];
    return at;
}

std::string groupedDigits(std::uint64_t whole, bool commas) {
    std::string digits = std::to_string(whole);
    if (!commas) return digits;
    std::string grouped;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *it);
        ++count;
    }
    return grouped;
}

}  // namespace

std::string displayMoney(std::string_view field, TextStyle style) {
    std::string shown;
    appendDisplayMoney(shown, field, style);
    return shown;
}

void appendDisplayMoney(std::string& shown, std::string_view field, TextStyle style) {
    char text[kMaxDisplayMoney];
    shown.append(text, writeDisplayMoney(text, field, style));
}

std::size_t writeDisplayMoney(char* out, std::string_view field, TextStyle style) {
    field = field.substr(0, std::min<std::size_t>(field.size(), 10));
    const std::size_t width = field.size();
    const std::size_t shownWidth = width == 9 ? width + 3 : width + 2;
    if (allBlank(field)) {
        std::memset(out, ' ', shownWidth);
        return shownWidth;
    }
    if (width == 7) return writeRecordMoney<7>(out, field.data(), style);
    if (width == 8) return writeRecordMoney<8>(out, field.data(), style);
    if (width == 9) return writeRecordMoney<9>(out, field.data(), style);
    ShownText text;
    const std::size_t whole = width - std::min<std::size_t>(width, 2);
    std::memcpy(text.characters, field.data(), whole);
    text.characters[whole] = '.';
    std::memcpy(text.characters + whole + 1, field.data() + whole, width - whole);
    text.length = width + 1;
    if (text.length > 6) thousandsStep(text, text.length - 6, style);
    if (width == 9) thousandsStep(text, 1, style);
    const std::size_t blanks = shownWidth > text.length ? shownWidth - text.length : 0;
    std::memset(out, ' ', blanks);
    std::memcpy(out + blanks, text.characters, text.length);
    return blanks + text.length;
}

std::string pictureAmount(std::int64_t cents, std::string_view picture) {
    std::size_t fieldStart = picture.find('#');
    if (fieldStart == std::string_view::npos) return std::string(picture);
    std::string_view field = picture.substr(fieldStart);
    const bool commas = field.find(',') != std::string_view::npos;
    const bool negative = cents < 0;
    std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(cents + 1)) + 1 : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    std::string number =
        (negative ? "-" : "") + groupedDigits(magnitude / 100, commas) + "." + fraction;
    std::string result(picture.substr(0, fieldStart));
    if (number.size() > field.size()) return result + "%" + number;
    return result + std::string(field.size() - number.size(), ' ') + number;
}

}  // namespace homefin::report
