#include "common/widgets/field_editor.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "platform/keys.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Builds a text field at a position well inside the screen; tests for other types set the type,
// and the form number where it matters, afterwards.
Field textField(const std::string& text, int row = 10, int column = 10) {
    Field field;
    field.row = row;
    field.column = column;
    field.text = text;
    field.type = FieldType::Text;
    return field;
}

struct Outcome {
    std::string text;
    std::string key;
};

// Takes the field by value, so the caller's copy keeps its old text and the result comes back in
// the Outcome. The script must contain an ending key, or editField throws; keys left over mean
// that the edit ended too early.
Outcome edit(ProgramFixture& f, Field field, const std::string& script) {
    f.console.type(script);
    std::string keyText = editField(f.context, field);
    EXPECT_EQ(f.console.keysLeft(), 0u) << "keys left after the edit ended";
    return {field.text, keyText};
}

// The blanks behind ABC show where characters move. With the cursor on B, three Del keys remove B,
// C and a blank, while new blanks come in at the end, leaving A alone.
TEST(EditField, EditingKeysOnASixCharacterField) {
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        // The cursor starts on A; {Right} puts it on B.
        {"{Right}{Del}{Enter}", "AC    "},
        {"{Right}{Ins}{Enter}", "A BC  "},
        {"{Right}{Bksp}{Enter}", "BC    "},
        {"{Right}{Bksp}X{Enter}", "XC    "},  // the cursor is on B, now the first position
        {"{Bksp}{Enter}", "ABC   "},          // nothing left of the first position
        {"{Left}XY{Enter}", "ABC  Y"},        // Left wraps to the last; typing stays there
        {"{Left}{Right}Z{Enter}", "ZBC   "},  // Right on the last wraps to the first
        {"{Home}{Enter}", "      "},
        {"{Right}{Right}{Home}Q{Enter}", "Q     "},
        {"{Left}{Ins}{Enter}", "ABC   "},  // the inserted blank pushes out the last character
        {"{Left}{Del}{Enter}", "ABC   "},
        {"{Right}{Del}{Del}{Del}{Enter}", "A     "},
        {"xyz{Enter}", "xyz   "},
        {"{PgUp}{PgDn}{Right}{#0}{Enter}", "ABC   "},  // other keys change nothing
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        Outcome outcome = edit(f, textField("ABC   "), c.script);
        EXPECT_EQ(outcome.text, c.expected) << c.script;
        EXPECT_EQ(outcome.key, key::Enter) << c.script;
    }
}

// Runs more insertions, deletions and letters than the field has room for, since callers rely on
// the text keeping its length.
TEST(EditField, TheLengthNeverChanges) {
    const char* scripts[] = {
        "{Ins*20}{Enter}",
        "{Del*20}{Bksp*20}{Enter}",
        "abcdefghijklmnopqrstuvwxyz{Enter}",
        "{Left}{Ins}{Ins}ab{Bksp}{Right*9}{Del}{Home}{Left}zz{Enter}",
    };
    for (const char* script : scripts) {
        // In a field of length 1 the first position is also the last, so both arrows wrap to the
        // same cell and typing replaces the same character.
        for (int length : {1, 6}) {
            ProgramFixture f;
            Outcome outcome = edit(f, textField(std::string(length, 'Q')), script);
            EXPECT_EQ(outcome.text.size(), static_cast<std::size_t>(length)) << script;
        }
    }
}

// Sends the keys that would index or shorten the text to a field with no characters; applyKey has
// to return before it touches the string.
TEST(EditField, AnEmptyFieldTakesKeysWithoutHarm) {
    ProgramFixture f;
    Outcome outcome = edit(f, textField(""), "a{Left}{Right}{Ins}{Del}{Bksp}{Home}{Enter}");
    EXPECT_EQ(outcome.text, "");
}

// Refused characters neither take up a position nor move the cursor: "1a-2/B0 " in a date field
// keeps 1, 2, the slash, 0 and the blank. The text case holds the upper limit too, where code 223
// is still accepted.
TEST(EditField, TypesAcceptTheirCharactersOnly) {
    struct Case {
        FieldType type;
        const char* script;
        const char* expected;
    } cases[] = {
        {FieldType::Date, "1a-2/B0 {Enter}", "12/0    "},
        {FieldType::Amount, "1/2.-a {Enter}", "12.-    "},
        {FieldType::Digits, "1.2 -3/{Enter}", "12 3    "},
        {FieldType::Text, "a.-/ {#1}{#9}{F5}{F10}{#223}{Enter}", "a.-/ \xDF  "},
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        Field field = textField(std::string(8, ' '));
        field.type = c.type;
        Outcome outcome = edit(f, field, c.script);
        EXPECT_EQ(outcome.text, c.expected) << c.script;
        EXPECT_TRUE(f.console.tones().empty()) << "rejected characters make no sound";
    }
}

TEST(EditField, ANumberOrDateTypedFirstReplacesTheOldValue) {
    struct Case {
        FieldType type;
        const char* before;
        const char* script;
        const char* expected;
    } cases[] = {
        {FieldType::Amount, "    0.00", "1000{Enter}", "1000    "},
        {FieldType::Amount, "    0.00", "50{Enter}", "50      "},
        {FieldType::Amount, "   12.34", "-5{Enter}", "-5      "},
        {FieldType::Amount, "   12.34", ".5{Enter}", ".5      "},
        {FieldType::Amount, "1500.00   ", "25{Enter}", "25        "},
        {FieldType::Digits, "0001", "25{Enter}", "25  "},
        // Moving the cursor, or any other editing key, first: a correction in place.
        {FieldType::Amount, "   12.34", "{Right*4}5{Enter}", "   15.34"},
        {FieldType::Amount, "   12.34", "{Left}5{Enter}", "   12.35"},
        {FieldType::Amount, "   12.34", "{Del}9{Enter}", "9 12.34 "},
        // A blank, or a character the field refuses, clears nothing.
        {FieldType::Amount, "   12.34", " 7{Enter}", " 7 12.34"},
        {FieldType::Amount, "   12.34", "a7{Enter}", "7       "},
        {FieldType::Amount, "   12.34", "{Enter}", "   12.34"},
        // A date too: typed over, the old tail would make another date ("1/5/27" over
        // "13/01/27" would be "1/5/2727"); cursor keys first edit it in place.
        {FieldType::Date, "13/01/27", "1/5/27{Enter}", "1/5/27  "},
        {FieldType::Date, "01/02/88", "03{Enter}", "03      "},
        {FieldType::Date, "01/02/88", "{Right*3}03{Enter}", "01/03/88"},
        {FieldType::Date, "01/02/88", " {Enter}", " 1/02/88"},
        // Text is typed over as before.
        {FieldType::Text, "ABCDEF", "x{Enter}", "xBCDEF"},
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        Field field = textField(c.before);
        field.type = c.type;
        EXPECT_EQ(edit(f, field, c.script).text, c.expected) << c.before << " " << c.script;
    }
}

TEST(EditField, EndKeys) {
    // Esc is among these keys and the typed x is still in the field afterwards: the editor undoes
    // nothing, and dropping the change is up to the caller.
    const std::string ends[] = {key::Enter, key::Esc, key::F1, key::Up, key::Down};
    for (const std::string& end : ends) {
        ProgramFixture f;
        f.console.typeKey("x");
        f.console.typeKey(end);
        Field field = textField("ABC   ");
        EXPECT_EQ(editField(f.context, field), end);
        EXPECT_EQ(field.text, "xBC   ");
    }
    // A program key ends the edit only where the program asks for it.
    ProgramFixture f;
    Field field = textField("ABC   ");
    field.extraEndKeys = {key::F5};
    // F2 is not listed for this field, so it is passed over without changing the text, and the
    // edit goes on until F5.
    f.console.type("{F2}{F5}");
    EXPECT_EQ(editField(f.context, field), key::F5);
    EXPECT_EQ(field.text, "ABC   ");
}

TEST(EditField, SharedStateDuringAndAfterTheEdit) {
    ProgramFixture f;
    Field field = textField("ABC   ", 12, 30);
    field.formFieldNumber = 4;
    // Without an ending key the closing steps of the editor do not run, so the state below is that
    // of a running edit. Two Rights from column 30 give column 32, in the shared state as well as
    // on the console.
    f.console.type("{Right}{Right}");
    EXPECT_THROW(editField(f.context, field), KeyScriptEnded);
    EXPECT_TRUE(f.context.state.cursorVisibleFlag);
    EXPECT_EQ(f.context.state.fieldRow, 12);
    EXPECT_EQ(f.context.state.fieldColumn, 32);
    EXPECT_EQ(f.context.state.formFieldNumber, 4);
    EXPECT_EQ(f.console.cursor().row, 12);
    EXPECT_EQ(f.console.cursor().column, 32);
    EXPECT_TRUE(f.console.cursor().visible);

    ProgramFixture g;
    g.console.type("{Right}{Right}{Enter}");
    editField(g.context, field);
    EXPECT_FALSE(g.context.state.cursorVisibleFlag);
    // A finished edit sets the shared column back to the start of the field, although the cursor
    // had moved two cells.
    EXPECT_EQ(g.context.state.fieldColumn, 30);
    EXPECT_FALSE(g.console.cursor().visible);
    EXPECT_EQ(g.console.text(12, 30, 6), "ABC   ");
}

// The attributes of row `row` from column `from` to `to`, all expected equal to `value`.
void expectAttributes(const ProgramFixture& f, int row, int from, int to, int value) {
    for (int column = from; column <= to; ++column)
        EXPECT_EQ(f.console.attribute(row, column), value) << "column " << column;
}

// The span columns include both ends: 30 characters at column 22 give 21 to 78, which is 58 cells.
// The one-character case with form number 6 shows that the number alone does not select the wider
// span; the length must be 8 as well.
TEST(EditField, HighlightSpans) {
    struct Case {
        int length;
        int formFieldNumber;
        int column;
        int spanFrom, spanTo;
    } cases[] = {
        {6, 0, 10, 9, 16},   {30, 5, 22, 21, 78},  // a 30-character field: 58 cells
        {8, 6, 25, 22, 33},   // the transaction amount: 12 cells from three columns left
        {8, 12, 41, 40, 49},  // other 8-character fields keep the usual span
        {1, 6, 30, 29, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        ProgramFixture f;
        // Fills the row with attribute 31 first, so a cell outside the span that the editor
        // touched would show a different value.
        printAt(f.context, std::string(80, '.'), 20, 1, 31);
        Field field = textField(std::string(c.length, 'W'), 20, c.column);
        field.formFieldNumber = c.formFieldNumber;
        EXPECT_THROW(editField(f.context, field), KeyScriptEnded);
        expectAttributes(f, 20, c.spanFrom, c.spanTo, 79);
        EXPECT_EQ(f.console.attribute(20, c.spanFrom - 1), 31);
        // A span that reaches column 80 has no neighbour on the right to check.
        if (c.spanTo < 80) {
            EXPECT_EQ(f.console.attribute(20, c.spanTo + 1), 31);
        }
        EXPECT_EQ(f.console.text(20, c.column, c.length), std::string(c.length, 'W'));

        // The finish takes the highlight off the same span.
        ProgramFixture g;
        printAt(g.context, std::string(80, '.'), 20, 1, 31);
        g.console.type("{Esc}");
        // The field still holds its first text here, because the run above stopped before any key
        // arrived.
        editField(g.context, field);
        expectAttributes(g, 20, c.spanFrom, c.spanTo, 7);
        EXPECT_EQ(g.console.attribute(20, c.spanFrom - 1), 31);
        if (c.spanTo < 80) {
            EXPECT_EQ(g.console.attribute(20, c.spanTo + 1), 31);
        }
    }
}

// The text at columns 10 to 13 is printed over the highlight in the alert colour, so the program's
// own choice can be seen just in the border cells at columns 9 and 14. With 7 the border looks the
// same as normal text.
TEST(EditField, MonochromeHighlightDependsOnTheProgram) {
    struct Case {
        ProgramId program;
        int border;
    } cases[] = {{ProgramId::Reghub, 112},
                 {ProgramId::Regacct, 112},
                 {ProgramId::Regadd, 7},
                 {ProgramId::Holdrec, 7}};
    for (const Case& c : cases) {
        ProgramFixture f(c.program);
        f.block.monochrome = 1;
        Field field = textField("ABCD", 10, 10);
        EXPECT_THROW(editField(f.context, field), KeyScriptEnded);
        EXPECT_EQ(f.console.attribute(10, 9), c.border);
        EXPECT_EQ(f.console.attribute(10, 14), c.border);
        // The text itself is written in the alert colour, black on white on this display.
        expectAttributes(f, 10, 10, 13, 112);
    }
}

// Stops after two letters, so what is checked comes from redraw and not from the first display of
// the field. The alert colour must cover all six cells, including those that were not typed.
TEST(EditField, RedrawShowsTheTextInTheAlertColour) {
    ProgramFixture f;
    f.console.type("xy");
    Field field = textField("ABC   ", 10, 10);
    EXPECT_THROW(editField(f.context, field), KeyScriptEnded);
    EXPECT_EQ(f.console.text(10, 10, 6), "xyC   ");
    expectAttributes(f, 10, 10, 15, 79);
    EXPECT_EQ(f.context.state.colour, 7);  // normal colours selected after the redraw
}

// The N is used up by the question that F9 brings, so the field gets just the X, on the second
// position where Right had put the cursor. The question on row 2 must be back afterwards.
TEST(EditField, PrintScreenInsideTheEditorReturnsToTheSameField) {
    ProgramFixture f;
    showMessage(f.context, "TYPE THE PAYEE");
    f.console.type("{Right}{F9}NX{Enter}");
    Field field = textField("ABC   ");
    EXPECT_EQ(editField(f.context, field), key::Enter);
    EXPECT_EQ(field.text, "AXC   ");
    EXPECT_EQ(f.console.text(2, 3, 14), "TYPE THE PAYEE");
}

// The Esc closes the calculator and not the edit, which goes on to F10 and Enter. The result 5 is
// right-aligned in the 7 characters and replaces the old amount whole, wherever the cursor stands.
TEST(EditField, CalculatorInsideTheEditorThenPaste) {
    ProgramFixture f;
    Field field = textField("  10.00", 20, 25);
    field.type = FieldType::Amount;
    f.console.type("{Right}{F7}2+3={Esc}{F10}{Enter}");
    Screen before = f.console.screen();
    EXPECT_EQ(editField(f.context, field), key::Enter);
    EXPECT_EQ(field.text, "      5");
    EXPECT_EQ(f.context.state.fieldColumn, 25);
    // The calculator's window is gone again.
    EXPECT_EQ(f.console.row(10), before.rowText(10));
}

// The letters of the note go into the file and not into the field. The X that follows lands on B,
// so the cursor column has survived the memo pad.
TEST(EditField, MemoPadInsideTheEditorKeepsTheCursor) {
    ProgramFixture f;
    f.drives.write('B', "MEMO.DAT", "");
    f.console.type("{Right}{F8}note{Esc}X{Enter}");
    Field field = textField("ABC   ");
    EXPECT_EQ(editField(f.context, field), key::Enter);
    EXPECT_EQ(field.text, "AXC   ");
    EXPECT_NE(f.drives.read('B', "MEMO.DAT").find("\"note"), std::string::npos);
}

TEST(AskLine, EditsOnTheMessageLineAfterTheQuestion) {
    ProgramFixture f;
    const std::string question = "WHAT IS THE NAME OF THE PROGRAM?";
    f.console.type("bu.prg");
    EXPECT_THROW(askLine(f.context, question, 12), KeyScriptEnded);
    EXPECT_EQ(f.console.text(2, 3, 32), question);
    EXPECT_EQ(f.console.text(2, 37, 12), "bu.prg      ");  // column = 32 + 5
    // Column 36 is the border cell of the highlight, one before the field.
    EXPECT_EQ(f.console.attribute(2, 36), 79);

    ProgramFixture g;
    g.console.type("bu.prg{Enter}");
    LineAnswer answer = askLine(g.context, question, 12);
    EXPECT_EQ(answer.text, "bu.prg      ");
    EXPECT_EQ(answer.key, key::Enter);

    ProgramFixture h;
    // Left wraps to the last character of "27,15", so the 9 replaces the 5. Leaving with Esc still
    // returns the changed text along with the key, and the caller has to look at the key.
    h.console.type("{Left}9{Esc}");
    answer = askLine(h.context, "ENTER PRINTER CODE(S)?", 5, "27,15");
    EXPECT_EQ(answer.text, "27,19");
    EXPECT_EQ(answer.key, key::Esc);
}

// Covers the limits of the fit. Seven characters fill a field of seven, but eight without an
// exponent change nothing. With an exponent, "-1.234568E+07" shrinks to "-1E+07" in six characters
// and is refused in five.
TEST(PastedText, FitsTheFieldOrLeavesIt) {
    struct Case {
        const char* number;
        const char* field;
        const char* expected;
    } cases[] = {
        {"12.5", "       ", "   12.5"},
        {" 12.5", "       ", "   12.5"},  // the blank of a positive number goes
        {"-12.5", "   ", "   "},          // too long, no exponent: unchanged
        {"1234567", "1.00000", "1234567"},
        {"12345678", "   1.00", "   1.00"},
        {"1.234568E+07", "        ", "1.23E+07"},
        {"-1.234568E+07", "      ", "-1E+07"},
        {"-1.234568E+07", "     ", "     "},  // no digit would be left in front of the E
        {"1.234568E+07", "   ", "   "},       // the exponent alone does not fit
        {"0", "       ", "      0"},
    };
    for (const Case& c : cases) EXPECT_EQ(pastedText(c.number, c.field), c.expected) << c.number;
}

// The padded display text must come out as "   12.5" in a field of seven, so its own blanks are
// dropped first. In the text field the same key changes nothing and does not end the edit.
TEST(EditField, F10PastesTheCalculatorIntoAnAmountFieldOnly) {
    ProgramFixture f;
    f.block.calcDisplay = "         12.5";
    Field field = textField("  10.00", 20, 25);
    field.type = FieldType::Amount;
    f.console.type("{F10}{Enter}");
    editField(f.context, field);
    EXPECT_EQ(field.text, "   12.5");

    ProgramFixture g;
    g.block.calcDisplay = "         12.5";
    g.console.type("{F10}{Enter}");
    Field text = textField("ABC    ");
    editField(g.context, text);
    EXPECT_EQ(text.text, "ABC    ");
}

}  // namespace
}  // namespace homefin
