/*
 * Turns a part of a total into fixed-width text, by integer arithmetic alone.
 */
#include "common/statements/share_bar.h"

#include <algorithm>

namespace homefin::statements {

std::string shareBar(std::int64_t part, std::int64_t total, int cells) {
    const auto width = static_cast<std::size_t>(cells);
    if (total <= 0 || part <= 0) return std::string(width, ' ');
    // Half cells, rounded to the nearest; a share above the whole fills the bar.
    const std::int64_t halves =
        std::min<std::int64_t>(2 * cells, (part * 4 * cells / total + 1) / 2);
    // One third over 10 cells: 40 / 3 = 13, (13 + 1) / 2 = 7 halves, so three full blocks, a half
    // block and six blanks.
    std::string bar(static_cast<std::size_t>(halves / 2), kFullBlock);
    if (halves % 2 == 1) bar += kLeftHalfBlock;
    bar.resize(width, ' ');
    return bar;
}

std::string sharePercent(std::int64_t part, std::int64_t total) {
    if (total <= 0) return "    ";
    // Halves round away from zero: 1 of 8 gives (25 + 1) / 2 = 13.
    const std::int64_t percent = std::clamp<std::int64_t>(
        (part * 200 / total + (part >= 0 ? 1 : -1)) / 2, -999, 999);
    std::string text = std::to_string(percent) + "%";
    return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

}  // namespace homefin::statements
