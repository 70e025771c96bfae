#pragma once
// The household's net worth ahead, a year at a time: the assets grow by their rate and the
// liabilities by theirs (each rounded half away from zero to the cent), then twelve months of
// net income are added to the assets. Money in cents; rates in thousandths of a percent a year.

#include <cstdint>
#include <vector>

namespace homefin::planner {

constexpr int kMaxProjectionYears = 40;
// Beyond this a figure no longer fits the lines and the chart: the projection stops there.
constexpr std::int64_t kMaxProjectedCents = 99'999'999'999;  // 999,999,999.99

struct ProjectionStart {
    std::int64_t assets = 0;
    std::int64_t liabilities = 0;
    std::int64_t monthlyNetIncome = 0;
    int assetRate = 0;
    int liabilityRate = 0;
};

struct ProjectedYear {
    int year = 0;  // 1, 2, ...
    std::int64_t assets = 0;
    std::int64_t liabilities = 0;
    std::int64_t netWorth() const { return assets - liabilities; }
};

// Years 1 to `years`, fewer when a figure would pass kMaxProjectedCents.
std::vector<ProjectedYear> projectNetWorth(const ProjectionStart& start, int years);

}  // namespace homefin::planner
