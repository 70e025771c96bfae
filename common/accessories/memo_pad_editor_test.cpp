/*
 * Tests the editing keys on a bare Screen and MemoEditor, without console, window or file. A test
 * sets a position, sends a key script through applyMemoEditKey and then checks the position or the
 * row text from memoPageLine.
 */
#include "common/accessories/memo_pad_editor.h"

#include <gtest/gtest.h>

#include "platform/key_script.h"

namespace homefin {
namespace {

struct Page {
    Screen screen;
    MemoEditor editor;

    void at(int row, int column) {
        editor.row = row;
        editor.column = column;
    }
    // The keys bypass memoEditorEdit, so nothing here waits for a key or stops at Esc.
    void type(const std::string& script) {
        for (const std::string& keyText : parseKeyScript(script))
            applyMemoEditKey(screen, editor, keyText);
    }
    void write(int row, int column, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            screen.at(row, column + static_cast<int>(i)).character =
                static_cast<std::uint8_t>(text[i]);
    }
    std::string line(int row) const { return memoPageLine(screen, row); }
};

TEST(MemoPadEditor, MovesAndWrapsAroundThePage) {
    struct Case {
        int row, column;
        const char* keys;
        int endRow, endColumn;
    };
    // The corners matter most: leaving row 17, column 47 forwards leads to row 7, column 6, and
    // going left or back from there returns to the last cell.
    const Case cases[] = {
        {7, 6, "{Right}", 7, 7},
        {7, 47, "{Right}", 8, 6},
        {17, 47, "{Right}", 7, 6},
        {17, 47, "x", 7, 6},  // typing past the last cell goes on at the first
        {7, 6, "{Left}", 17, 47},
        {9, 6, "{Left}", 8, 47},
        {17, 20, "{Down}", 7, 20},
        {7, 20, "{Up}", 17, 20},
        {12, 30, "{Enter}", 13, 6},
        {17, 30, "{Enter}", 7, 6},
        {7, 6, "{Bksp}", 17, 47},
        {10, 30, "{Home}", 10, 6},
        {10, 30, "{Ins}{Del}", 10, 30},
        {10, 30, "{F1}{F7}{F8}{PgUp}{#9}{#200}", 10, 30},  // ignored
    };
    // A new page for each case, so that no text or position carries over.
    for (const Case& c : cases) {
        Page page;
        page.at(c.row, c.column);
        page.type(c.keys);
        EXPECT_EQ(page.editor.row, c.endRow) << c.keys << " from " << c.row << "," << c.column;
        EXPECT_EQ(page.editor.column, c.endColumn) << c.keys;
    }
}

TEST(MemoPadEditor, TypingKeepsTheCellColour) {
    Page page;
    // Typing may replace the character of a cell but not its attribute, which gives the window its
    // colour.
    page.screen.at(7, 6).attribute = 31;
    page.type("Hi");
    EXPECT_EQ(page.line(7).substr(0, 3), "Hi ");
    EXPECT_EQ(page.screen.at(7, 6).attribute, 31);
}

TEST(MemoPadEditor, EditingWithinARow) {
    // No character occurs twice, so a shift by one cell or a lost character shows up in the
    // comparison.
    const std::string full = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP";  // 42 characters
    struct Case {
        int column;
        const char* keys;
        std::string line;
    };
    // Column 8 holds "c", the third character. Ins moves it and the rest right and drops the final
    // "P"; Bksp blanks the "b" in column 7 without closing the gap. In column 47 there is nothing
    // to the right to move, so Ins and Del both just blank the cell.
    const Case cases[] = {
        {8, "{Ins}", "ab cdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO"},
        {8, "{Del}", "abdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP "},
        {47, "{Ins}", full.substr(0, 41) + " "},
        {47, "{Del}", full.substr(0, 41) + " "},
        {8, "{Bksp}", "a cdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP"},
        {20, "{Home}", std::string(42, ' ')},
    };
    for (const Case& c : cases) {
        Page page;
        page.write(10, 6, full);
        // The same text one row down would reveal a shift that runs over the end of row 10.
        page.write(11, 6, full);
        page.at(10, c.column);
        page.type(c.keys);
        EXPECT_EQ(page.line(10), c.line) << c.keys << " at " << c.column;
        EXPECT_EQ(page.line(11), full) << "the next row is left alone";
    }
}

}  // namespace
}  // namespace homefin
