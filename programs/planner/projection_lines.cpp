/*
 * Turns the starting figures and the projected years into text columns, with the headings kept
 * apart from the bodies so that a caller can repeat them on its pages. Both bodies open with a
 * TODAY line taken from the start, followed by a line for each projected year in the order given.
 * Nothing is kept between calls, so the same start, years and firstYear must go to both bodies for
 * their lines to agree.
 */
#include "programs/planner/projection_lines.h"

#include <algorithm>

#include "common/statements/share_bar.h"
#include "formats/money_text.h"
#include "programs/planner/planner_forms.h"

namespace homefin::planner {
namespace {

// The label takes 10 columns and each amount 16, 58 in all, which is where the heads in
// projectionHeader end; the widths and the heads must change together.
std::string yearLine(const std::string& label, std::int64_t assets, std::int64_t liabilities) {
    std::string line = label;
    line.resize(10, ' ');
    return line + formatGroupedMoney(assets, 16) + formatGroupedMoney(liabilities, 16) +
           formatGroupedMoney(assets - liabilities, 16);
}

}  // namespace

std::vector<std::string> projectionHeader(const ProjectionStart& start) {
    return {"NET WORTH PROJECTION",
            "ASSETS GROW " + rateText(start.assetRate) + "% A YEAR, LIABILITIES " +
                rateText(start.liabilityRate) + "%, NET INCOME " +
                formatGroupedMoney(start.monthlyNetIncome, 1) + " A MONTH",
            "",
            "YEAR                ASSETS     LIABILITIES       NET WORTH",
            "----      --------------  --------------  --------------"};
}

std::vector<std::string> projectionBody(const ProjectionStart& start,
                                        const std::vector<ProjectedYear>& years, int firstYear) {
    std::vector<std::string> lines{yearLine("TODAY", start.assets, start.liabilities)};
    for (const ProjectedYear& year : years)
        lines.push_back(yearLine(std::to_string(firstYear + year.year - 1), year.assets,
                                 year.liabilities));
    return lines;
}

std::vector<std::string> chartHeader() {
    return {"NET WORTH BY YEAR", "", "YEAR           NET WORTH",
            "----      --------------"};
}

std::vector<std::string> chartBody(const ProjectionStart& start,
                                   const std::vector<ProjectedYear>& years, int firstYear) {
    // Starting from 0 keeps the scale from going negative: with net worths of -500.00 and -200.00
    // throughout, largest stays 0 and the closing line is added.
    std::int64_t largest = std::max<std::int64_t>(0, start.assets - start.liabilities);
    for (const ProjectedYear& year : years) largest = std::max(largest, year.netWorth());
    auto bar = [&](const std::string& label, std::int64_t netWorth) {
        std::string line = label;
        line.resize(10, ' ');
        line += formatGroupedMoney(netWorth, 14) + "  " +
                statements::shareBar(netWorth, largest, kNetWorthBarCells);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    };
    std::vector<std::string> lines{bar("TODAY", start.assets - start.liabilities)};
    for (const ProjectedYear& year : years)
        lines.push_back(bar(std::to_string(firstYear + year.year - 1), year.netWorth()));
    if (largest == 0) lines.push_back("NO YEAR HAS A NET WORTH ABOVE 0.00");
    return lines;
}

}  // namespace homefin::planner
