#pragma once
// The request a terminal smaller than the screen shows instead of the screen: as much of it as
// the terminal can hold, wrapped at blanks, so that even a very small terminal says what it
// needs.

#include <string>
#include <vector>

namespace homefin {

// The lines of the request for a terminal of `columns` x `rows` (at most `rows` lines of at
// most `columns` characters each; nothing when the terminal has no room at all).
std::vector<std::string> enlargeRequestLines(int columns, int rows);

}  // namespace homefin
