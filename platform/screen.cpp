/*
 * Copies one row's characters, without their attributes, into a string; at() checks no range, so
 * the row must be 1 to 25.
 */
#include "platform/screen.h"

namespace homefin {

std::string Screen::rowText(int row) const {
    std::string text(kScreenColumns, ' ');
    for (int column = 1; column <= kScreenColumns; ++column)
        text[column - 1] = static_cast<char>(at(row, column).character);
    return text;
}

}  // namespace homefin
