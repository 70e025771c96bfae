#pragma once
// The text screen as the programs see it: 25 rows of 80 cells, each a code-page-437 character
// and an attribute byte (background x 16 + foreground). Rows and columns count from 1.

#include <array>
#include <cstdint>
#include <string>

namespace homefin {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Screen {
    std::array<Cell, kScreenRows * kScreenColumns> cells{};

    static bool contains(int row, int column) {
        return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
    }
    Cell& at(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
    const Cell& at(int row, int column) const {
        return cells[(row - 1) * kScreenColumns + (column - 1)];
    }
    // The characters of one row (80 bytes, code page 437).
    std::string rowText(int row) const;
    friend bool operator==(const Screen&, const Screen&) = default;
};

struct CursorState {
    int row = 1;
    int column = 1;
    bool visible = true;
    // Scan lines of the cursor block, 0 (top) to 7 (bottom) as on a colour adapter.
    int startLine = 6;
    int endLine = 7;
    friend bool operator==(const CursorState&, const CursorState&) = default;
};

}  // namespace homefin
