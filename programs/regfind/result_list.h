#pragma once
// The matches of the last search in the six-line list with the full form of the highlighted
// one below it; Enter or F1 corrects a match in REGADD's form. Corrected records go back to
// TRANSACT.DAT at their own record numbers in batches of five, each batch followed by the
// balances of the accounts it changed.

#include "common/register/record_source.h"
#include "programs/regfind/regfind_session.h"

namespace homefin::regfind {

// Browses `source` (at least one record) until Esc; everything changed is written by then.
void browseResults(Session& session, const RecordSource& source);

}  // namespace homefin::regfind
