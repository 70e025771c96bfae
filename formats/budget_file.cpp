/*
 * Turns a year of monthly budget and actual amounts into fixed-position text and back, and names
 * the file that holds it. Writer and reader share the offsets below and the code recordCode
 * derives from a record's position, so both must change together. Callers check budgetAmountsFit
 * before budgetFileText, which does no range check of its own. readBudgetFile fills a local year
 * and hands it over after the last record has passed, so a refusal leaves a problem text and no
 * budget.
 */
#include "formats/budget_file.h"

#include <cctype>

#include "formats/money_text.h"

namespace homefin {
namespace {

// The offsets run on from one another: budget at 5, actual at 5 + 12 x 13 = 161, date at 317, line
// end at 323. The static_assert ties them to the header's record length of 325, so a change to one
// side alone does not compile.
constexpr std::size_t kKindOffset = 4;
constexpr std::size_t kBudgetOffset = 5;
constexpr std::size_t kActualOffset = kBudgetOffset + kBudgetMonths * kBudgetMoneyWidth;
constexpr std::size_t kUpdatedOffset = kActualOffset + kBudgetMonths * kBudgetMoneyWidth;
constexpr std::size_t kLineEndOffset = kUpdatedOffset + 6;
static_assert(kLineEndOffset + 2 == kBudgetRecordLength);

// `record` counts from 0 but category sequences from 1, so record 0 has sequence 1. The two
// records after the categories have code 0.
int recordCode(int record) {
    return record < kCategoryCount ? categoryCodeOfSequence(record + 1) : 0;
}

// False at the first field that does not read, with the later months left untouched; the caller
// therefore reads into scratch arrays. `record` must reach 156 characters past `offset`.
bool readAmounts(std::string_view record, std::size_t offset,
                 std::array<std::int64_t, kBudgetMonths>& amounts) {
    for (int month = 0; month < kBudgetMonths; ++month) {
        const char* field = record.data() + offset + static_cast<std::size_t>(month) * kBudgetMoneyWidth;
        if (!readWrittenMoney(field, kBudgetMoneyWidth, amounts[static_cast<std::size_t>(month)]))
            return false;
    }
    return true;
}

void writeAmounts(std::string& record, std::size_t offset,
                  const std::array<std::int64_t, kBudgetMonths>& amounts) {
    for (int month = 0; month < kBudgetMonths; ++month)
        writeMoneyField(record.data() + offset + static_cast<std::size_t>(month) * kBudgetMoneyWidth,
                        kBudgetMoneyWidth, amounts[static_cast<std::size_t>(month)]);
}

bool validUpdated(std::string_view date) {
    bool blank = true;
    bool digits = true;
    for (char c : date) {
        blank = blank && c == ' ';
        digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
    }
    return blank || digits;
}

std::string recordName(int record) {
    return "RECORD " + std::to_string(record + 1) + " (" + formatIndexCode(recordCode(record)) +
           ")";
}

}  // namespace

std::string budgetFileName(int year) {
    // Adding 100 before the second remainder keeps a negative year within 0-99 (-1 gives 99), so
    // both characters are digits.
    const int yy = ((year % 100) + 100) % 100;
    return std::string("BUDGET") + static_cast<char>('0' + yy / 10) +
           static_cast<char>('0' + yy % 10) + ".DAT";
}

bool isBudgetFileName(std::string_view name) {
    // Twelve characters are 6 + 2 + 4, so prefix, digits and ending cannot overlap, and positions
    // 6 and 7 exist when they are read below.
    if (name.size() != 12) return false;
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.starts_with("BUDGET") && upper.ends_with(".DAT") &&
           std::isdigit(static_cast<unsigned char>(upper[6])) != 0 &&
           std::isdigit(static_cast<unsigned char>(upper[7])) != 0;
}

BudgetYear newBudgetYear(int year) {
    BudgetYear budget;
    budget.year = year;
    for (int sequence = 1; sequence <= kCategoryCount; ++sequence)
        budget.lines[static_cast<std::size_t>(sequence - 1)].income =
            categoryCodeOfSequence(sequence) / 100 == kIncomeGroup;
    budget.updated = "      ";
    return budget;
}

std::int64_t budgetAmountMax() {
    return moneyFieldMax(kBudgetMoneyWidth);
}

bool budgetAmountsFit(const BudgetYear& budget) {
    auto fit = [](const std::array<std::int64_t, kBudgetMonths>& amounts) {
        for (std::int64_t cents : amounts)
            if (!moneyFits(cents, kBudgetMoneyWidth)) return false;
        return true;
    };
    for (const BudgetLine& line : budget.lines)
        if (!fit(line.budget) || !fit(line.actual)) return false;
    return fit(budget.notCategorisedIncome) && fit(budget.notCategorisedExpenses);
}

std::string budgetFileText(const BudgetYear& budget) {
    std::string text;
    text.reserve(kBudgetFileLength);
    const std::array<std::int64_t, kBudgetMonths> none{};
    // A date of another length is brought to 6 characters here; otherwise the replace below would
    // change the record's length and shift its line end.
    std::string updated = budget.updated;
    updated.resize(6, ' ');
    for (int record = 0; record < kBudgetRecordCount; ++record) {
        std::string line(kBudgetRecordLength, ' ');
        line.replace(0, 4, formatIndexCode(recordCode(record)));
        const bool categorised = record < kCategoryCount;
        const bool income = categorised ? budget.lines[static_cast<std::size_t>(record)].income
                                        : record == kCategoryCount;
        line[kKindOffset] = income ? 'I' : 'E';
        if (categorised) {
            const BudgetLine& category = budget.lines[static_cast<std::size_t>(record)];
            writeAmounts(line, kBudgetOffset, category.budget);
            writeAmounts(line, kActualOffset, category.actual);
        } else {
            // These records have no budget, yet the 12 fields are written as zero amounts, because
            // the reader refuses a field of blanks.
            writeAmounts(line, kBudgetOffset, none);
            writeAmounts(line, kActualOffset,
                         income ? budget.notCategorisedIncome : budget.notCategorisedExpenses);
        }
        line.replace(kUpdatedOffset, 6, updated);
        line[kLineEndOffset] = '\r';
        line[kLineEndOffset + 1] = '\n';
        text += line;
    }
    return text;
}

BudgetRead readBudgetFile(std::string_view text, int year) {
    BudgetRead read;
    // Once the exact size is known, each substr below yields a full record and the fixed offsets
    // stay inside it.
    if (text.size() != kBudgetFileLength) {
        read.problem = "IS " + std::to_string(text.size()) + " BYTES, NOT " +
                       std::to_string(kBudgetFileLength);
        return read;
    }
    BudgetYear budget = newBudgetYear(year);
    for (int record = 0; record < kBudgetRecordCount; ++record) {
        const std::string_view line =
            text.substr(static_cast<std::size_t>(record) * kBudgetRecordLength, kBudgetRecordLength);
        auto refuse = [&](const std::string& what) {
            read.problem = recordName(record) + ": " + what;
            return read;
        };
        if (line.substr(0, 4) != formatIndexCode(recordCode(record)))
            return refuse("THE CODE IS NOT IN ITS PLACE");
        const char kind = line[kKindOffset];
        const bool categorised = record < kCategoryCount;
        if (kind != 'I' && kind != 'E') return refuse("THE KIND IS NEITHER I NOR E");
        // Record 140 must be "I" and record 141 "E"; a category may have either, since its kind
        // can differ from the default.
        if (!categorised && (kind == 'I') != (record == kCategoryCount))
            return refuse("THE KIND IS NOT ITS SIDE");
        if (line.substr(kLineEndOffset) != "\r\n") return refuse("THE LINE DOES NOT END");
        if (!validUpdated(line.substr(kUpdatedOffset, 6))) return refuse("THE DATE DOES NOT READ");
        std::array<std::int64_t, kBudgetMonths> budgetAmounts{};
        std::array<std::int64_t, kBudgetMonths> actualAmounts{};
        if (!readAmounts(line, kBudgetOffset, budgetAmounts))
            return refuse("A BUDGET AMOUNT DOES NOT READ");
        if (!readAmounts(line, kActualOffset, actualAmounts))
            return refuse("AN ACTUAL AMOUNT DOES NOT READ");
        // The kind read replaces the default of newBudgetYear, so a category switched by the user
        // stays switched. In the last two records the budget amounts must read but are then
        // dropped.
        if (categorised) {
            BudgetLine& category = budget.lines[static_cast<std::size_t>(record)];
            category.income = kind == 'I';
            category.budget = budgetAmounts;
            category.actual = actualAmounts;
        } else {
            (kind == 'I' ? budget.notCategorisedIncome : budget.notCategorisedExpenses) =
                actualAmounts;
        }
        if (record == 0) budget.updated = std::string(line.substr(kUpdatedOffset, 6));
    }
    read.budget = std::move(budget);
    return read;
}

}  // namespace homefin
