/*
 * Converts between signed cents and their texts, keeping no state between calls. formatMoneyField,
 * writeMoneyField and formatMoneyDisplay first clamp the value to moneyFieldMin and moneyFieldMax,
 * then lay out its digits. The readers report no error: they use the digits they can reach and
 * hold them to a bound. writeMoneyDecimal skips the number altogether and rearranges the field's
 * own characters, so it accepts only the strict written form.
 */
#include "formats/money_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "formats/fixed_fields.h"

namespace homefin {
namespace {

// No field is wider than 10 characters; values beyond this bound are damage, not money, and
// stopping here keeps the arithmetic far from overflow.
constexpr std::int64_t kReadLimit = 1'000'000'000'000'000;  // 10^15

// Exponents past the table use its last entry, 10^18, so the limits of very wide fields stay
// within 64 bits.
std::int64_t powerOfTen(std::size_t exponent) {
    return kPowersOfTen[std::min<std::size_t>(exponent, kPowersOfTen.size() - 1)];
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of |cents|, at least `minimum` of them.
std::string digitsOf(std::int64_t cents, std::size_t minimum) {
    // Negating as unsigned gives the right magnitude for INT64_MIN too, where -cents would
    // overflow.
    std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : cents;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
    return digits;
}

}  // namespace

std::int64_t moneyFieldMax(std::size_t width) {
    return width == 0 ? 0 : powerOfTen(width) - 1;
}

// The minus takes one of the characters: width 7 leaves six digits, so the least value is -(10^6 -
// 1) = -999999.
std::int64_t moneyFieldMin(std::size_t width) {
    return width <= 1 ? 0 : -(powerOfTen(width - 1) - 1);
}

bool moneyFits(std::int64_t cents, std::size_t width) {
    return cents >= moneyFieldMin(width) && cents <= moneyFieldMax(width);
}

// Fills from the right: -5 in width 7 puts down 5, 0, 0, then the minus, then three blanks. The
// clamp keeps `at` from passing the start of `out`; no terminating NUL is written.
void writeMoneyField(char* out, std::size_t width, std::int64_t cents) {
    cents = std::clamp(cents, moneyFieldMin(width), moneyFieldMax(width));
    std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : cents;
    std::size_t at = width;
    for (std::size_t digits = 0; magnitude != 0 || digits < 3; ++digits, magnitude /= 10)
        out[--at] = static_cast<char>('0' + magnitude % 10);
    if (cents < 0) out[--at] = '-';
    std::fill(out, out + at, ' ');
}

std::string formatMoneyField(std::int64_t cents, std::size_t width) {
    // Three digits and a minus need four characters, the least writeMoneyField can fill without
    // running off the front.
    if (width >= 4) {
        std::string text(width, ' ');
        writeMoneyField(text.data(), width, cents);
        return text;
    }
    cents = std::clamp(cents, moneyFieldMin(width), moneyFieldMax(width));
    std::string text = digitsOf(cents, 3);
    if (cents < 0) text.insert(0, 1, '-');
    return rightAlign(text, width);
}

std::int64_t readMoneyText(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    // Skipped between digits as well as before the sign, so " 1 2 3" reads as 123 and "125.40" as
    // 12540.
    auto ignored = [](char c) { return isBlankChar(c) || c == '.'; };
    while (at != end && ignored(*at)) ++at;
    bool negative = false;
    if (at != end && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (;;) {
        while (at != end && ignored(*at)) ++at;
        if (at == end || !isDigit(*at)) break;
        // Capping at every digit keeps value * 10 + 9 at or below 10^16 + 9, however long the text
        // is.
        value = std::min(value * 10 + (*at - '0'), kReadLimit);
        ++at;
    }
    return negative ? -value : value;
}

std::size_t writeMoneyDecimal(char* out, const char* field, std::size_t width, bool negate) {
    std::size_t at = 0;
    while (at < width && field[at] == ' ') ++at;
    const bool negative = at < width && field[at] == '-';
    if (negative) ++at;
    const std::size_t digits = width - at;
    // A longer run with a leading zero is refused because its digits are copied unchanged: "
    // 00123" would come out as "001.23".
    if (digits < 3 || digits > 15 || (digits > 3 && field[at] == '0')) return 0;
    for (std::size_t i = at; i < width; ++i)
        if (!isDigit(field[i])) return 0;
    const bool zero =
        digits == 3 && field[at] == '0' && field[at + 1] == '0' && field[at + 2] == '0';
    if (zero && negative) return 0;  // "-000": no minus zero is written
    std::size_t length = 0;
    // The sign shows when exactly one of the two flags is set; zero gets none even with `negate`.
    if (negative != negate && !zero) out[length++] = '-';
    for (std::size_t i = at; i + 2 < width; ++i) out[length++] = field[i];
    out[length++] = '.';
    out[length++] = field[width - 2];
    out[length++] = field[width - 1];
    return length;
}

std::string displayMoneyField(std::string_view field) {
    std::string trimmed = trimRight(leftJustify(field));
    bool isNumber = true;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        // A minus counts only in front of something else. A blank field trims to nothing, passes
        // as a number and shows as 0.00.
        if (!isDigit(trimmed[i]) && !(i == 0 && trimmed[i] == '-' && trimmed.size() > 1))
            isNumber = false;
    }
    if (isNumber) return formatMoneyDisplay(readMoney(field), field.size() + 1);
    std::string shown(field);
    shown.insert(shown.size() >= 2 ? shown.size() - 2 : 0, 1, '.');
    return shown;
}

std::string formatMoneyDisplay(std::int64_t cents, std::size_t displayWidth) {
    // The point takes one character, so the limits are those of the field one narrower: display
    // width 8 clamps like width 7.
    std::size_t width = displayWidth == 0 ? 0 : displayWidth - 1;
    cents = std::clamp(cents, moneyFieldMin(width), moneyFieldMax(width));
    std::string digits = digitsOf(cents, 3);
    digits.insert(digits.size() - 2, 1, '.');
    if (cents < 0) digits.insert(0, 1, '-');
    return rightAlign(digits, displayWidth);
}

std::string formatGroupedMoney(std::int64_t cents, std::size_t width) {
    const bool negative = cents < 0;
    // The magnitude without overflow, also for the most negative value.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::uint64_t units = magnitude / 100;
    const std::uint64_t hundredths = magnitude % 100;
    std::string whole = units == 0 ? std::string() : std::to_string(units);
    // Works from the right, so an insertion never shifts the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, 1, ',');
    std::string text = (negative ? "-" : "") + whole + "." +
                       static_cast<char>('0' + hundredths / 10) +
                       static_cast<char>('0' + hundredths % 10);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::int64_t typedAmountCents(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!isBlankChar(c)) compact += c;
    std::size_t i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) {
        negative = compact[i] == '-';
        ++i;
    }
    std::int64_t units = 0;
    for (; i < compact.size() && isDigit(compact[i]); ++i)
        units = std::min(units * 10 + (compact[i] - '0'), kReadLimit);
    std::int64_t cents = units * 100;
    if (i < compact.size() && compact[i] == '.') {
        ++i;
        int fractionDigits = 0;
        std::int64_t fraction = 0;  // in thousandths, for rounding to cents
        for (; i < compact.size() && isDigit(compact[i]); ++i, ++fractionDigits) {
            // Digits after the third are passed over but not used; they cannot change a rounding
            // that the thousandths decide.
            if (fractionDigits < 3) fraction = fraction * 10 + (compact[i] - '0');
        }
        for (int d = std::min(fractionDigits, 3); d < 3; ++d) fraction *= 10;
        // Rounds half up on the magnitude, before the sign is applied: "12.345" gives 1200 + (345
        // + 5) / 10 = 1235, and "0.995" carries to 100.
        cents += (fraction + 5) / 10;
    }
    return negative ? -cents : cents;
}

}  // namespace homefin
