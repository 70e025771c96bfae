#include "reportwriter/display_money.h"

#include <algorithm>

namespace homefin::report {
namespace {

bool allBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// One thousands step: looks at the character at 1-based `position`; a digit there takes a
// comma after it, anything else (or cell output) a blank in front.
void thousandsStep(std::string& text, std::size_t position, TextStyle style) {
    char c = text[position - 1];
    if (style == TextStyle::Cells || c == ' ' || c == '-')
        text.insert(text.begin(), ' ');
    else
        text.insert(position, ",");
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
    const std::size_t width = field.size();
    const std::size_t shownWidth = width == 9 ? width + 3 : width + 2;
    if (allBlank(field)) return std::string(shownWidth, ' ');
    std::string text(field.substr(0, width - std::min<std::size_t>(width, 2)));
    text += '.';
    text += field.substr(width - std::min<std::size_t>(width, 2));
    if (text.size() > 6) thousandsStep(text, text.size() - 6, style);
    if (width == 9) thousandsStep(text, 1, style);
    if (text.size() < shownWidth) text.insert(0, shownWidth - text.size(), ' ');
    return text;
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
