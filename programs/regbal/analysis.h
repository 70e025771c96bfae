#pragma once
// "Analyze Transactions": the counts and totals of every account over the whole register or
// the last search, in a table of the checking accounts and one of the charge accounts, with a
// detail box per account. It changes no file.

#include "common/context/program_context.h"
#include "common/register/account_table.h"
#include "programs/regbal/analysis_totals.h"
#include "programs/regbal/regbal_session.h"

namespace homefin::regbal {

// The counts and totals of the accounts over the records of the source.
AnalysisTotals analyzeRecords(Session& session, const AccountTable& accounts,
                              const RecordSource& source);

void analyzeTransactions(Session& session);

}  // namespace homefin::regbal
