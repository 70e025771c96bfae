#pragma once
// The input forms of the planner's calculators: each calculator's fields with their labels and
// kinds, what a field's text means (cents, a rate, a number of months or years, a date), the
// limits a field holds, and the last texts typed, which PLANNER.DAT keeps.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/widgets/field_editor.h"

namespace homefin::planner {

enum class InputKind {
    Money,        // 0.00 to 99,999,999.99
    Principal,    // the same from 0.01
    SignedMoney,  // the same, or as much below 0
    Rate,         // 0.000 to 99.999 (percent a year)
    SignedRate,   // the same, or as much below 0
    Months,       // 1 to 999
    Years,        // 1 to 40
    Date,         // MM/DD/YY
};

struct InputRule {
    const char* label;
    InputKind kind;
};

enum class Calculator { Loan, Term, Savings, Goal, Projection };
constexpr int kCalculatorCount = 5;

// The fields of a calculator, in the order they are typed. The loan payment and the
// amortization schedule share the loan's. The projection's first three fields are the figures
// read from the data disk, and only its rates and years are kept.
const std::vector<InputRule>& inputRules(Calculator calculator);
const char* calculatorName(Calculator calculator);  // "LOAN", as PLANNER.DAT names it
// The fields of a calculator PLANNER.DAT keeps: all, or the projection's last three.
int firstKeptInput(Calculator calculator);

int fieldWidth(InputKind kind);
FieldType fieldType(InputKind kind);

// The value of a field's text: cents, thousandths of a percent, months, years; a date is 0
// when valid. Nothing for text that is no value of the kind or lies outside its limits.
std::optional<std::int64_t> inputValue(InputKind kind, std::string_view text);
// What the message line says when a field's text is refused.
std::string limitsMessage(InputKind kind);

// A value as its field shows it: "1234.50", "6.25", "360".
std::string moneyText(std::int64_t cents);
std::string rateText(int rate);

// The texts of every calculator's fields.
struct PlannerInputs {
    std::array<std::vector<std::string>, kCalculatorCount> texts;
    std::vector<std::string>& of(Calculator calculator) {
        return texts[static_cast<std::size_t>(calculator)];
    }
};
// Every field blank but the extra payment (0.00) and the first payment date (the first of the
// month after `today`, MM/DD/YY).
PlannerInputs blankInputs(const std::string& today);

}  // namespace homefin::planner
