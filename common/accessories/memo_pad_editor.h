#pragma once
// The memo pad's editor. It works on the screen itself: the page is the window's text area
// (rows 7 to 17, columns 6 to 47), loaded into the cells before editing and read back from them
// afterwards. Three modes: open (save the cursor, draw the window), edit (keys until Esc or F9)
// and close (put the cursor back).

#include <cstdint>
#include <string>

#include "common/context/program_context.h"

namespace homefin {

constexpr int kMemoFirstRow = 7, kMemoLastRow = 17;
constexpr int kMemoFirstColumn = 6, kMemoLastColumn = 47;
constexpr int kMemoLineWidth = kMemoLastColumn - kMemoFirstColumn + 1;  // 42
constexpr int kMemoLineCount = kMemoLastRow - kMemoFirstRow + 1;        // 11
// Bright white on blue; printAt makes it black on white on a monochrome display.
constexpr std::uint8_t kMemoAttribute = 31;

struct MemoEditor {
    std::uint8_t attribute = kMemoAttribute;
    int row = kMemoFirstRow;
    int column = kMemoFirstColumn;
    CursorState cursorOnEntry;
};

// Mode 0: saves the cursor, gives it scan lines 3 to 11, draws the window and puts the cursor at
// the top left of the page.
void memoEditorOpen(ProgramContext& context, MemoEditor& editor, std::uint8_t attribute);
// Mode 1: edits until Esc or F9 and returns that key. Keys are read directly, so no other hot
// key works here.
std::string memoEditorEdit(ProgramContext& context, MemoEditor& editor);
// Mode 2: the cursor as it was at open.
void memoEditorClose(ProgramContext& context, const MemoEditor& editor);

// One editing key on the page (Esc and F9 are the caller's); other keys change nothing.
void applyMemoEditKey(Screen& screen, MemoEditor& editor, const std::string& keyText);

// The 42 characters of a page row (7 to 17) as they stand on the screen.
std::string memoPageLine(const Screen& screen, int row);

}  // namespace homefin
