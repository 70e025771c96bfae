/*
 * Reads and writes character and attribute cells directly in the console's Screen, which counts
 * from 1. New text and attributes go through adjustAttribute, while restored and scrolled cells
 * are copied as they stand. Saving and restoring share one byte layout, and the work area and list
 * routines are fixed windows handed to scrollWindow.
 */
#include "common/screen/screen_routines.h"

#include <algorithm>

#include "common/screen/colours.h"

namespace homefin {

void printAt(ProgramContext& context, const std::string& text, int row, int column,
             std::uint8_t value) {
    std::uint8_t adjusted = adjustAttribute(context, value);
    Screen& screen = context.console.screen();
    for (std::size_t i = 0; i < text.size(); ++i) {
        int c = column + static_cast<int>(i);
        // Skips the cell instead of stopping, so text starting left of the screen still shows its
        // visible part: ABC at column 0 shows BC from column 1.
        if (!Screen::contains(row, c)) continue;
        screen.at(row, c) = Cell{static_cast<std::uint8_t>(text[i]), adjusted};
    }
}

void printInColour(ProgramContext& context, const std::string& text, int row, int column) {
    printAt(context, text, row, column, context.state.colour);
}

void fillAttribute(ProgramContext& context, int row, int column, int length, std::uint8_t value) {
    std::uint8_t adjusted = adjustAttribute(context, value);
    for (int c = column; c < column + length; ++c)
        if (Screen::contains(row, c)) context.console.screen().at(row, c).attribute = adjusted;
}

SavedRect saveRect(const ProgramContext& context, int row, int column, int width, int height) {
    // Cells off the screen keep these blanks, so the size and the offsets stay the same wherever
    // the rectangle lies.
    SavedRect saved{row, column, width, height, std::string(width * height * 2, ' ')};
    const Screen& screen = context.console.screen();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (!Screen::contains(row + r, column + c)) continue;
            const Cell& cell = screen.at(row + r, column + c);
            // With a width of 31, r = 1 and c = 2 give (31 + 2) * 2 = 66 for the character and 67
            // for the attribute.
            std::size_t at = (r * width + c) * 2;
            saved.bytes[at] = static_cast<char>(cell.character);
            saved.bytes[at + 1] = static_cast<char>(cell.attribute);
        }
    return saved;
}

void restoreRectRow(ProgramContext& context, const SavedRect& saved, int r) {
    Screen& screen = context.console.screen();
    for (int c = 0; c < saved.width; ++c) {
        if (!Screen::contains(saved.row + r, saved.column + c)) continue;
        std::size_t at = (r * saved.width + c) * 2;
        // A row index past the saved height ends here instead of reading beyond the bytes.
        if (at + 1 >= saved.bytes.size()) return;
        screen.at(saved.row + r, saved.column + c) =
            Cell{static_cast<std::uint8_t>(saved.bytes[at]),
                 static_cast<std::uint8_t>(saved.bytes[at + 1])};
    }
}

void restoreRect(ProgramContext& context, const SavedRect& saved) {
    for (int r = 0; r < saved.height; ++r) restoreRectRow(context, saved, r);
}

void scrollWindow(ProgramContext& context, int function, int lines, int top, int left, int bottom,
                  int right) {
    // The row copies below do not test Screen::contains, so the window is cut to the screen first.
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, kScreenRows - 1);
    right = std::min(right, kScreenColumns - 1);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines > height) lines = height;  // 0 clears the whole window
    Screen& screen = context.console.screen();
    const Cell blank{' ', 7};
    auto copyRow = [&](int from, int to) {
        for (int c = left; c <= right; ++c) screen.at(to + 1, c + 1) = screen.at(from + 1, c + 1);
    };
    auto blankRow = [&](int r) {
        for (int c = left; c <= right; ++c) screen.at(r + 1, c + 1) = blank;
    };
    if (function == 6) {
        // Goes from the top so that each row is read before it is overwritten: rows 1 to 4 up one
        // line copy 2 to 1, 3 to 2 and 4 to 3, then blank 4.
        for (int r = top; r <= bottom - lines; ++r) copyRow(r + lines, r);
        for (int r = bottom - lines + 1; r <= bottom; ++r) blankRow(r);
    } else if (function == 7) {
        // Goes from the bottom for the same reason: rows 1 to 4 down two lines copy 2 to 4 and 1
        // to 3, then blank 2 and 1.
        for (int r = bottom; r >= top + lines; --r) copyRow(r - lines, r);
        for (int r = top; r < top + lines; ++r) blankRow(r);
    }
}

void clearWorkArea(ProgramContext& context) {
    // With lines = 0 no row is copied, so function 6 would give the same result.
    scrollWindow(context, 7, 0, 3, 0, 23, 79);
}

void scrollListUp(ProgramContext& context, bool longer) {
    scrollWindow(context, 6, 1, 6, 2, longer ? 12 : 11, 77);
}

void scrollListDown(ProgramContext& context, bool longer) {
    scrollWindow(context, 7, 1, 6, 2, longer ? 12 : 11, 77);
}

void placeCursor(ProgramContext& context, int row, int column) {
    context.console.cursor().row = row;
    context.console.cursor().column = column;
}

void showCursor(ProgramContext& context, bool visible) {
    context.console.cursor().visible = visible;
}

// innerWidth leaves out the two corners and must not be negative, as the string constructor would
// throw on the converted count.
std::string boxTop(int innerWidth) {
    return "\xDA" + std::string(innerWidth, '\xC4') + "\xBF";
}
std::string boxSide(int innerWidth) {
    return "\xB3" + std::string(innerWidth, ' ') + "\xB3";
}
std::string boxBottom(int innerWidth) {
    return "\xC0" + std::string(innerWidth, '\xC4') + "\xD9";
}

}  // namespace homefin
