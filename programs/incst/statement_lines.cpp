/*
 * Turns a collected IncomeStatement into lines of text, with no input or output of its own.
 * statementBody writes the income side and the expense side through addSide and ends with the
 * totals, while chartBody finds the largest monthly amount and draws each month against it with
 * monthBar. The column widths depend on one another: code, name, amount, bar and percentage
 * together just fill the 76 characters of a line. Amounts are whole cents until they are
 * formatted.
 */
#include "programs/incst/statement_lines.h"

#include <algorithm>
#include <array>

#include "formats/index_codes.h"
#include "formats/money_text.h"

namespace homefin::incst {
namespace {

constexpr std::size_t kLineWidth = 76;
constexpr std::size_t kNameWidth = 22;
// Four blanks, a four-digit code, two blanks and the name of 22 make 32 columns, and 13 more end
// at 45. A change to one width moves the columns that follow.
constexpr std::size_t kCategoryAmountWidth = 13;  // ends at column 45
constexpr std::size_t kGroupAmountWidth = 15;     // ends at column 60
constexpr std::size_t kMonthAmountWidth = 14;

constexpr std::array<const char*, 12> kMonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string padded(std::string text, std::size_t width) {
    // Cuts as well as fills: a name longer than the width loses its end instead of pushing the
    // amount out of its column.
    text.resize(width, ' ');
    return text;
}

std::string centred(const std::string& text) {
    // Also keeps the unsigned subtraction below from wrapping for a text wider than the line.
    // "INCOME STATEMENT", 16 characters, gets (76 - 16) / 2 = 30 blanks.
    if (text.size() >= kLineWidth) return text;
    return std::string((kLineWidth - text.size()) / 2, ' ') + text;
}

std::string periodLine(const StatementPeriod& period, RecordScope scope) {
    return centred(period.fromShown + " TO " + period.toShown +
                   (scope == RecordScope::LastSearch ? " - LAST SEARCH" : ""));
}

std::string groupTitle(const CategoryNames& names, int group) {
    const std::string& title = names.titles[static_cast<std::size_t>(group - 1)];
    // A title of blanks counts as missing. The group number then stands in, taken from the first
    // two digits of the code, as in GROUP 13 for the group of 1301.
    if (title.find_first_not_of(' ') != std::string::npos) return title;
    return "GROUP " + formatIndexCode(categoryCode(group, 0)).substr(0, 2);
}

// A total line: the label in the first 45 columns, the amount in the group column.
std::string totalLine(const std::string& label, std::int64_t cents) {
    return padded(label, 45) + formatGroupedMoney(cents, kGroupAmountWidth);
}

// A total line with the bar and the percentage of its share of the side's total.
std::string shareLine(const std::string& label, std::int64_t cents, std::int64_t sideTotal) {
    // The amount ends at column 60 and one blank follows. A bar of 10, a blank and a percentage of
    // 4 then bring the line to 76.
    std::string line = padded(totalLine(label, cents), 61) + shareBar(cents, sideTotal) + " " +
                       sharePercent(cents, sideTotal);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// One side of the statement: the groups with a split counted on it, each with its categories
// and its total beside its share of the side's total, then the money of no category.
void addSide(std::vector<std::string>& lines, const IncomeStatement& statement,
             const CategoryNames& names, bool income) {
    // A bit in the counted marks: 1 for income, 2 for expenses. A category marked 3 is listed on
    // both sides.
    const std::uint8_t side = income ? 1 : 2;
    const std::int64_t total = income ? statement.totalIncome() : statement.totalExpenses();
    lines.push_back(income ? "INCOME" : "EXPENSES");
    bool any = false;
    for (int group = 1; group <= kCategoryPageCount; ++group) {
        std::int64_t groupTotal = 0;
        bool shown = false;
        for (int item = 1; item <= kCategoriesPerPage; ++item) {
            const std::size_t at = static_cast<std::size_t>((group - 1) * kCategoriesPerPage + item - 1);
            // The mark decides, not the amount, so a category whose splits cancel out to zero
            // still gets its line.
            if ((statement.counted[at] & side) == 0) continue;
            // Written at the first counted category of the group, so a group with nothing on this
            // side leaves no title behind.
            if (!shown) lines.push_back("  " + groupTitle(names, group));
            shown = true;
            const std::int64_t cents =
                income ? statement.categories[at].income : statement.categories[at].expenses;
            groupTotal += cents;
            const std::string& name =
                names.names[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(item - 1)];
            lines.push_back("    " + formatIndexCode(categoryCode(group, item)) + "  " +
                            padded(name, kNameWidth) +
                            formatGroupedMoney(cents, kCategoryAmountWidth));
        }
        if (!shown) continue;
        any = true;
        lines.push_back(shareLine("    Total " + groupTitle(names, group), groupTotal, total));
    }
    // The money of no category ends the side, so that its total is what the register holds.
    if ((statement.notCategorisedCounted & side) != 0) {
        any = true;
        const Amounts& none = statement.notCategorised;
        lines.push_back(shareLine("  Not categorised", income ? none.income : none.expenses, total));
    }
    if (!any) lines.push_back("  NONE");
    lines.push_back("");
}

}  // namespace

std::vector<std::string> statementHeader(const StatementPeriod& period, RecordScope scope) {
    return {centred("INCOME STATEMENT"), periodLine(period, scope), ""};
}

std::vector<std::string> chartHeader(const StatementPeriod& period, RecordScope scope) {
    return {centred("INCOME AND EXPENSES BY MONTH"), periodLine(period, scope), ""};
}

std::vector<std::string> statementBody(const IncomeStatement& statement,
                                       const CategoryNames& names) {
    std::vector<std::string> lines;
    addSide(lines, statement, names, true);
    addSide(lines, statement, names, false);
    lines.push_back(totalLine("TOTAL INCOME", statement.totalIncome()));
    lines.push_back(totalLine("TOTAL EXPENSES", statement.totalExpenses()));
    // 47 blanks and 13 dashes end at column 60, under the last digit of the totals.
    lines.push_back(std::string(47, ' ') + std::string(13, '-'));
    // The label changes below zero but the minus sign stays, as in NET LOSS with -1,305.00. A net
    // of zero reads NET INCOME.
    lines.push_back(totalLine(statement.net() < 0 ? "NET LOSS" : "NET INCOME", statement.net()));
    return lines;
}

std::vector<std::string> chartBody(const IncomeStatement& statement) {
    const int shown = std::clamp(statement.period.monthCount, 0, kChartMonths);
    // Starting from zero keeps negative months from setting the scale. If no month has a positive
    // amount it stays zero and monthBar draws nothing.
    std::int64_t largest = 0;
    for (int month = 0; month < shown; ++month) {
        const Amounts& amounts = statement.months[static_cast<std::size_t>(month)];
        // One scale serves both sides and all the months shown, so the bars can be compared with
        // each other.
        largest = std::max({largest, amounts.income, amounts.expenses});
    }
    std::vector<std::string> lines{
        "MONTH           INCOME      EXPENSES   " + std::string(1, kUpperHalfBlock) +
            " INCOME  " + std::string(1, kLowerHalfBlock) + " EXPENSES  " +
            std::string(1, kFullBlock) + " BOTH",
        "------  ------------  ------------"};
    for (int month = 0; month < shown; ++month) {
        // Months are numbered straight through the years: 24312 gives 24312 / 12 = 2026 and
        // remainder 0, JAN 26, and 24311 gives DEC 25. A period may therefore cross a year's end.
        const int number = statement.period.firstMonth + month;
        const int year = number / 12 % 100;
        const Amounts& amounts = statement.months[static_cast<std::size_t>(month)];
        // The month takes 6 columns and the amounts 14 each, ending at 20 and 34. After three
        // blanks the bar of up to 36 cells ends at 73.
        std::string line = std::string(kMonthNames[static_cast<std::size_t>(number % 12)]) + " " +
                           (year < 10 ? "0" : "") + std::to_string(year) +
                           formatGroupedMoney(amounts.income, kMonthAmountWidth) +
                           formatGroupedMoney(amounts.expenses, kMonthAmountWidth) + "   " +
                           monthBar(amounts.income, amounts.expenses, largest);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    // Tests the period's own month count, since the clamped one cannot exceed the limit.
    if (statement.period.monthCount > kChartMonths) {
        lines.push_back("");
        lines.push_back("THE CHART SHOWS THE FIRST 12 MONTHS OF THE PERIOD");
    }
    return lines;
}

std::string monthBar(std::int64_t income, std::int64_t expenses, std::int64_t largest, int cells) {
    std::string bar;
    // Guards the division in scaled against a zero scale.
    if (largest <= 0) return bar;
    auto scaled = [&](std::int64_t value) {
        if (value <= 0) return std::int64_t{0};
        // Rounds to the nearest cell by working in half cells: 120000 of 400000 over 36 cells is
        // 21 halves, plus 1 and halved is 11. The cap holds a value above `largest` to the width
        // of the bar.
        return std::min<std::int64_t>(cells, (value * 2 * cells / largest + 1) / 2);
    };
    const std::int64_t up = scaled(income);
    const std::int64_t down = scaled(expenses);
    // Runs to the longer of the two. With up 4 and down 2 it draws two full blocks and then two
    // upper halves.
    for (std::int64_t cell = 0; cell < std::max(up, down); ++cell)
        bar += cell < up && cell < down ? kFullBlock : cell < up ? kUpperHalfBlock : kLowerHalfBlock;
    return bar;
}

}  // namespace homefin::incst
