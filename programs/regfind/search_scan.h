#pragma once
// The scan of a search: every record of the range, in ascending record order, tested against
// the prepared limits; the matches become the new last search.

#include <functional>

#include "common/context/program_context.h"
#include "programs/regfind/search_criteria.h"

namespace homefin::regfind {

// Reads the range of TRANSACT.DAT on `transactionChannel` (closed again) and gives each record
// number that matches to `onMatch`, in ascending order.
void scanRange(ProgramContext& context, const PreparedSearch& search, int transactionChannel,
               const std::function<void(int recordNumber)>& onMatch);

// The scan with its matches written as the last search through `searchChannel` (LSTSEARC.DAT,
// and TRECORD.CNT field 3 only when something matched). Returns the number of matches.
int scanRegister(ProgramContext& context, const PreparedSearch& search, int transactionChannel,
                 int searchChannel);

}  // namespace homefin::regfind
