#pragma once
// Money as the record files hold it: a signed whole number of cents written in decimal without
// a point, right-aligned and blank-padded, at least three digits ("000", "005", "-005", "1234").
// Forms and lists show the same text one character wider with "." before the last two digits;
// GENERAL.INF keeps its balances in that shown form, 10 characters wide.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace homefin {

constexpr std::size_t kAmountWidth = 7;           // transaction and split amounts
constexpr std::size_t kAssetMoneyWidth = 8;       // asset/liability cost and value
constexpr std::size_t kBalanceWidth = 9;          // running balance of a transaction record
constexpr std::size_t kAccountBalanceWidth = 10;  // GENERAL.INF balance and credit limit, with "."

// The range a field of `width` characters holds: 99999.99 and -9999.99 for width 7.
std::int64_t moneyFieldMax(std::size_t width);
std::int64_t moneyFieldMin(std::size_t width);
bool moneyFits(std::int64_t cents, std::size_t width);

// The record form of a value. A value outside the field's range is written as the nearest
// value the field holds, so that a record never loses its layout; callers check moneyFits
// first wherever a limit means something to the user.
std::string formatMoneyField(std::int64_t cents, std::size_t width);
// The same text written into `width` characters at `out`, for a width of 4 or more (a record
// field filled in place).
void writeMoneyField(char* out, std::size_t width, std::int64_t cents);

// 10^0 to 10^18: every amount read or written is held to its field's limits.
inline constexpr std::array<std::int64_t, 19> kPowersOfTen = [] {
    std::array<std::int64_t, 19> powers{};
    std::int64_t value = 1;
    for (std::int64_t& power : powers) {
        power = value;
        if (value <= INT64_MAX / 10) value *= 10;
    }
    return powers;
}();

// The value of a money field or of a shown money text: blanks and the "." are ignored, an
// optional sign and the digits after it are read up to the first other character (so "***"
// and all blanks read as 0).
std::int64_t readMoneyText(std::string_view text);
// The usual field (blanks, an optional minus, digits to its end; at most 16 characters, at most
// 15 digits) read; false for any other text, which readMoneyText reads.
inline bool readWrittenMoney(const char* text, std::size_t length, std::int64_t& cents) {
    if (length == 0 || length > 16) return false;
    std::size_t at = 0;
    while (at < length && text[at] == ' ') ++at;
    const bool negative = at < length && text[at] == '-';
    if (negative) ++at;
    if (at == length || (at == 0 && length == 16)) return false;
    std::int64_t value = 0;
    for (; at < length; ++at) {
        const unsigned digit = static_cast<unsigned>(text[at] - '0');
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    cents = negative ? -value : value;
    return true;
}

// readMoneyText, with the usual field read by readWrittenMoney: every pass over the register
// reads amounts from each record.
inline std::int64_t readMoney(std::string_view text) {
    std::int64_t cents = 0;
    if (readWrittenMoney(text.data(), text.size(), cents)) return cents;
    return readMoneyText(text);
}

// A field of a width known where it is read (an amount of a record: kAmountWidth).
template <std::size_t Width>
inline std::int64_t readMoneyField(const char* text) {
    std::int64_t cents = 0;
    if (readWrittenMoney(text, Width, cents)) return cents;
    return readMoneyText(std::string_view(text, Width));
}

// The value of a money field in the form the suite writes it (blanks, an optional minus, at
// least three digits with no zero leading a longer run) written at `out` as a plain decimal
// number straight from its digits: "   1234" as "12.34", "   -005" as "-0.05", "    000" as
// "0.00"; with `negate` the value's sign turned ("0.00" stays as it is). `out` holds width + 2
// characters. The length written, or 0 for a field in any other form (the caller writes the
// value it reads instead).
std::size_t writeMoneyDecimal(char* out, const char* field, std::size_t width, bool negate);

// The shown form of a record field: one character wider, "." before the last two digits.
// "    000" shows as "    0.00", "   -005" as "   -0.05". A field that holds no number (the
// "***" of a deleted asset record) gets its point inserted as it stands.
std::string displayMoneyField(std::string_view field);
// The shown form of a value in `displayWidth` characters ("#####.##" for 8, "#######.##" for 10).
std::string formatMoneyDisplay(std::int64_t cents, std::size_t displayWidth);

// The printed picture of the reports: commas between groups of three digits before the point,
// a leading minus for a negative value, no digit before the point below one unit (5 cents is
// ".05", minus 50 cents "-.50", 123456789 cents "1,234,567.89"), right-aligned in `width`
// characters. A value too wide for the field is written whole, wider than the field.
std::string formatGroupedMoney(std::int64_t cents, std::size_t width);

// A value the user typed into an amount field ("12.3", "-.05", "100"): read as a decimal
// number of units and rounded to cents. Blanks are ignored and reading stops at the first
// character that cannot continue the number, so text that is no number reads as 0.
std::int64_t typedAmountCents(std::string_view text);

// The 10-character balance of GENERAL.INF.
inline std::string formatAccountBalance(std::int64_t cents) {
    return formatMoneyDisplay(cents, kAccountBalanceWidth);
}
inline std::int64_t readAccountBalance(std::string_view text) {
    return readMoney(text);
}

}  // namespace homefin
