/*
 * Draws a pop-up calculator over the current screen, runs it key by key and puts the screen back
 * on leaving. Each key goes to applyCalculatorKey, which changes the local state and calls back
 * into show for every visible effect, so the rules stay free of drawing. The memory is loaded from
 * the hand-over block at the start and written back after each key, while the display text goes to
 * the block only at the end. Colour, cursor, field position and the rectangle beneath must be
 * saved before the first drawing, because drawing changes them.
 */
#include "common/accessories/calculator.h"

#include <algorithm>

#include "common/accessories/calculator_keys.h"
#include "common/disk/disk_access.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "formats/single_text.h"

namespace homefin {
namespace {

// The window: a frame from row 5, column 15 to row 19, column 31, the display on row 6; the
// rectangle saved beneath it is 20 columns by 15 rows.
constexpr int kTop = 5, kLeft = 15, kInnerWidth = 15, kInnerHeight = 13;
constexpr int kSavedWidth = 20, kSavedHeight = 15;
constexpr int kDisplayRow = 6, kDisplayColumn = 17;
// As an attribute byte this is 1 + 16 * 15 = 241.
constexpr std::uint8_t kLabelHighlight = attribute(1, 15);

struct Colours {
    std::uint8_t frame, display, label;
};

// Each colour routine leaves its choice in context.state.colour, so the value has to be copied out
// before the next routine runs. The panel colour is still set there on return, which is why the
// caller saves the old colour first.
Colours calculatorColours(ProgramContext& context) {
    Colours colours{};
    frameColour(context);
    colours.frame = context.state.colour;
    alertColour(context);
    colours.display = context.state.colour;
    panelColour(context);
    colours.label = context.state.colour;
    return colours;
}

// A label from the block's tables, kept inside the window so that an odd position can neither
// overwrite the frame nor leave marks beyond the saved rectangle.
void drawLabel(ProgramContext& context, int index, std::uint8_t value) {
    const HandoverBlock& block = context.block;
    const std::string& text = block.calcKeyLabel[index];
    const int row = kTop + block.calcKeyRow[index];
    // Rows 6 to 18 pass. A label on any other row is dropped whole, while one that is too wide is
    // cut character by character below.
    if (row <= kTop || row > kTop + kInnerHeight) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int column = kLeft + block.calcKeyCol[index] + static_cast<int>(i);
        // Columns 16 to 30 pass. A ten-character label starting at column 25 would end at 34, so
        // its last four characters are left out.
        if (column > kLeft && column <= kLeft + kInnerWidth)
            printAt(context, std::string(1, text[i]), row, column, value);
    }
}

void drawFrame(ProgramContext& context, const Colours& colours) {
    printAt(context, boxTop(kInnerWidth), kTop, kLeft, colours.frame);
    for (int row = kTop + 1; row <= kTop + kInnerHeight; ++row)
        printAt(context, boxSide(kInnerWidth), row, kLeft, colours.frame);
    // The top is on row 5, the sides are on rows 6 to 18 and the bottom is on row 19.
    printAt(context, boxBottom(kInnerWidth), kTop + kInnerHeight + 1, kLeft, colours.frame);
}

// The label keeps the highlight until a later redraw. RedrawOperators covers labels 16 to 21, so
// the memory label, 14, loses it only through Reset.
void highlightLabel(ProgramContext& context, int index) {
    drawLabel(context, index, kLabelHighlight);
    operatorTone(context);
}

void drawReset(ProgramContext& context, const CalculatorState& state, const Colours& colours) {
    // Thirteen blanks and "0 " fill columns 16 to 30, which puts the zero in column 29, the last
    // place of the display. The state's own display text is still blank at this point.
    printAt(context, std::string(kCalcDisplayWidth, ' ') + "0 ", kDisplayRow, kDisplayColumn - 1,
            colours.display);
    for (int index = 1; index <= calcLabel::Count; ++index)
        drawLabel(context, index, colours.label);
    // This must follow the loop, which has just drawn the memory label in the plain colour.
    if (textToSingle(state.memory.text) != 0) highlightLabel(context, calcLabel::Memory);
}

void show(ProgramContext& context, const CalculatorState& state, const Colours& colours,
          const CalculatorFeedback& feedback) {
    switch (feedback.action) {
        case CalculatorAction::Flash:
            drawLabel(context, feedback.label, kLabelHighlight);
            keyTone(context);
            drawLabel(context, feedback.label, colours.label);
            break;
        case CalculatorAction::Highlight:
            highlightLabel(context, feedback.label);
            break;
        case CalculatorAction::RedrawOperators:
            for (int index = calcLabel::FirstOperator; index <= calcLabel::Equals; ++index)
                drawLabel(context, index, colours.label);
            break;
        case CalculatorAction::Reset:
            drawReset(context, state, colours);
            break;
        case CalculatorAction::ShowDisplay:
            printAt(context, state.display, kDisplayRow, kDisplayColumn, colours.display);
            break;
        case CalculatorAction::ShowClearedEntry:
            // Printed from column 17, twelve blanks put the zero in column 29 again. It is only
            // drawn: state.display holds twelve blanks and no zero.
            printAt(context, std::string(kCalcDisplayWidth - 1, ' ') + "0 ", kDisplayRow,
                    kDisplayColumn, colours.display);
            break;
    }
}

disk::Arithmetic arithmeticFor(char operation) {
    switch (operation) {
        case '^':
            return disk::Arithmetic::Power;
        case '/':
            return disk::Arithmetic::Divide;
        case '*':
            return disk::Arithmetic::Multiply;
        case '-':
            return disk::Arithmetic::Subtract;
        // "+" arrives here. The "=" that stands for nothing pending does not, since the key rules
        // compute only when an operator is waiting.
        default:
            return disk::Arithmetic::Add;
    }
}

}  // namespace

SingleArithmetic calculatorArithmetic(ProgramContext& context) {
    // The function holds a reference to the context, so it must not outlive it.
    return [&context](char operation, float a, float b) -> std::optional<float> {
        float result = 0;
        if (disk::arithmetic(context, arithmeticFor(operation), a, b, result)) return result;
        // Without this the flag of a failed operation would still be set after the calculator has
        // already dealt with the failure.
        context.state.errorFlag = 0;
        return std::nullopt;
    };
}

void calculator(ProgramContext& context) {
    ProgramState& programState = context.state;
    const std::uint8_t savedColour = programState.colour;
    const CursorState savedCursor = context.console.cursor();
    const int savedFieldRow = programState.fieldRow, savedFieldColumn = programState.fieldColumn;
    const SavedRect beneath = saveRect(context, kTop, kLeft, kSavedWidth, kSavedHeight);

    const Colours colours = calculatorColours(context);
    HandoverBlock& block = context.block;
    CalculatorState state;
    state.memory = {block.calcMemory, block.calcMemoryDigits, block.calcMemoryPoint};
    // Resetting leaves state.memory alone, so the value just loaded survives and drawReset can
    // highlight its label.
    resetCalculator(state);
    drawFrame(context, colours);
    drawReset(context, state, colours);

    const SingleArithmetic arithmetic = calculatorArithmetic(context);
    // The state is captured by reference because the key rules change the display first and then
    // ask for it to be shown; a copy would show old text.
    const CalculatorFeedbackSink feedback = [&](const CalculatorFeedback& item) {
        show(context, state, colours, item);
    };

    for (;;) {
        const std::string keyText = waitKeyInner(context);
        CalculatorKeyResult result = applyCalculatorKey(state, keyText, arithmetic, feedback);
        // Copied after every key, ignored ones included, so the block is up to date before the
        // next wait begins.
        block.calcMemory = state.memory.text;
        block.calcMemoryDigits = static_cast<std::int16_t>(state.memory.digits);
        block.calcMemoryPoint = static_cast<std::int16_t>(state.memory.point);
        if (result == CalculatorKeyResult::Leave) break;
    }

    // The raw text is handed over, so leaving without typing stores thirteen blanks, not the "0"
    // seen on the screen.
    block.calcDisplay = state.display;
    restoreRect(context, beneath);
    programState.colour = savedColour;
    programState.fieldRow = savedFieldRow;
    programState.fieldColumn = savedFieldColumn;
    context.console.cursor() = savedCursor;
}

}  // namespace homefin
