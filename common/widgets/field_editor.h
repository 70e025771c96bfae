#pragma once
// The fixed-length field editor through which every typed value of the suite is entered. The
// text keeps its length whatever is typed; the caller decides what the key that ended the edit
// means (next field, previous field, store, leave).

#include <string>
#include <vector>

#include "common/context/program_context.h"

namespace homefin {

// Which typed characters a field accepts.
enum class FieldType : int {
    Digits = 1,  // "0" to "9" and blank
    Text = 2,    // any printable character
    Date = 3,    // "/", "0" to "9" and blank
    Amount = 4,  // "0" to "9", "-", "." and blank; F10 pastes the calculator result
};

struct Field {
    int row = 1;
    int column = 1;
    std::string text;  // its length is the field length
    FieldType type = FieldType::Text;
    // The caller's number of the field within its form; only the highlight looks at it.
    int formFieldNumber = 0;
    // Keys of the calling program that end the edit besides Enter, Esc, F1, Up and Down (F2,
    // F3 and F5 of the transaction forms, for instance).
    std::vector<std::string> extraEndKeys;
};

// True when a field of this type takes the typed single character.
bool acceptsCharacter(FieldType type, char character);

// The cells the highlight covers while a field is edited.
struct HighlightSpan {
    int column;
    int length;
};
HighlightSpan highlightSpan(const Field& field);

// Edits field.text on the screen and returns the key that ended the edit. While it runs the
// shared field row and column of the program context say where the cursor is (the hot keys
// keep them), and the cursor-visible flag is set.
std::string editField(ProgramContext& context, Field& field);

struct LineAnswer {
    std::string text;
    std::string key;
};

// Shows the question on the message line and edits a field of `length` characters (blank, or
// the given text) on row 2 at column (length of the question + 5); any text unless `type` says
// otherwise.
LineAnswer askLine(ProgramContext& context, const std::string& question, int length,
                   const std::string& initialText = {}, FieldType type = FieldType::Text);

// Puts the calculator's last display value into an amount field text, right-aligned. A value
// too long for the field loses characters in front of its exponent; one that has no exponent
// (or cannot be shortened and still show a digit) leaves the field as it was, since a cut
// number would be a different amount.
void pasteCalculator(const ProgramContext& context, std::string& fieldText);
// The same for a given number text (the calculator's text of a single, without a leading blank).
std::string pastedText(const std::string& numberText, const std::string& fieldText);

}  // namespace homefin
