#pragma once
// The texts of statement files turned into the suite's values: amounts into cents, dates into
// days and record dates, payees into the code page of the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "importer/statement.h"

namespace homefin {

// "-1,234.56", "1234.5", "+12", "(12.00)" (negative), "12,34" (a decimal comma when no point
// is present and one or two digits follow it), "1.234,56" (points between thousands before a
// decimal comma), "$20.00", "-$1,234.50", "$-5.00", "12,50 €" (a dollar, euro or pound sign,
// in UTF-8 or code page 1252, before or after the number). Blanks around are allowed; anything
// else, or more than two decimals other than zeros, is not an amount.
std::optional<std::int64_t> parseStatementAmount(std::string_view text);

// A date written in `format`, where %m and %d are one or two digits, %y two digits (00-49 are
// 2000-2049), %Y four digits, and any other character stands for itself; a blank in the text
// before a one-digit number is allowed ("12/ 5'26"). Nothing for a text that does not fit or a
// day that does not exist.
std::optional<StatementDay> parseStatementDay(std::string_view text, std::string_view format);

// The day as a record date, MMDDYY.
std::string recordDate(const StatementDay& day);

// Whether the day exists in its month (leap years included).
bool validDay(const StatementDay& day);

// Days since 1 March of year 0 of the proleptic calendar: one more for each day that follows.
long dayNumber(const StatementDay& day);
// Days from one day to the other (negative when `to` lies before `from`).
int daysBetween(const StatementDay& from, const StatementDay& to);

// What a refusal of an amount adds, to say what would read.
inline constexpr const char* kAmountHint =
    ": an amount is digits with a point or a decimal comma before the cents (-1,234.56)";

// The text without blanks, tabs and line ends around it.
std::string trimmedText(std::string_view text);
std::string_view trimmedView(std::string_view text);
// The text in upper or lower case (ASCII letters).
std::string upperText(std::string_view text);
std::string lowerText(std::string_view text);

// The character of a byte of the Windows Western code page; 0 for the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t windowsWesternCharacter(unsigned char byte);
// Appends a character as UTF-8.
void appendUtf8(std::string& out, char32_t character);
// Whether the text is valid UTF-8 (shortest forms, no surrogates).
bool validUtf8(std::string_view text);

// A payee in the screen's code page: UTF-8 when the text is valid UTF-8, otherwise the
// single-byte Windows Western code page; a character the code page lacks becomes "?", control
// characters become blanks, blanks are trimmed and the text is cut to `width` characters.
std::string payeeText(std::string_view text, std::size_t width = 30);

}  // namespace homefin
