#pragma once
// A share of a whole as the statements show it: a bar of block characters of the screen's
// character set in half-cell steps, and a percentage.

#include <cstdint>
#include <string>

namespace homefin::statements {

constexpr int kShareBarCells = 10;

inline constexpr char kFullBlock = '\xDB';
inline constexpr char kLeftHalfBlock = '\xDD';

// A share of a total as a bar of `cells` cells in half-cell steps (full blocks and one left
// half block), and as a percentage ("100%"; blank when the total is not above zero).
std::string shareBar(std::int64_t part, std::int64_t total, int cells = kShareBarCells);
std::string sharePercent(std::int64_t part, std::int64_t total);

}  // namespace homefin::statements
