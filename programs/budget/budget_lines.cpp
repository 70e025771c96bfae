/*
 * Turns a year's budget into fixed-width report lines. comparisonBody runs addSide for income and
 * then for expenses; addSide sums each category over the months, builds the group blocks and adds
 * up the side's totals, from which the net is worked out. figuresLine formats both the category
 * lines and the totals, so their columns agree. yearBody goes the other way, through the months,
 * adding the categories into six columns. Amounts are cents throughout and become text as a line
 * is built.
 */
#include "programs/budget/budget_lines.h"

#include <array>

#include "common/statements/share_bar.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin::budget {
namespace {

using statements::shareBar;
using statements::sharePercent;

// The widest comparison line fills this exactly: a label of 23, three amounts of 12, a blank, a
// percentage of 4, a blank, ten bar cells and the mark make 76.
constexpr std::size_t kLineWidth = 76;
constexpr std::size_t kLabelWidth = 23;
constexpr std::size_t kAmountWidth = 12;
constexpr std::size_t kYearLabelWidth = 6;
constexpr std::size_t kYearAmountWidth = 11;
// The month label and six amounts: 6 + 6 x 11 = 72.
constexpr std::size_t kYearLineWidth = kYearLabelWidth + 6 * kYearAmountWidth;

constexpr std::array<const char*, 12> kMonthNames{
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Cuts as well as pads: a label longer than the width loses its end, so the amounts after it stay
// in their columns.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string centred(const std::string& text) {
    if (text.size() >= kLineWidth) return text;
    return std::string((kLineWidth - text.size()) / 2, ' ') + text;
}

// Both ends count, so {0, 2} adds January to March. The range must lie within 0 to 11, as nothing
// here checks it.
std::int64_t sumOf(const std::array<std::int64_t, kBudgetMonths>& amounts, MonthRange months) {
    std::int64_t total = 0;
    for (int month = months.first; month <= months.last; ++month)
        total += amounts[static_cast<std::size_t>(month)];
    return total;
}

// A blank title falls back to the group's number, as in "GROUP 05" for group 5: item 0 gives the
// code 0500, of which the first two digits are kept.
std::string groupTitle(const CategoryNames& names, int group) {
    std::string title = names.titles[static_cast<std::size_t>(group - 1)];
    while (!title.empty() && title.back() == ' ') title.pop_back();
    if (title.find_first_not_of(' ') != std::string::npos) return title;
    return "GROUP " + formatIndexCode(categoryCode(group, 0)).substr(0, 2);
}

// Running totals in cents; addSide fills one for a group and one for the whole side.
struct Side {
    std::int64_t budget = 0;
    std::int64_t actual = 0;
};

// The lines of one side (income or expenses) and its totals.
void addSide(std::vector<std::string>& lines, const BudgetYear& budget, const CategoryNames& names,
             MonthRange months, bool income, Side& side) {
    lines.push_back(income ? "INCOME" : "EXPENSES");
    for (int group = 1; group <= kCategoryPageCount; ++group) {
        Side groupSum;
        // The group's lines wait here because its title goes above them and is wanted only if some
        // category has something to show.
        std::vector<std::string> groupLines;
        for (int item = 1; item <= kCategoriesPerPage; ++item) {
            const int sequence = categorySequence(categoryCode(group, item));
            const BudgetLine& line = budget.lines[static_cast<std::size_t>(sequence - 1)];
            // A category's own flag decides its side, so one group can appear under both income
            // and expenses, each time with its own part of the total.
            if (line.income != income) continue;
            const LineFigures figures{sumOf(line.budget, months), sumOf(line.actual, months),
                                      income};
            if (figures.budget == 0 && figures.actual == 0) continue;
            groupSum.budget += figures.budget;
            groupSum.actual += figures.actual;
            groupLines.push_back(figuresLine("  " + categoryLabel(names, sequence), figures));
        }
        // Nothing is lost by skipping before the side's sums: a group without lines has sums of
        // zero.
        if (groupLines.empty()) continue;
        lines.push_back(" " + groupTitle(names, group));
        lines.insert(lines.end(), groupLines.begin(), groupLines.end());
        lines.push_back(figuresLine(" Total " + groupTitle(names, group),
                                    {groupSum.budget, groupSum.actual, income}));
        side.budget += groupSum.budget;
        side.actual += groupSum.actual;
    }
    const std::int64_t none =
        sumOf(income ? budget.notCategorisedIncome : budget.notCategorisedExpenses, months);
    if (none != 0) {
        lines.push_back(figuresLine(" Not categorised", {0, none, income, false}));
        // This money has no budget, so it raises the actual total alone: 3,100.00 of salary and
        // 50.00 of no category make a side of 3,150.00 against an unchanged budget.
        side.actual += none;
    }
    lines.push_back("");
}

}  // namespace

// A month outside 0 to 11 gives an empty string, not a read past the table.
std::string monthName(int month) {
    return month >= 0 && month < 12 ? kMonthNames[static_cast<std::size_t>(month)] : "";
}

std::string categoryLabel(const CategoryNames& names, int sequence) {
    const int code = categoryCodeOfSequence(sequence);
    // The code holds the group in its hundreds and the item below them, both from 1: 301 reads
    // names[2][0]. The label starts with the four-digit code, and the form's STORED message takes
    // its first four characters on that ground.
    std::string name =
        names.names[static_cast<std::size_t>(code / 100 - 1)][static_cast<std::size_t>(code % 100 - 1)];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::string label = formatIndexCode(code);
    if (name.find_first_not_of(' ') != std::string::npos) label += " " + name;
    return label;
}

std::string figuresLine(const std::string& label, const LineFigures& figures) {
    std::string line = padded(label, kLabelWidth);
    line += figures.budgeted ? formatGroupedMoney(figures.budget, kAmountWidth)
                             : std::string(kAmountWidth, ' ');
    line += formatGroupedMoney(figures.actual, kAmountWidth);
    // Without a budget there is nothing to compare, so the line ends after the actual amount.
    if (!figures.budgeted) return line;
    const std::int64_t difference =
        figures.income ? figures.actual - figures.budget : figures.budget - figures.actual;
    line += formatGroupedMoney(difference, kAmountWidth);
    // Returns before the share is worked out, since a budget of zero cannot be divided by. The
    // difference is still shown.
    if (figures.budget <= 0) return line + "  NO BUDGET";
    line += " " + sharePercent(figures.actual, figures.budget) + " " +
            shareBar(figures.actual, figures.budget);
    // Strictly above: spending exactly the budget fills the bar but gets no mark.
    if (figures.actual > figures.budget) line += kOverBudgetMark;
    return line;
}

std::vector<std::string> comparisonHeader(int year, MonthRange months) {
    const std::string period =
        months.first == months.last
            ? monthName(months.first) + " " + std::to_string(year)
            : monthName(months.first) + " TO " + monthName(months.last) + " " + std::to_string(year);
    return {centred("BUDGET VS ACTUAL"), centred(period),
            padded("", kLabelWidth) + "      BUDGET      ACTUAL  DIFFERENCE  USED",
            std::string(kLineWidth, '-')};
}

std::vector<std::string> comparisonBody(const BudgetYear& budget, const CategoryNames& names,
                                        MonthRange months) {
    std::vector<std::string> lines;
    Side income;
    Side expenses;
    // Income goes first and both sides are complete before the totals, which use the sums left in
    // the two Side objects.
    addSide(lines, budget, names, months, true, income);
    addSide(lines, budget, names, months, false, expenses);
    lines.push_back(figuresLine("TOTAL INCOME", {income.budget, income.actual, true}));
    lines.push_back(figuresLine("TOTAL EXPENSES", {expenses.budget, expenses.actual, false}));
    const std::int64_t budgetNet = income.budget - expenses.budget;
    const std::int64_t actualNet = income.actual - expenses.actual;
    // Built by hand because a net has no share of a budget to show. Its difference is actual less
    // budget, so above zero means a better result than planned.
    std::string net = padded("NET", kLabelWidth) + formatGroupedMoney(budgetNet, kAmountWidth) +
                      formatGroupedMoney(actualNet, kAmountWidth) +
                      formatGroupedMoney(actualNet - budgetNet, kAmountWidth);
    // This blank line is one of the four closing lines that kTotalsLines counts; adding or
    // removing a line from TOTAL INCOME onward means changing that constant too.
    lines.push_back("");
    lines.push_back(net);
    return lines;
}

std::vector<std::string> yearHeader(int year) {
    std::string sides = padded("", kYearLabelWidth);
    std::string columns = padded("MONTH", kYearLabelWidth);
    for (const char* side : {"INCOME", "EXPENSES", "NET"}) {
        // Each side's name ends flush over the second of its two columns, 22 characters wide
        // together.
        sides += rightAligned(side, 2 * kYearAmountWidth);
        columns += rightAligned("BUDGET", kYearAmountWidth) + rightAligned("ACTUAL", kYearAmountWidth);
    }
    return {centred("THE YEAR " + std::to_string(year) + " BY MONTH"), "", sides, columns,
            std::string(kYearLineWidth, '-')};
}

std::vector<std::string> yearBody(const BudgetYear& budget) {
    std::vector<std::string> lines;
    std::array<std::int64_t, 6> total{};
    auto line = [](const std::string& label, const std::array<std::int64_t, 6>& amounts) {
        std::string text = padded(label, kYearLabelWidth);
        for (std::int64_t cents : amounts) text += formatGroupedMoney(cents, kYearAmountWidth);
        return text;
    };
    for (int month = 0; month < kBudgetMonths; ++month) {
        const auto m = static_cast<std::size_t>(month);
        // Budget and actual income, budget and actual expenses, the two nets.
        std::array<std::int64_t, 6> amounts{};
        for (const BudgetLine& category : budget.lines) {
            // Even places hold budgets and odd ones actual amounts: income in 0 and 1, expenses in
            // 2 and 3. The uncategorised money below goes to 1 and 3 alone, having no budget.
            amounts[category.income ? 0 : 2] += category.budget[m];
            amounts[category.income ? 1 : 3] += category.actual[m];
        }
        amounts[1] += budget.notCategorisedIncome[m];
        amounts[3] += budget.notCategorisedExpenses[m];
        amounts[4] = amounts[0] - amounts[2];
        amounts[5] = amounts[1] - amounts[3];
        // The nets are added up like the other columns; the sum of the monthly nets equals the net
        // of the yearly sums.
        for (std::size_t i = 0; i < amounts.size(); ++i) total[i] += amounts[i];
        lines.push_back(line(monthName(month).substr(0, 3), amounts));
    }
    lines.push_back(std::string(kYearLineWidth, '-'));
    lines.push_back(line("YEAR", total));
    return lines;
}

}  // namespace homefin::budget
