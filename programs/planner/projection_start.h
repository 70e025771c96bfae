#pragma once
// Where the projection starts: today's net worth as the balance sheet computes it, and the
// average monthly net income of the twelve whole months before the current one as the income
// statement computes it.

#include <cstdint>
#include <optional>
#include <string>

#include "common/context/program_context.h"
#include "common/statements/income_statement.h"

namespace homefin::planner {

struct StartingFigures {
    std::int64_t assets = 0;
    std::int64_t liabilities = 0;
    std::int64_t monthlyNetIncome = 0;  // the twelve months' net / 12, rounded to the cent
};

// The twelve whole months before the month of `today` (MM/DD/YY).
statements::StatementPeriod twelveMonthsBefore(const std::string& today);

// Read from the transaction data disk on the two channels; nothing when the user left the
// data-disk prompt with Esc.
std::optional<StartingFigures> readStartingFigures(ProgramContext& context, int registerChannel,
                                                   int fileChannel);

}  // namespace homefin::planner
