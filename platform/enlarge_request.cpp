#include "platform/enlarge_request.h"

#include <sstream>

#include "platform/screen.h"

namespace homefin {
namespace {

// The words of the text in lines of at most `columns` characters; a word longer than a line
// is cut, and `whole` then says so.
std::vector<std::string> wrapped(const std::string& text, std::size_t columns, bool& whole) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    whole = true;
    for (std::string word; words >> word;) {
        if (word.size() > columns) {
            word.resize(columns);
            whole = false;
        }
        if (!lines.empty() && lines.back().size() + 1 + word.size() <= columns)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

}  // namespace

std::vector<std::string> enlargeRequestLines(int columns, int rows) {
    if (columns <= 0 || rows <= 0) return {};
    const std::string wanted = std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows);
    const std::string now = std::to_string(columns) + " x " + std::to_string(rows);
    // From the whole request to its bare minimum, the first that fits is shown.
    const std::string texts[] = {
        "Please enlarge the terminal to " + wanted + " (it is now " + now + ")",
        "Please enlarge the terminal to " + wanted,
        "Enlarge to " + wanted,
        std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows),
    };
    const auto width = static_cast<std::size_t>(columns);
    const auto height = static_cast<std::size_t>(rows);
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
        bool whole = true;
        lines = wrapped(text, width, whole);
        if (whole && lines.size() <= height) return lines;
    }
    lines.resize(std::min(lines.size(), height));
    return lines;
}

}  // namespace homefin
