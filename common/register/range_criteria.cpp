/*
 * Turns each pair of typed limits into a small structure once, so that a search can then put every
 * record's value to admits() without parsing the limits again. Blank limits become the flags
 * active and upperApplies; admits() looks at upperApplies but not at active, so the caller tests
 * active first. Dates become integers in time order, for the limits and the records alike.
 */
#include "common/register/range_criteria.h"

#include <algorithm>

#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "formats/money_text.h"

namespace homefin {
namespace {

// Compares codes directly, so a character above 127, negative where char is signed, is simply no
// digit; std::isdigit is undefined for such a value.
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
    // The increment steps past either sign, but only '-' sets the flag.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (isBlankChar(text[i])) continue;
        if (!isDigitChar(text[i])) break;
        // Capped at every step, so a long run of digits cannot overflow: the largest value before
        // the cap is 10,000,000,009.
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), 1'000'000'000);
    }
    return negative ? -value : value;
}

RecordRange recordRange(std::string_view lower, std::string_view upper, int recordCount) {
    const std::int64_t count = std::max(recordCount, 0);
    std::int64_t first = typedNumber(lower);
    if (first <= 0) first = 1;
    // Comes after the raise to 1, so with no records both ends come out as 0.
    if (first > count) first = count;
    std::int64_t last = typedNumber(upper);
    if (last <= 0 || last > count) last = count;
    // Comes last, when both ends are within the register: "20" to "10" of 300 gives 20 to 20.
    if (first > last) last = first;
    return {static_cast<int>(first), static_cast<int>(last)};
}

TextLimits textLimits(std::string_view lower, std::string_view upper) {
    TextLimits limits;
    limits.active = !bothBlank(lower, upper);
    limits.upperApplies = !isBlank(upper);
    // The blanks are kept, unlike in descriptionLimits(), because whole values of the same width
    // are compared.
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
    // Compared after trimming, so limits that differ only in trailing blanks count as equal.
    limits.anywhere = limits.lower == limits.upper;
    return limits;
}

bool DescriptionLimits::admits(std::string_view value) const {
    if (anywhere) return value.find(lower) != std::string_view::npos;
    // Cutting the value to the limit's length lets "CASH" pass an upper limit "C"; the whole text
    // would sort after it. A value shorter than the lower limit that matches it so far sorts
    // before it and fails.
    if (value.substr(0, lower.size()) < std::string_view(lower)) return false;
    return !upperApplies || value.substr(0, upper.size()) <= std::string_view(upper);
}

MoneyLimits moneyLimits(std::string_view lower, std::string_view upper) {
    MoneyLimits limits;
    limits.active = !bothBlank(lower, upper);
    limits.upperApplies = !isBlank(upper);
    limits.lower = isBlank(lower) ? kBelowEveryAmount : readMoney(lower);
    // Read even when blank; admits() uses it only if upperApplies is set.
    limits.upper = readMoney(upper);
    return limits;
}

DateKey dateKey(std::string_view recordDate) {
    DateKey key;
    key.fill(' ');
    char date[6] = {' ', ' ', ' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < 6 && i < recordDate.size(); ++i) date[i] = recordDate[i];
    bool blank = true;
    for (char c : date) blank = blank && isBlankChar(c);
    if (blank) return key;
    // "120186" gives "19861201" and "011501" gives "20010115". Without two digits no century is
    // set, so "1231AB" gives "  AB1231", before every dated key.
    if (isDigitChar(date[4]) && isDigitChar(date[5])) {
        // The year window of the suite (00-49 are 2000-2049), worked out here without a
        // calendar year: this runs for every record a date search reads.
        const bool twentyFirst = date[4] < '5';
        key[0] = twentyFirst ? '2' : '1';
        key[1] = twentyFirst ? '0' : '9';
    }
    key[2] = date[4];
    key[3] = date[5];
    std::copy(date, date + 4, key.begin() + 4);
    return key;
}

std::uint64_t dateOrder(std::string_view recordDate) {
    auto pack = [](char a, char b, char c, char d, char e, char f, char g, char h) {
        std::uint64_t order = 0;
        // The first character ends up in the highest byte. The cast keeps a negative char from
        // setting all the bits above its own.
        for (char x : {a, b, c, d, e, f, g, h}) order = order << 8 | static_cast<unsigned char>(x);
        return order;
    };
    // The direct path below reads six characters unchecked, so shorter texts go through dateKey(),
    // which pads them with blanks.
    if (recordDate.size() < 6) {
        const DateKey key = dateKey(recordDate);
        return pack(key[0], key[1], key[2], key[3], key[4], key[5], key[6], key[7]);
    }
    // The common case, straight from the record: this runs for every record a date search reads.
    const char* d = recordDate.data();
    // This path repeats the rules of dateKey() and has to change together with it, or short and
    // full dates would sort by different rules.
    if (isBlankChar(d[0]) && isBlankChar(d[1]) && isBlankChar(d[2]) && isBlankChar(d[3]) &&
        isBlankChar(d[4]) && isBlankChar(d[5]))
        return pack(' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ');
    char c0 = ' ', c1 = ' ';
    if (isDigitChar(d[4]) && isDigitChar(d[5])) {
        c0 = d[4] < '5' ? '2' : '1';
        c1 = d[4] < '5' ? '0' : '9';
    }
    return pack(c0, c1, d[4], d[5], d[0], d[1], d[2], d[3]);
}

DateLimits dateLimits(std::string_view lowerShown, std::string_view upperShown) {
    DateLimits limits;
    limits.active = !bothBlank(lowerShown, upperShown);
    limits.upperApplies = !isBlank(upperShown);
    // The typed date is first brought to the record's form, so limits and records get their
    // numbers from the same function.
    limits.lower = dateOrder(recordDate(lowerShown));
    limits.upper = dateOrder(recordDate(upperShown));
    return limits;
}

}  // namespace homefin
