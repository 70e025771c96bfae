#include "common/widgets/field_editor.h"

#include <algorithm>

#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/single_text.h"
#include "platform/keys.h"

namespace homefin {

bool acceptsCharacter(FieldType type, char character) {
    // Where char is signed, a code such as 223 would be negative and fail the lower limit below;
    // the cast keeps it in the range 0 to 255.
    const auto code = static_cast<unsigned char>(character);
    const bool digit = code >= '0' && code <= '9';
    switch (type) {
        case FieldType::Digits:
            return digit || code == ' ';
        case FieldType::Date:
            return digit || code == '/' || code == ' ';
        case FieldType::Amount:
            return digit || code == '-' || code == '.' || code == ' ';
        case FieldType::Text:
            break;
    }
    // Control characters are kept out of the records: they would reach printers and report
    // files as control codes. The function keys (224 and up) are no text either.
    return code >= 32 && code < 224;
}

// The usual span adds one cell on both sides: 6 characters at column 10 cover columns 9 to 16. The
// two special sizes reach further, for instance columns 22 to 33 for field number 6 at column 25.
HighlightSpan highlightSpan(const Field& field) {
    const int length = static_cast<int>(field.text.size());
    if (length == 30) return {field.column - 1, 58};
    if (length == 8 && field.formFieldNumber == 6) return {field.column - 3, 12};
    return {field.column - 1, length + 2};
}

namespace {

bool isKeyOf(const std::string& keyText, const std::vector<std::string>& keys) {
    return std::find(keys.begin(), keys.end(), keyText) != keys.end();
}

std::uint8_t highlightAttribute(const ProgramContext& context) {
    if (!isMonochrome(context)) return kFieldHighlight;
    return static_cast<std::uint8_t>(monochromeHighlight(context.program));
}

// The alert colour is selected for the text alone and the normal colour put back, so later
// printing does not inherit it.
void redraw(ProgramContext& context, const Field& field, int start) {
    alertColour(context);
    printInColour(context, field.text, field.row, start);
    normalColour(context);
    const int last = start + static_cast<int>(field.text.size());
    placeCursor(context, field.row, std::min(context.state.fieldColumn, last));
    showCursor(context, true);
}

// Applies one editing key to the text; `position` is the cursor's index within it.
void applyKey(const std::string& keyText, FieldType type, std::string& text, int& position) {
    const int length = static_cast<int>(text.size());
    // An empty text has no position to edit; without this return, Left would set the index to -1.
    if (length == 0) return;
    if (keyText == key::Right) {
        // Both arrows wrap: in a field of 6, Right on index 5 goes to 0 and Left on index 0 goes
        // to 5.
        position = position + 1 >= length ? 0 : position + 1;
    } else if (keyText == key::Left) {
        position = position == 0 ? length - 1 : position - 1;
    } else if (keyText == key::Backspace) {
        if (position == 0) return;
        // Whatever is removed is made up by a blank at the end, and Ins drops the last character
        // in turn, so the length holds.
        text.erase(position - 1, 1);
        text.push_back(' ');
        --position;
    } else if (keyText == key::Ins) {
        text.insert(position, 1, ' ');
        text.pop_back();
    } else if (keyText == key::Del) {
        text.erase(position, 1);
        text.push_back(' ');
    } else if (keyText == key::Home) {
        // Home wipes the whole text as well as moving the cursor to the start.
        text.assign(length, ' ');
        position = 0;
    } else if (keyText.size() == 1 && acceptsCharacter(type, keyText[0])) {
        text[position] = keyText[0];
        // On the last position the cursor stays, so a further character overwrites the one just
        // typed.
        if (position + 1 < length) ++position;
    }
    // Other keys of two characters, and rejected characters, change nothing.
}

// The fields whose old value a first typed character replaces.
bool typedFirstReplaces(FieldType type) {
    return type == FieldType::Digits || type == FieldType::Amount || type == FieldType::Date;
}

// A key that moves the cursor or edits in place: after it, typing overwrites as usual.
bool isEditingKey(const std::string& keyText) {
    return keyText == key::Right || keyText == key::Left || keyText == key::Backspace ||
           keyText == key::Ins || keyText == key::Del || keyText == key::Home ||
           keyText == key::F10;
}

}  // namespace

std::string editField(ProgramContext& context, Field& field) {
    ProgramState& state = context.state;
    state.cursorVisibleFlag = true;
    flushKeyboard(context);
    const int start = field.column;
    state.fieldRow = field.row;
    state.fieldColumn = start;
    state.formFieldNumber = field.formFieldNumber;

    const HighlightSpan span = highlightSpan(field);
    fillAttribute(context, field.row, span.column, span.length, highlightAttribute(context));
    alertColour(context);
    printInColour(context, field.text, field.row, start);
    normalColour(context);

    // A number or a date typed as the first key replaces the old value: typed over it, the
    // characters left standing would make another amount ("1000" over "    0.00" would be
    // 10000.00) or date ("1/5/27" over "13/01/27" would be "1/5/2727"). Moving the cursor
    // first keeps the old value for a correction.
    bool untouched = true;
    std::string keyText;
    for (;;) {
        placeCursor(context, field.row, state.fieldColumn);
        showCursor(context, true);
        keyText = waitKeyNoFlush(context);
        showCursor(context, false);
        if (keyText.empty()) continue;  // a hot key was handled
        if (keyText == key::Enter || leavesBack(keyText) || keyText == key::F1 ||
            keyText == key::Up || keyText == key::Down || isKeyOf(keyText, field.extraEndKeys))
            break;
        const bool typed = keyText.size() == 1 && acceptsCharacter(field.type, keyText[0]);
        if (untouched && typed && keyText != " " && typedFirstReplaces(field.type)) {
            field.text.assign(field.text.size(), ' ');
            state.fieldColumn = start;
        }
        if (typed || isEditingKey(keyText)) untouched = false;
        if (keyText == key::F10 && field.type == FieldType::Amount) {
            pasteCalculator(context, field.text);
        } else {
            int position = state.fieldColumn - start;
            applyKey(keyText, field.type, field.text, position);
            state.fieldColumn = start + position;
        }
        redraw(context, field, start);
    }

    state.fieldColumn = start;
    fillAttribute(context, field.row, span.column, span.length, kNormal);
    flushKeyboard(context);
    state.cursorVisibleFlag = false;
    return keyText;
}

LineAnswer askLine(ProgramContext& context, const std::string& question, int length,
                   const std::string& initialText, FieldType type) {
    showMessage(context, question);
    Field field;
    field.row = 2;
    // A question of 32 characters puts the field at column 37, with the highlight starting one
    // cell before it.
    field.column = static_cast<int>(question.size()) + 5;
    field.text = initialText;
    // Pads or cuts the initial text to the field length; a negative length counts as 0.
    field.text.resize(static_cast<std::size_t>(std::max(length, 0)), ' ');
    field.type = type;
    // The edit has to finish before the answer is built, because it changes field.text in place.
    std::string keyText = editField(context, field);
    return {field.text, keyText};
}

std::string pastedText(const std::string& numberText, const std::string& fieldText) {
    const std::size_t length = fieldText.size();
    std::string text = numberText;
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (text.size() <= length) return std::string(length - text.size(), ' ') + text;

    const std::size_t exponent = text.find('E');
    if (exponent == std::string::npos) return fieldText;
    // The excess is cut from the end of the mantissa without rounding: "1.234568E+07" in a field
    // of 8 has 4 too many and becomes "1.23E+07".
    const std::size_t excess = text.size() - length;
    // This test also keeps the unsigned subtraction below from wrapping round.
    if (excess > exponent) return fieldText;  // even the exponent part alone does not fit
    std::string mantissa = text.substr(0, exponent - excess);
    // Cutting "-1.234568E+07" to 5 characters would leave just the sign before the E, so the field
    // is kept.
    if (mantissa.find_first_of("0123456789") == std::string::npos) return fieldText;
    return mantissa + text.substr(exponent);
}

void pasteCalculator(const ProgramContext& context, std::string& fieldText) {
    // Going through a number drops the padding of the display text before the value is fitted to
    // the field.
    const float value = textToSingle(context.block.calcDisplay);
    fieldText = pastedText(singleToText(value), fieldText);
}

}  // namespace homefin
