/*
 * Turns a collection into the lines of the printed report. The body is produced line by line
 * through a callback that can stop it, and knows nothing of pages; the page setter adds headers
 * and footers around those lines. That split lets a printer run and the in-memory report share the
 * same body. Amounts stay whole cents until a line is formatted, so the totals carry no rounding.
 */
#include "programs/regcat/category_report.h"

#include <cstdint>

#include "formats/money_text.h"
#include "formats/transaction_record.h"

namespace homefin::regcat {
namespace {

// Nine characters just hold 99,999.99 or -9,999.99.
constexpr std::size_t kSplitWidth = 9;
constexpr std::size_t kTotalWidth = 14;
constexpr std::size_t kGroupTitleWidth = 20;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string totalLine(std::int64_t cents) {
    // 63 blanks and 14 characters end the figure at column 77, right of the detail amounts, which
    // end at column 64.
    return blanks(63) + formatGroupedMoney(cents, kTotalWidth);
}

// The group title as the total line shows it: 20 characters, so that the rule stands over the
// total column whatever the title's length.
std::string groupTitle(const std::string& title) {
    std::string shown = title.substr(0, kGroupTitleWidth);
    shown.resize(kGroupTitleWidth, ' ');
    return shown;
}

}  // namespace

std::vector<std::string> titlePageLines() {
    std::vector<std::string> lines(29, "");
    lines.push_back(blanks(24) + "TRANSACTION SUMMARY REPORT");
    lines.push_back(blanks(31) + "By Category");
    lines.resize(kPrintedPageLines, "");
    return lines;
}

std::string detailLine(std::string_view record, int split) {
    // The date is six characters cut in pairs: 070426 prints as 07/04/26, and a blank date leaves
    // just the slashes. The field must come back with its full width, blanks included, since
    // substr throws when its start lies past the end.
    const std::string date = transactionField(record, kDateField);
    return transactionField(record, kAccountIdField) + "  " +
           transactionField(record, kReferenceField) + "  " + date.substr(0, 2) + "/" +
           date.substr(2, 2) + "/" + date.substr(4, 2) + "   " +
           transactionField(record, kPayeeField) + "   " +
           formatGroupedMoney(transactionMoney(record, splitAmountField(split)), kSplitWidth);
}

bool reportBody(const CategoryCollection& collection, const CategoryNames& names,
                const std::function<bool(const std::string&)>& emit) {
    for (int group = 1; group <= kCategoryPageCount; ++group) {
        std::int64_t groupTotal = 0;
        // A flag and not a test of the total, because splits of 5.00 and -5.00 add up to zero and
        // still need their group lines.
        bool printed = false;
        for (int item = 1; item <= kCategoriesPerPage; ++item) {
            // Sequences run on across the groups: group 2, item 3 is 13, and group 14, item 10 is
            // 140.
            const int sequence = (group - 1) * kCategoriesPerPage + item;
            const auto& list = collection.list(sequence);
            if (list.empty()) continue;
            printed = true;
            const std::string heading = formatIndexCode(categoryCode(group, item)) + "  " +
                                        names.names[group - 1][item - 1];
            // The || chain stops at the first refused line, so nothing more is emitted after a
            // false.
            if (!emit("") || !emit(heading) || !emit("")) return false;
            std::int64_t categoryTotal = 0;
            for (const CategorySplit& entry : list) {
                const std::string_view record = collection.keptRecord(entry.kept);
                categoryTotal += transactionMoney(record, splitAmountField(entry.split));
                if (!emit(detailLine(record, entry.split))) return false;
            }
            if (!emit(blanks(54) + std::string(10, '-')) || !emit(totalLine(categoryTotal)))
                return false;
            groupTotal += categoryTotal;
        }
        if (!printed) continue;
        // 6 + 20 + 41 characters stand before the ten dashes, which therefore end at column 77
        // like the total below.
        if (!emit("Total " + groupTitle(names.titles[group - 1]) + blanks(41) +
                  std::string(10, '-')) ||
            !emit(totalLine(groupTotal)))
            return false;
    }
    return true;
}

PrintedPages reportPages() {
    return PrintedPages(
        {blanks(25) + "TRANSACTION SUMMARY REPORT", "",
         "ID  REF #    DATE             DESCRIPTION                AMOUNT       TOTAL",
         "--  -----  --------   ------------------------------  ----------   ----------", ""});
}

std::vector<std::string> reportLines(const CategoryCollection& collection,
                                     const CategoryNames& names) {
    std::vector<std::string> lines = titlePageLines();
    PrintedPages pages = reportPages();
    auto set = [&](const std::string& line) {
        for (std::string& paged : pages.set(line)) lines.push_back(std::move(paged));
        return true;
    };
    // The result can be ignored because set returns true for every line.
    reportBody(collection, names, set);
    // The last page is usually only partly filled; this adds its remaining lines and its footer.
    for (std::string& paged : pages.finishPage()) lines.push_back(std::move(paged));
    return lines;
}

}  // namespace homefin::regcat
