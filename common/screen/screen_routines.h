#pragma once
// Direct screen writes. Rows and columns count from 1 unless a routine says otherwise; every
// attribute passes through adjustAttribute, so a monochrome display shows black on white or
// white on black. Writes beyond the screen edge are dropped.

#include <cstdint>
#include <string>

#include "common/context/program_context.h"

namespace homefin {

// The characters of `text` with the attribute in consecutive cells from (row, column); the
// cursor does not move.
void printAt(ProgramContext& context, const std::string& text, int row, int column,
             std::uint8_t attribute);
// The same in the selected colour (state.colour).
void printInColour(ProgramContext& context, const std::string& text, int row, int column);
// Sets the attributes of `length` cells from (row, column), leaving the characters.
void fillAttribute(ProgramContext& context, int row, int column, int length,
                   std::uint8_t attribute);

// A saved rectangle: character and attribute bytes, row by row (width x height x 2 bytes).
struct SavedRect {
    int row = 1, column = 1, width = 0, height = 0;
    std::string bytes;
};
SavedRect saveRect(const ProgramContext& context, int row, int column, int width, int height);
void restoreRect(ProgramContext& context, const SavedRect& saved);
// Restores one row of a saved rectangle (0 = its top row), for the roll-up of menus.
void restoreRectRow(ProgramContext& context, const SavedRect& saved, int rowIndex);

// The video scroll service: function 6 scrolls up, 7 down; lines = 0 clears the window; rows
// and columns count from 0; new lines are blanks with attribute 7.
void scrollWindow(ProgramContext& context, int function, int lines, int top, int left, int bottom,
                  int right);
// Blanks rows 4 to 24.
void clearWorkArea(ProgramContext& context);
// Scroll the list window (screen rows 7 to 12, columns 3 to 78) one line; `longer` reaches
// one row further (HOLDREC's seven-line list).
void scrollListUp(ProgramContext& context, bool longer = false);
void scrollListDown(ProgramContext& context, bool longer = false);

// Cursor placement and visibility.
void placeCursor(ProgramContext& context, int row, int column);
void showCursor(ProgramContext& context, bool visible);

// A box line: corner + n x fill + corner, code page 437 (218/191, 179, 192/217, 196).
std::string boxTop(int innerWidth);
std::string boxSide(int innerWidth);
std::string boxBottom(int innerWidth);

}  // namespace homefin
