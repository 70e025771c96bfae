#include "common/register/range_criteria.h"

#include <algorithm>

#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "formats/money_text.h"

namespace homefin {
namespace {

constexpr bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

bool bothBlank(std::string_view lower, std::string_view upper) {
    return isBlank(lower) && isBlank(upper);
}

// Without its trailing blanks; an all-blank text stays as it is.
std::string trimmedLimit(std::string_view text) {
    std::string trimmed = trimRight(text);
    return trimmed.empty() ? std::string(text) : trimmed;
}

}  // namespace

std::int64_t typedNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlankChar(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (isBlankChar(text[i])) continue;
        if (!isDigitChar(text[i])) break;
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), 1'000'000'000);
    }
    return negative ? -value : value;
}

RecordRange recordRange(std::string_view lower, std::string_view upper, int recordCount) {
    const std::int64_t count = std::max(recordCount, 0);
    std::int64_t first = typedNumber(lower);
    if (first <= 0) first = 1;
    if (first > count) first = count;
    std::int64_t last = typedNumber(upper);
    if (last <= 0 || last > count) last = count;
    if (first > last) last = first;
    return {static_cast<int>(first), static_cast<int>(last)};
}

TextLimits textLimits(std::string_view lower, std::string_view upper) {
    TextLimits limits;
    limits.active = !bothBlank(lower, upper);
    limits.upperApplies = !isBlank(upper);
    limits.lower = std::string(lower);
    limits.upper = std::string(upper);
    return limits;
}

DescriptionLimits descriptionLimits(std::string_view lower, std::string_view upper) {
    DescriptionLimits limits;
    limits.active = !bothBlank(lower, upper);
    limits.upperApplies = !isBlank(upper);
    limits.lower = trimmedLimit(lower);
    limits.upper = trimmedLimit(upper);
    limits.anywhere = limits.lower == limits.upper;
    return limits;
}

bool DescriptionLimits::admits(std::string_view value) const {
    if (anywhere) return value.find(lower) != std::string_view::npos;
    if (value.substr(0, lower.size()) < std::string_view(lower)) return false;
    return !upperApplies || value.substr(0, upper.size()) <= std::string_view(upper);
}

MoneyLimits moneyLimits(std::string_view lower, std::string_view upper) {
    MoneyLimits limits;
    limits.active = !bothBlank(lower, upper);
    limits.upperApplies = !isBlank(upper);
    limits.lower = isBlank(lower) ? kBelowEveryAmount : readMoney(lower);
    limits.upper = readMoney(upper);
    return limits;
}

DateKey dateKey(std::string_view recordDate) {
    DateKey key;
    key.fill(' ');
    char date[6];
    for (std::size_t i = 0; i < 6; ++i) date[i] = i < recordDate.size() ? recordDate[i] : ' ';
    if (isBlank(std::string_view(date, 6))) return key;
    if (isDigitChar(date[4]) && isDigitChar(date[5])) {
        const int century = calendarYear((date[4] - '0') * 10 + (date[5] - '0')) / 100;
        key[0] = static_cast<char>('0' + century / 10);
        key[1] = static_cast<char>('0' + century % 10);
    }
    key[2] = date[4];
    key[3] = date[5];
    std::copy(date, date + 4, key.begin() + 4);
    return key;
}

DateLimits dateLimits(std::string_view lowerShown, std::string_view upperShown) {
    DateLimits limits;
    const DateKey lower = dateKey(recordDate(lowerShown));
    const DateKey upper = dateKey(recordDate(upperShown));
    limits.keys = textLimits(keyText(lower), keyText(upper));
    // A blank limit is blank whatever its key looks like.
    limits.keys.active = !bothBlank(lowerShown, upperShown);
    limits.keys.upperApplies = !isBlank(upperShown);
    return limits;
}

}  // namespace homefin
