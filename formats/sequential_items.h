#pragma once
// The item rules of sequential files, as pure functions over the file's text so that readers of
// whole files and the channel reads of Drives share them. An item ends at a comma or a line end
// (CR LF, LF or CR); blanks around it are dropped; an item that starts with a quote runs to the
// next quote and may hold commas (an unbalanced quote ends at the line end). A line ends at the
// line end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace homefin {

// Reads the item at `position` and moves past it and its separator. False when only blanks and
// line ends remain (input past end).
bool readSequentialItem(std::string_view text, std::size_t& position, std::string& item);
// Reads one whole line without its line end. False at the end of the text.
bool readSequentialLine(std::string_view text, std::size_t& position, std::string& line);
// All items of a text.
std::vector<std::string> sequentialItems(std::string_view text);
// The text of one quoted-string output line: `"text"` + CR LF.
std::string quotedLine(std::string_view text);

}  // namespace homefin
