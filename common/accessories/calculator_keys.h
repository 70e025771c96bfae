#pragma once
// The calculator's typed-number state and its key rules, apart from the drawing: each key
// changes the state and tells the view, in order, which labels to flash or highlight and when
// to show the display. The arithmetic comes in as a function so that the view can run it under
// the error trap.

#include <functional>
#include <optional>
#include <string>

namespace homefin {

constexpr int kCalcDisplayWidth = 13;
inline const std::string kCalcErrorText = "* E R R O R *";

// Label indices of the hand-over block's calculator tables.
namespace calcLabel {
constexpr int ClearEntry = 11;
constexpr int ClearAll = 12;
constexpr int Memory = 14;
constexpr int Recall = 15;
constexpr int FirstOperator = 16;  // "^", "/", "*", "+", "-" are 16 to 20
constexpr int Equals = 21;
constexpr int Point = 22;
constexpr int SignChange = 23;
constexpr int Count = 23;
constexpr int digit(int value) {
    return value + 1;
}
}  // namespace calcLabel

inline const std::string kCalcOperators = "^/*+-";

// The memory as the hand-over block keeps it.
struct CalculatorMemory {
    std::string text = std::string(kCalcDisplayWidth - 1, ' ') + "0";
    int digits = 0;
    int point = 0;
};

struct CalculatorState {
    std::string display = std::string(kCalcDisplayWidth, ' ');
    int digitCount = 0;
    int pointFlag = 0;
    char pendingOperator = '=';  // "=": none pending
    bool newNumber = false;      // the next digit starts a new number
    float accumulator = 0;
    CalculatorMemory memory;
};

enum class CalculatorAction {
    Flash,             // the label in 1 on 15, the key tone, then the label colour again
    Highlight,         // the label in 1 on 15 with the operator tone; it stays so
    RedrawOperators,   // labels 16 to 21 in the label colour
    Reset,             // the display "0", every label, the memory label when it holds a value
    ShowDisplay,       // the display text
    ShowClearedEntry,  // "0" after clear entry
};

struct CalculatorFeedback {
    CalculatorAction action;
    int label = 0;
    friend bool operator==(const CalculatorFeedback&, const CalculatorFeedback&) = default;
};

// a (operation) b in single precision; nothing when the operation fails (overflow, division by
// zero, an invalid power).
using SingleArithmetic = std::function<std::optional<float>(char operation, float a, float b)>;
using CalculatorFeedbackSink = std::function<void(const CalculatorFeedback&)>;

enum class CalculatorKeyResult { Ignored, Handled, Leave };

// The state of each opening: display blank (shown as "0"), no operator pending.
void resetCalculator(CalculatorState& state);

// Cut to 13 characters and padded with blanks on the left to 13.
std::string fitCalcDisplay(const std::string& text);
// The characters from the first digit or "." to the end.
int recountDigits(const std::string& display);

struct CalculatorResult {
    std::string text;            // 13 characters
    std::optional<float> value;  // nothing after an error
};
// a (operation) b as display text; a sum of 10^30 or more, or a failed operation, is
// "* E R R O R *".
CalculatorResult computeCalculatorResult(char operation, float a, float b,
                                         const SingleArithmetic& arithmetic);

// Applies one key (Esc gives Leave and changes nothing).
CalculatorKeyResult applyCalculatorKey(CalculatorState& state, const std::string& keyText,
                                       const SingleArithmetic& arithmetic,
                                       const CalculatorFeedbackSink& feedback);

}  // namespace homefin
