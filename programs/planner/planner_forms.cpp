/*
 * Turns the text typed in a calculator's fields into whole-number values and turns values back
 * into field text. The rows of inputRules set the order of each calculator's fields, and
 * blankInputs sizes its texts from those same rows, so a field's index means the same in both. A
 * field's kind then selects its width, its editor type, its parser with limits in inputValue, and
 * the message for a refusal. Amounts and rates are scaled integers throughout, so no binary
 * fraction enters the parsing or the formatting.
 */
#include "programs/planner/planner_forms.h"

#include <cctype>
#include <cstdlib>

#include "formats/dates.h"
#include "programs/planner/loan_math.h"
#include "programs/planner/projection_math.h"
#include "programs/planner/savings_math.h"

namespace homefin::planner {
namespace {

// A decimal number "-12.5": blanks around it, at most `decimals` digits after the point, at
// least one digit; the value in units of 10^-decimals.
std::optional<std::int64_t> decimalValue(std::string_view text, int decimals, bool negative) {
    // Only spaces at the ends are dropped; one inside the number, as in "- 5", fails the digit
    // check below.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    bool minus = false;
    if (text.front() == '-') {
        if (!negative) return std::nullopt;
        minus = true;
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    int digits = 0;
    int after = -1;  // digits after the point; -1 before it
    for (char c : text) {
        if (c == '.' && after < 0) {
            after = 0;
            continue;
        }
        // A second point ends up here too and is refused. The cast matters because isdigit is
        // undefined for a negative char.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        if (after >= 0 && ++after > decimals) return std::nullopt;
        // Leading zeros count towards the 15. With at most three zeros appended below, the value
        // stays under 10^18 and fits in 64 bits.
        if (++digits > 15) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Refuses "-" and "." alone, while "5." and ".5" pass.
    if (digits == 0) return std::nullopt;
    // Scales up for the decimals not typed: "12.5" with two decimals has gathered 125 with one
    // digit after the point, so one more zero makes 1250.
    for (int i = after < 0 ? 0 : after; i < decimals; ++i) value *= 10;
    return minus ? -value : value;
}

// Both bounds are inclusive, and an empty value passes through as empty, so a parse failure and a
// value out of range look the same to the caller.
std::optional<std::int64_t> within(std::optional<std::int64_t> value, std::int64_t low,
                                   std::int64_t high) {
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace

// The rows follow the order of the Calculator enum, which is the index. The order within a row
// matters as well: firstKeptInput and blankInputs refer to fields by position.
const std::vector<InputRule>& inputRules(Calculator calculator) {
    static const std::array<std::vector<InputRule>, kCalculatorCount> rules{{
        {{"PRINCIPAL", InputKind::Principal},
         {"ANNUAL RATE (%)", InputKind::Rate},
         {"TERM IN MONTHS", InputKind::Months},
         {"FIRST PAYMENT DATE (MM/DD/YY)", InputKind::Date},
         {"EXTRA PAYMENT A MONTH", InputKind::Money}},
        {{"PRINCIPAL", InputKind::Principal},
         {"ANNUAL RATE (%)", InputKind::Rate},
         {"MONTHLY PAYMENT", InputKind::Money}},
        {{"STARTING AMOUNT", InputKind::Money},
         {"DEPOSIT A MONTH", InputKind::Money},
         {"ANNUAL RATE (%)", InputKind::Rate},
         {"NUMBER OF MONTHS", InputKind::Months}},
        {{"GOAL", InputKind::Money},
         {"STARTING AMOUNT", InputKind::Money},
         {"ANNUAL RATE (%)", InputKind::Rate},
         {"NUMBER OF MONTHS", InputKind::Months}},
        {{"NET WORTH TODAY: ASSETS", InputKind::SignedMoney},
         {"LIABILITIES", InputKind::SignedMoney},
         {"AVERAGE MONTHLY NET INCOME", InputKind::SignedMoney},
         {"GROWTH OF ASSETS A YEAR (%)", InputKind::SignedRate},
         {"RATE OF LIABILITIES A YEAR (%)", InputKind::SignedRate},
         {"YEARS (1-40)", InputKind::Years}},
    }};
    return rules[static_cast<std::size_t>(calculator)];
}

const char* calculatorName(Calculator calculator) {
    static constexpr std::array<const char*, kCalculatorCount> names{"LOAN", "TERM", "SAVINGS",
                                                                     "GOAL", "PROJECTION"};
    return names[static_cast<std::size_t>(calculator)];
}

int firstKeptInput(Calculator calculator) {
    return calculator == Calculator::Projection ? 3 : 0;
}

int fieldWidth(InputKind kind) {
    switch (kind) {
        case InputKind::Money:
        case InputKind::Principal:
        case InputKind::SignedMoney:
            // Room for the longest text, "-99999999.99".
            return 12;
        case InputKind::Rate:
        case InputKind::SignedRate:
            // Room for "-99.999".
            return 7;
        case InputKind::Months:
            return 3;
        case InputKind::Years:
            return 2;
        case InputKind::Date:
            return 8;
    }
    return 1;
}

FieldType fieldType(InputKind kind) {
    switch (kind) {
        case InputKind::Months:
        case InputKind::Years:
            return FieldType::Digits;
        case InputKind::Date:
            return FieldType::Date;
        default:
            return FieldType::Amount;
    }
}

std::optional<std::int64_t> inputValue(InputKind kind, std::string_view text) {
    switch (kind) {
        case InputKind::Money:
            return within(decimalValue(text, 2, false), 0, kMaxLoanCents);
        case InputKind::Principal:
            return within(decimalValue(text, 2, false), 1, kMaxLoanCents);
        case InputKind::SignedMoney:
            return within(decimalValue(text, 2, true), -kMaxLoanCents, kMaxLoanCents);
        case InputKind::Rate:
            // Three decimals give thousandths of a percent: "6.25" becomes 6250.
            return within(decimalValue(text, 3, false), 0, kMaxRate);
        case InputKind::SignedRate:
            return within(decimalValue(text, 3, true), -kMaxRate, kMaxRate);
        case InputKind::Months:
            return within(decimalValue(text, 0, false), 1, kMaxMonths);
        case InputKind::Years:
            return within(decimalValue(text, 0, false), 1, kMaxProjectionYears);
        case InputKind::Date:
            // The 0 only marks the date as valid; a caller that needs the date itself must take it
            // from the text.
            if (isCalendarDate(text)) return 0;
            return std::nullopt;
    }
    return std::nullopt;
}

// The limits are written out here, not built from the constants inputValue checks against, so a
// change to one needs the same change in the other.
std::string limitsMessage(InputKind kind) {
    switch (kind) {
        case InputKind::Money:
            return "TYPE AN AMOUNT FROM 0.00 TO 99999999.99";
        case InputKind::Principal:
            return "TYPE AN AMOUNT FROM 0.01 TO 99999999.99";
        case InputKind::SignedMoney:
            return "TYPE AN AMOUNT FROM -99999999.99 TO 99999999.99";
        case InputKind::Rate:
            return "TYPE A RATE FROM 0 TO 99.999";
        case InputKind::SignedRate:
            return "TYPE A RATE FROM -99.999 TO 99.999";
        case InputKind::Months:
            return "TYPE A NUMBER OF MONTHS FROM 1 TO 999";
        case InputKind::Years:
            return "TYPE A NUMBER OF YEARS FROM 1 TO 40";
        case InputKind::Date:
            return "TYPE A DATE AS MM/DD/YY";
    }
    return {};
}

std::string moneyText(std::int64_t cents) {
    // The sign is set apart because division drops it for small amounts: -5 / 100 is 0, yet the
    // text must be "-0.05".
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) fraction = "0" + fraction;
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

std::string rateText(int rate) {
    const int magnitude = rate < 0 ? -rate : rate;
    std::string text = std::to_string(magnitude / 1000);
    if (const int thousandths = magnitude % 1000; thousandths != 0) {
        std::string fraction = std::to_string(thousandths);
        // The leading zeros go in before the trailing ones come off: 6250 leaves "250" and gives
        // "6.25", while 5 becomes "005" and gives "0.005". The remainder is not zero here, so the
        // stripping stops at a digit.
        fraction.insert(0, 3 - fraction.size(), '0');
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return (rate < 0 ? "-" : "") + text;
}

PlannerInputs blankInputs(const std::string& today) {
    PlannerInputs inputs;
    for (int c = 0; c < kCalculatorCount; ++c)
        inputs.texts[static_cast<std::size_t>(c)].assign(
            inputRules(static_cast<Calculator>(c)).size(), "");
    // The first of next month, from today's MM/DD/YY.
    int month = today.size() >= 8 ? std::atoi(today.substr(0, 2).c_str()) : 1;
    int year = today.size() >= 8 ? std::atoi(today.substr(6, 2).c_str()) : 0;
    // A month that cannot be read counts as January, so the date offered is then the first of
    // February.
    if (month < 1 || month > 12) month = 1;
    if (++month > 12) {
        month = 1;
        // The two-digit year wraps: 12/15/99 gives 01/01/00.
        year = (year + 1) % 100;
    }
    auto two = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
    // These indexes are positions in the inputRules rows, and the loop above must have sized the
    // lists first.
    inputs.of(Calculator::Loan)[3] = two(month) + "/01/" + two(year);
    inputs.of(Calculator::Loan)[4] = "0.00";
    inputs.of(Calculator::Goal)[1] = "0.00";
    return inputs;
}

}  // namespace homefin::planner
