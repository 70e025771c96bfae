/*
 * Turns single keys into changes of the calculator state and an ordered series of feedback items
 * for the view. A typed number is kept as right-aligned text, with a character count and a point
 * flag that decide whether more may be added. An operator parks the first operand in the
 * accumulator; the next operator or "=" computes with the display as second operand, strictly left
 * to right. Feedback is sent while the key is being handled, so the state an item refers to must
 * be set before it is sent.
 */
#include "common/accessories/calculator_keys.h"

#include <algorithm>

#include "formats/single_text.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// Twelve blanks: one typed character completes them to the full width of 13, and clear entry uses
// them alone.
const std::string kBlanksBeforeLast(kCalcDisplayWidth - 1, ' ');

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The display moved one place to the left with `c` coming in on the right.
std::string shiftIn(const std::string& display, char c) {
    // The leftmost of 13 characters is dropped, so callers first make sure that it is a blank. The
    // twelve blanks left by clear entry are all kept.
    const std::size_t keep = kCalcDisplayWidth - 1;
    std::string tail = display.size() >= keep ? display.substr(display.size() - keep)
                                              : std::string(keep - display.size(), ' ') + display;
    return tail + c;
}

// The text is right-aligned, so the sign stands in front only when the number fills all 13 places.
// A short "-12" has blanks before it and can still grow.
bool startsWithMinus(const std::string& display) {
    return !display.empty() && display.front() == '-';
}

// The error text contains an "E" too, so it also counts as a number that cannot be extended.
bool holdsExponent(const std::string& display) {
    return display.find('E') != std::string::npos;
}

int pointFlagOf(const std::string& display) {
    return display.find('.') != std::string::npos ? 1 : 0;
}

// The order of kCalcOperators must match the label numbers: "+" is at position 3, giving 16 + 3 =
// 19. The caller must pass one of these operators.
int operatorLabel(char operation) {
    return calcLabel::FirstOperator + static_cast<int>(kCalcOperators.find(operation));
}

}  // namespace

// The accumulator and newNumber may keep old values: with nothing pending the next operator
// overwrites the accumulator, and a digit gives the same display whether it replaces the blanks or
// shifts into them.
void resetCalculator(CalculatorState& state) {
    state.display = std::string(kCalcDisplayWidth, ' ');
    state.digitCount = 0;
    state.pointFlag = 0;
    state.pendingOperator = '=';
}

std::string fitCalcDisplay(const std::string& text) {
    // Longer text loses its end, not its beginning, and the cut keeps the padding length below
    // from going negative.
    std::string cut = text.substr(0, kCalcDisplayWidth);
    return std::string(kCalcDisplayWidth - cut.size(), ' ') + cut;
}

// Blanks and the minus sign are left out, but the point and an exponent are counted: "-12.5" gives
// 4. The error text has neither digit nor point and gives 0.
int recountDigits(const std::string& display) {
    std::size_t first = display.find_first_of("0123456789.");
    return first == std::string::npos ? 0 : static_cast<int>(display.size() - first);
}

CalculatorResult computeCalculatorResult(char operation, float a, float b,
                                         const SingleArithmetic& arithmetic) {
    // Stays empty for a refused sum, which then takes the same path as a failed operation. The
    // test adds in double, so the check itself cannot overflow single precision; 10^30 + 0 is
    // refused, while 10^30 - 0 is tried.
    std::optional<float> value;
    // Sums this large are refused before they are tried.
    if (!(operation == '+' && static_cast<double>(a) + static_cast<double>(b) >= 1e30))
        value = arithmetic(operation, a, b);
    return {fitCalcDisplay(value ? singleToText(*value) : kCalcErrorText), value};
}

CalculatorKeyResult applyCalculatorKey(CalculatorState& state, const std::string& keyText,
                                       const SingleArithmetic& arithmetic,
                                       const CalculatorFeedbackSink& feedback) {
    using enum CalculatorAction;
    if (keyText == key::Esc || keyText == key::Terminate) return CalculatorKeyResult::Leave;
    // Named keys such as F7 come as longer strings and are ignored here, as is an empty string;
    // keyText[0] below relies on this.
    if (keyText.size() != 1) return CalculatorKeyResult::Ignored;
    const char k = keyText[0];
    auto emit = [&](CalculatorAction action, int label = 0) { feedback({action, label}); };
    const bool digit = isDigit(k);
    const bool isOperator = kCalcOperators.find(k) != std::string::npos;

    // Computes the pending operation with the display as second operand and shows the result.
    auto completePending = [&] {
        // Callers replace pendingOperator only after this has run. In 2+3*4= the "*" computes 2 +
        // 3 = 5, and the "=" then computes 5 * 4 = 20.
        CalculatorResult result = computeCalculatorResult(state.pendingOperator, state.accumulator,
                                                          textToSingle(state.display), arithmetic);
        state.display = result.text;
        emit(ShowDisplay);
        // A chained operator continues from this unrounded value, whereas an operator after "="
        // reads the display text again. After an error the running result is 0, so 1/0+5= gives 5.
        state.accumulator = result.value.value_or(0);
        state.newNumber = true;
        state.digitCount = recountDigits(state.display);
        state.pointFlag = pointFlagOf(state.display);
    };

    if (digit && state.newNumber) {
        emit(Flash, calcLabel::digit(k - '0'));
        state.display = kBlanksBeforeLast + k;
        state.digitCount = 1;
        state.pointFlag = 0;
        state.newNumber = false;
        emit(ShowDisplay);
    } else if (k == '.' && state.newNumber) {
        emit(Flash, calcLabel::Point);
        state.display = kBlanksBeforeLast + '.';
        state.digitCount = 1;
        state.pointFlag = 1;  // so that a second "." in this number is refused
        state.newNumber = false;
        emit(ShowDisplay);
    } else if (digit) {
        // The count alone is not enough. "-123456712345" counts 12 yet has no free place, and
        // "-1.234568E+12" also counts 12 but would get a wrong exponent from another digit.
        if (state.digitCount >= kCalcDisplayWidth || startsWithMinus(state.display) ||
            holdsExponent(state.display))
            return CalculatorKeyResult::Ignored;
        emit(Flash, calcLabel::digit(k - '0'));
        ++state.digitCount;
        state.display = shiftIn(state.display, k);
        emit(ShowDisplay);
    } else if (k == '.') {
        // A full display that starts with "-" would lose its sign.
        if (state.pointFlag != 0 || state.digitCount >= kCalcDisplayWidth ||
            startsWithMinus(state.display) || holdsExponent(state.display))
            return CalculatorKeyResult::Ignored;
        emit(Flash, calcLabel::Point);
        ++state.digitCount;
        state.display = shiftIn(state.display, '.');
        state.pointFlag = 1;
        emit(ShowDisplay);
    } else if (k == 'M' || k == 'm') {
        emit(Highlight, calcLabel::Memory);
        // newNumber is not set, so typing goes on in the same number: 12M34 displays 1234 and
        // keeps 12 in memory.
        state.memory = {state.display, state.digitCount, state.pointFlag};
    } else if (k == 'R' || k == 'r') {
        emit(Flash, calcLabel::Recall);
        state.display = fitCalcDisplay(state.memory.text);
        // The count comes from the hand-over block by way of the memory, so it is forced into 0 to
        // 13 before the digit rules use it.
        state.digitCount = std::clamp(state.memory.digits, 0, kCalcDisplayWidth);
        state.pointFlag = state.memory.point != 0 ? 1 : 0;
        emit(ShowDisplay);
    } else if (k == 'C' || k == 'c') {
        emit(Flash, calcLabel::ClearAll);
        // The memory must be emptied before Reset is sent, because the view reads it to decide
        // whether to highlight the memory label.
        state.memory = CalculatorMemory{};
        resetCalculator(state);
        emit(Reset);
    } else if (k == ':' || k == ';') {
        emit(Flash, calcLabel::SignChange);
        // Going through a number drops a trailing point: "12." becomes "-12". The count and point
        // flag are therefore taken afresh from the new text, and a point may be typed again.
        state.display = fitCalcDisplay(singleToText(-textToSingle(state.display)));
        state.digitCount = recountDigits(state.display);
        state.pointFlag = pointFlagOf(state.display);
        emit(ShowDisplay);
    } else if (isOperator && state.pendingOperator == '=') {
        emit(Highlight, operatorLabel(k));
        // Nothing is computed yet; the displayed number becomes the first operand and stays
        // visible until the next digit or point replaces it.
        state.pendingOperator = k;
        state.accumulator = textToSingle(state.display);
        state.newNumber = true;
        state.digitCount = 0;
        state.pointFlag = 0;
    } else if (isOperator) {
        emit(RedrawOperators);
        emit(Highlight, operatorLabel(k));
        completePending();
        // The new operator now waits with the result as its first operand, and its label stays
        // highlighted.
        state.pendingOperator = k;
    } else if (k == '=' || k == '\r') {
        if (state.pendingOperator == '=') return CalculatorKeyResult::Ignored;
        emit(RedrawOperators);
        emit(Highlight, calcLabel::Equals);
        completePending();
        state.pendingOperator = '=';
        // Nothing is pending any more, so the highlight on "=" is removed once the result has been
        // shown.
        emit(RedrawOperators);
    } else if (k == 'E' || k == 'e') {
        emit(Flash, calcLabel::ClearEntry);
        // The pending operator and the accumulator are untouched, so 2+3E4= gives 6.
        state.display = kBlanksBeforeLast;
        emit(ShowClearedEntry);
        state.digitCount = 0;
        state.pointFlag = 0;
    } else {
        return CalculatorKeyResult::Ignored;
    }
    return CalculatorKeyResult::Handled;
}

}  // namespace homefin
