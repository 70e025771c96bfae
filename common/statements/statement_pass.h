#pragma once
// The pass over TRANSACT.DAT that fills an income statement.

#include "common/context/program_context.h"
#include "common/register/account_table.h"
#include "common/register/record_source.h"
#include "common/statements/income_statement.h"

namespace homefin::statements {

// The records of the source read on `channel` and counted into a statement of the period. A
// disk error shows the data-disk prompt, and the pass starts again from the first record with
// an empty statement, so that nothing is counted twice or taken from another disk.
IncomeStatement collectStatement(ProgramContext& context, int channel, const RecordSource& source,
                                 const AccountTable& accounts, const StatementPeriod& period);

// The same pass that also keeps the months of each category (see CategoryMonths); a restart
// after a disk error empties both.
struct MonthlyStatement {
    IncomeStatement statement;
    CategoryMonths months;
};
void collectMonthlyStatement(ProgramContext& context, int channel, const RecordSource& source,
                             const AccountTable& accounts, const StatementPeriod& period,
                             MonthlyStatement& result);

}  // namespace homefin::statements
