/*
 * Reads the transaction disk once for two results: a balance sheet for the assets and liabilities,
 * and an income statement over a past period for the monthly average. Opening the disk comes first
 * because it fills the counters that the later reads depend on, and the disk files are closed
 * after both are collected.
 */
#include "programs/planner/projection_start.h"

#include <cstdlib>

#include "common/disk/disk_access.h"
#include "common/register/account_table.h"
#include "common/register/record_source.h"
#include "common/register/register_files.h"
#include "common/statements/sheet_pass.h"
#include "common/statements/statement_pass.h"
#include "formats/dates.h"
#include "programs/planner/cent_rounding.h"

namespace homefin::planner {

statements::StatementPeriod twelveMonthsBefore(const std::string& today) {
    const int month = std::atoi(today.substr(0, 2).c_str());
    const int year = calendarYear(std::atoi(today.substr(6, 2).c_str()));
    // Months are counted from year 0 so that going back crosses a year end by plain subtraction.
    // For 03/15/25, read as 2025, current is 24302: 24290 gives 03/01/24 and 24301 gives 02/28/25.
    const int current = year * 12 + month - 1;
    auto shown = [](int months, int day) {
        const int m = months % 12 + 1;
        const int y = months / 12;
        // Day 0 asks for the month's last day, which depends on the year in February.
        if (day == 0) day = daysInMonth(m, y);
        auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
        return two(m) + "/" + two(day) + "/" + two(y % 100);
    };
    return statements::statementPeriod(shown(current - 12, 1), shown(current - 1, 0)).value();
}

std::optional<StartingFigures> readStartingFigures(ProgramContext& context, int registerChannel,
                                                   int fileChannel) {
    RecordCounters counters;
    if (!openTransactionDisk(context, fileChannel, counters, RegisterUse::Read))
        return std::nullopt;
    const statements::BalanceSheet sheet =
        statements::collectBalanceSheet(context, registerChannel, fileChannel, counters);
    RecordSource all;
    all.recordCount = registerRecordCount(context, registerChannel, counters);
    const AccountTable accounts = loadAccountTable(context, fileChannel);
    // The source covers the whole register; the period passed here is what limits the statement to
    // the twelve months.
    const statements::IncomeStatement statement = statements::collectStatement(
        context, registerChannel, all, accounts, twelveMonthsBefore(context.state.displayDate));
    disk::closeAll(context);
    return StartingFigures{sheet.totalAssets, sheet.totalLiabilities,
                           roundedQuotient(statement.net(), kMonthsPerYear)};
}

}  // namespace homefin::planner
