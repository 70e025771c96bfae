/*
 * Carries assets and liabilities forward in a loop, each year starting from the rounded figures of
 * the one before.
 */
#include "programs/planner/projection_math.h"

#include "programs/planner/cent_rounding.h"

namespace homefin::planner {
namespace {

bool fits(Wide cents) {
    return cents <= kMaxProjectedCents && cents >= -kMaxProjectedCents;
}

}  // namespace

std::vector<ProjectedYear> projectNetWorth(const ProjectionStart& start, int years) {
    std::vector<ProjectedYear> projection;
    std::int64_t assets = start.assets;
    std::int64_t liabilities = start.liabilities;
    for (int year = 1; year <= years; ++year) {
        // Growth is taken on the opening assets, so the year's own income earns nothing yet:
        // 1,000.00 at 5% with 100.00 a month gives 1,000.00 + 50.00 + 1,200.00 = 2,250.00.
        const Wide nextAssets = static_cast<Wide>(assets) + yearGrowth(assets, start.assetRate) +
                                static_cast<Wide>(start.monthlyNetIncome) * kMonthsPerYear;
        const Wide nextLiabilities =
            static_cast<Wide>(liabilities) + yearGrowth(liabilities, start.liabilityRate);
        // The difference needs its own check: assets of 600,000,000.00 and liabilities of
        // -500,000,000.00 both fit, but their net worth of 1,100,000,000.00 does not.
        if (!fits(nextAssets) || !fits(nextLiabilities) || !fits(nextAssets - nextLiabilities))
            break;
        assets = static_cast<std::int64_t>(nextAssets);
        liabilities = static_cast<std::int64_t>(nextLiabilities);
        projection.push_back({year, assets, liabilities});
    }
    return projection;
}

}  // namespace homefin::planner
