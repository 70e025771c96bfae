#pragma once
// The net worth projection as lines of at most 76 characters for the screen and the printer:
// a line a year (its assets, liabilities and net worth), and the chart of the net worth, a
// bar a year in the block characters the income statement's chart uses.

#include <string>
#include <vector>

#include "programs/planner/projection_math.h"

namespace homefin::planner {

constexpr int kNetWorthBarCells = 40;

// `firstYear` is the calendar year of projected year 1.
std::vector<std::string> projectionHeader(const ProjectionStart& start);
std::vector<std::string> projectionBody(const ProjectionStart& start,
                                        const std::vector<ProjectedYear>& years, int firstYear);
std::vector<std::string> chartHeader();
std::vector<std::string> chartBody(const ProjectionStart& start,
                                   const std::vector<ProjectedYear>& years, int firstYear);

}  // namespace homefin::planner
