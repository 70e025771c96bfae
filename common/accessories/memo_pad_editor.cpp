/*
 * Edits a note directly in the screen cells and keeps no text buffer, so whatever overwrites a
 * page cell changes the note. The MemoEditor carries the position, the attribute and the saved
 * cursor from call to call. memoEditorOpen comes first, because memoEditorClose writes back the
 * cursor it saved. In between, memoEditorEdit can be called repeatedly and goes on where it
 * stopped, passing editing keys to applyMemoEditKey.
 */
#include "common/accessories/memo_pad_editor.h"

#include "common/screen/key_wait.h"
#include "common/screen/screen_routines.h"
#include "platform/keys.h"

namespace homefin {
namespace {

// The window: rows 6 to 19, columns 5 to 48.
constexpr int kWindowTop = 6, kWindowBottom = 19, kWindowLeft = 5, kWindowWidth = 44;

void nextRow(MemoEditor& editor) {
    editor.row = editor.row == kMemoLastRow ? kMemoFirstRow : editor.row + 1;
}

void previousRow(MemoEditor& editor) {
    editor.row = editor.row == kMemoFirstRow ? kMemoLastRow : editor.row - 1;
}

// Runs through the page as one ring of cells: from row 17, column 47 the column becomes 6 and
// nextRow turns the row into 7.
void moveRight(MemoEditor& editor) {
    if (editor.column < kMemoLastColumn) {
        ++editor.column;
        return;
    }
    editor.column = kMemoFirstColumn;
    nextRow(editor);
}

void moveLeft(MemoEditor& editor) {
    if (editor.column > kMemoFirstColumn) {
        --editor.column;
        return;
    }
    editor.column = kMemoLastColumn;
    previousRow(editor);
}

std::uint8_t& character(Screen& screen, int row, int column) {
    return screen.at(row, column).character;
}

}  // namespace

void memoEditorOpen(ProgramContext& context, MemoEditor& editor, std::uint8_t attribute) {
    editor.attribute = attribute;
    // Copied before the lines below change the shape through the reference.
    editor.cursorOnEntry = context.console.cursor();
    CursorState& cursor = context.console.cursor();
    cursor.startLine = 3;
    cursor.endLine = 11;
    cursor.visible = true;

    // The blanks go first, since the rules and the exit text are printed over them; columns 5 and
    // 48 stay blank as a margin.
    for (int row = kWindowTop; row <= kWindowBottom; ++row)
        printAt(context, std::string(kWindowWidth, ' '), row, kWindowLeft, attribute);
    const std::string rule(kMemoLineWidth, '\xC4');
    printAt(context, rule, kWindowTop, kMemoFirstColumn, attribute);
    printAt(context, rule, kMemoLastRow + 1, kMemoFirstColumn, attribute);
    printAt(context, "<Esc> EXIT MEMO PAD", kWindowBottom, kMemoFirstColumn, attribute);

    editor.row = kMemoFirstRow;
    editor.column = kMemoFirstColumn;
    placeCursor(context, editor.row, editor.column);
}

std::string memoEditorEdit(ProgramContext& context, MemoEditor& editor) {
    for (;;) {
        // Editing keys change just the editor's position, so the screen cursor follows here, also
        // after the caller has handled F9.
        placeCursor(context, editor.row, editor.column);
        std::string keyText = readKeyDirect(context);
        if (leavesBack(keyText) || keyText == key::F9) return keyText;
        applyMemoEditKey(context.console.screen(), editor, keyText);
    }
}

void memoEditorClose(ProgramContext& context, const MemoEditor& editor) {
    context.console.cursor() = editor.cursorOnEntry;
}

void applyMemoEditKey(Screen& screen, MemoEditor& editor, const std::string& keyText) {
    // The position before the key. Backspace must use the editor's own fields instead, because it
    // blanks the cell it has moved to.
    const int row = editor.row, column = editor.column;
    if (keyText.size() == 1) {
        const unsigned char code = static_cast<unsigned char>(keyText[0]);
        if (code >= 32 && code <= 126) {
            character(screen, row, column) = code;  // the cell keeps its attribute
            moveRight(editor);
        } else if (keyText == key::Enter) {
            editor.column = kMemoFirstColumn;
            nextRow(editor);
        } else if (keyText == key::Backspace) {
            moveLeft(editor);
            character(screen, editor.row, editor.column) = ' ';
        }
    } else if (keyText == key::Right) {
        moveRight(editor);
    } else if (keyText == key::Left) {
        moveLeft(editor);
    } else if (keyText == key::Down) {
        nextRow(editor);
    } else if (keyText == key::Up) {
        previousRow(editor);
    } else if (keyText == key::Home) {
        for (int c = kMemoFirstColumn; c <= kMemoLastColumn; ++c) character(screen, row, c) = ' ';
        editor.column = kMemoFirstColumn;
    } else if (keyText == key::Ins) {
        // Goes from right to left so that no cell is overwritten before it is copied; the
        // character in column 47 is lost.
        for (int c = kMemoLastColumn; c > column; --c)
            character(screen, row, c) = character(screen, row, c - 1);
        character(screen, row, column) = ' ';
    } else if (keyText == key::Del) {
        // Goes from left to right for the same reason, which leaves column 47 free for a blank.
        for (int c = column; c < kMemoLastColumn; ++c)
            character(screen, row, c) = character(screen, row, c + 1);
        character(screen, row, kMemoLastColumn) = ' ';
    }
}

std::string memoPageLine(const Screen& screen, int row) {
    // Column 6 is index 5 of the row text.
    return screen.rowText(row).substr(kMemoFirstColumn - 1, kMemoLineWidth);
}

}  // namespace homefin
