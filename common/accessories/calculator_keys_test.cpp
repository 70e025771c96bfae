/*
 * Checks the key rules without a window: scripted keys go straight into applyCalculatorKey and the
 * feedback is collected in a list. The arithmetic is the program's own, run under its error trap,
 * so division by zero and overflow take the real path. The tests compare the state's text and
 * counters, which can differ from what a screen shows, and the exact order of the feedback.
 */
#include "common/accessories/calculator_keys.h"

#include <gtest/gtest.h>

#include "common/accessories/calculator.h"
#include "platform/key_script.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// The key rules driven by a key script, with the program's trapped arithmetic.
struct Keypad {
    // Supplies the context in which the trapped arithmetic runs.
    ProgramFixture fixture;
    CalculatorState state;
    std::vector<CalculatorFeedback> feedback;

    // Starts from the same state as an opened calculator, with an empty memory.
    Keypad() { resetCalculator(state); }
    // State and feedback carry over from one call to the next, so a test can type a preparation,
    // clear the list and then look at one key alone. The key results are discarded here.
    void type(const std::string& script) {
        for (const std::string& keyText : parseKeyScript(script))
            applyCalculatorKey(state, keyText, calculatorArithmetic(fixture.context),
                               [&](const CalculatorFeedback& item) { feedback.push_back(item); });
    }
};

// Builds the expected 13-character text, so "5" stands for twelve blanks and a 5.
std::string display(const std::string& number) {
    return fitCalcDisplay(number);
}

TEST(CalculatorKeys, DisplayAfterKeys) {
    struct Case {
        const char* keys;
        std::string display;
    };
    // Most expected texts are right-aligned by display(); those written out in full already fill
    // the 13 places.
    const Case cases[] = {
        {"2+3=", display("5")},
        {"2+3=*4{Enter}", display("20")},
        {"2+3*4=", display("20")},  // left to right, no precedence
        {"7-9=", display("-2")},
        {"1/8=", display(".125")},
        {"2^10=", display("1024")},
        {"5=", display("5")},  // nothing pending: "=" does nothing
        {"1/0=", kCalcErrorText},
        {"1/0=7", display("7")},
        {"1/0+5=", display("5")},             // an error leaves 0 as the running result
        {"12345678901234", "1234567890123"},  // the fourteenth digit is ignored
        {"1.2.3", display("1.23")},
        {"5+..5=", display("5.5")},  // a second "." in a new number is ignored as well
        {"12:", display("-12")},
        {"12;;", display("12")},
        {":", display("0")},
        {"12.:.5", display("-12.5")},  // "12." changes to "-12", which takes a point again
        {"1234567:12345", "-123456712345"},
        {"1234567:123456", "-123456712345"},   // a full negative display takes no more digits
        {"1234567:12345.", "-123456712345"},   // nor a point that would push out the sign
        {"1234567890123:5", "-1.234568E+12"},  // a scaled display takes no digits
        {"12345678*10=", display("1.234568E+08")},
        {"2+3E4=", display("6")},       // clear entry keeps the operator and the first operand
        {"10^39=", kCalcErrorText},     // overflow
        {"2:^.5=", kCalcErrorText},     // no real root of a negative number
        {"10^30=+0=", kCalcErrorText},  // sums from 10^30 on are refused
        {"10^30=-0=", display("1E+30")},
        {"9xyz{F7}{Up}9", display("99")},  // other keys are ignored
        {"12M34R", display("12")},
        {"12M34CR", display("0")},
    };
    for (const Case& c : cases) {
        // A new keypad for each case keeps memory and pending operators from leaking into the next
        // one.
        Keypad keypad;
        keypad.type(c.keys);
        EXPECT_EQ(keypad.state.display, c.display) << c.keys;
    }
}

TEST(CalculatorKeys, FeedbackOfASum) {
    Keypad keypad;
    keypad.type("2+3=");
    using enum CalculatorAction;
    // The operator highlight comes before the result, and the second redraw takes the highlight
    // off "=" again. The digit labels are one above their digits, so 2 flashes label 3.
    const std::vector<CalculatorFeedback> expected = {
        {Flash, calcLabel::digit(2)},   {ShowDisplay, 0}, {Highlight, 19},  // "+"
        {Flash, calcLabel::digit(3)},   {ShowDisplay, 0}, {RedrawOperators, 0},
        {Highlight, calcLabel::Equals}, {ShowDisplay, 0}, {RedrawOperators, 0},
    };
    EXPECT_EQ(keypad.feedback, expected);
    EXPECT_EQ(keypad.state.pendingOperator, '=');
    // The 5 is a result, so the next digit must replace it and not be added to it.
    EXPECT_TRUE(keypad.state.newNumber);
    EXPECT_EQ(keypad.state.digitCount, 1);
}

TEST(CalculatorKeys, ChainedOperatorRedrawsTheOperatorLabels) {
    Keypad keypad;
    keypad.type("2*3");
    // Drops the feedback of the preparation, leaving only what "-" causes.
    keypad.feedback.clear();
    keypad.type("-");
    using enum CalculatorAction;
    // Label 20 is "-", 16 plus its position 4. No redraw follows the result, unlike after "=",
    // because the operator is still pending.
    const std::vector<CalculatorFeedback> expected = {
        {RedrawOperators, 0}, {Highlight, 20}, {ShowDisplay, 0}};
    EXPECT_EQ(keypad.feedback, expected);
    EXPECT_EQ(keypad.state.display, display("6"));
    // The product has become the first operand of the subtraction.
    EXPECT_EQ(keypad.state.accumulator, 6);
    EXPECT_EQ(keypad.state.pendingOperator, '-');
}

TEST(CalculatorKeys, MemoryStoreRecallAndClear) {
    Keypad keypad;
    keypad.type("12.5M");
    EXPECT_EQ(keypad.feedback.back(), (CalculatorFeedback{CalculatorAction::Highlight, 14}));
    EXPECT_EQ(keypad.state.memory.text, display("12.5"));
    // The point counts as a place, so "12.5" has 4.
    EXPECT_EQ(keypad.state.memory.digits, 4);
    EXPECT_EQ(keypad.state.memory.point, 1);

    // The sum leaves 13.5 on the display, so the recall has to bring 12.5 back to pass.
    keypad.type("+1=R");
    EXPECT_EQ(keypad.state.display, display("12.5"));
    EXPECT_EQ(keypad.state.digitCount, 4);
    EXPECT_EQ(keypad.state.pointFlag, 1);

    keypad.feedback.clear();
    keypad.type("c");
    const std::vector<CalculatorFeedback> expected = {
        {CalculatorAction::Flash, calcLabel::ClearAll}, {CalculatorAction::Reset, 0}};
    EXPECT_EQ(keypad.feedback, expected);
    // An emptied memory holds the text "0", while the display below is really blank and only drawn
    // as a zero.
    EXPECT_EQ(keypad.state.memory.text, display("0"));
    EXPECT_EQ(keypad.state.memory.digits, 0);
    EXPECT_EQ(keypad.state.display, std::string(13, ' '));
    EXPECT_EQ(keypad.state.pendingOperator, '=');
}

TEST(CalculatorKeys, ClearEntryLeavesTwelveBlanks) {
    Keypad keypad;
    keypad.type("45e");
    // One blank fewer than after a reset. The next digit makes up the full width, as the 7 below
    // shows.
    EXPECT_EQ(keypad.state.display, std::string(12, ' '));
    EXPECT_EQ(keypad.feedback.back(), (CalculatorFeedback{CalculatorAction::ShowClearedEntry, 0}));
    keypad.type("7");
    EXPECT_EQ(keypad.state.display, display("7"));
}

TEST(CalculatorKeys, EscLeavesWithoutChange) {
    Keypad keypad;
    keypad.type("42");
    CalculatorState before = keypad.state;
    // Called directly because type() does not pass on the result, and Leave is what counts here.
    EXPECT_EQ(applyCalculatorKey(keypad.state, "\x1B", calculatorArithmetic(keypad.fixture.context),
                                 [](const CalculatorFeedback&) {}),
              CalculatorKeyResult::Leave);
    EXPECT_EQ(keypad.state.display, before.display);
}

TEST(CalculatorKeys, RecountStartsAtTheFirstDigitOrPoint) {
    EXPECT_EQ(recountDigits(display("-12.5")), 4);
    EXPECT_EQ(recountDigits(display(".5")), 2);
    EXPECT_EQ(recountDigits(kCalcErrorText), 0);
    // Eight characters of "1.234568" and four of "E+07" make 12.
    EXPECT_EQ(recountDigits(display("1.234568E+07")), 12);
}

}  // namespace
}  // namespace homefin
