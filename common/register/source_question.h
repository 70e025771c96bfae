#pragma once
// "ALL TRANSACTIONS OR LAST SEARCH?(A/L)", the question of the programs that work through all
// records or the last search, and the record source behind the answer. A last search that
// holds no record is refused with "NO TRANSACTIONS FOUND" and the question is asked again.

#include <optional>

#include "common/context/program_context.h"
#include "common/register/record_source.h"

namespace homefin {

inline const std::string kAllOrLastSearchQuestion = "ALL TRANSACTIONS OR LAST SEARCH?(A/L)";
inline const std::string kNoTransactionsFound = "NO TRANSACTIONS FOUND";

// Asks until "A", or "L" with a last search that holds records; nothing after Esc. `recordCount`
// is the trusted N, `storedCount` field 3 of TRECORD.CNT; the last search is read on `channel`.
std::optional<RecordSource> askRecordSource(ProgramContext& context, int channel, int recordCount,
                                            int storedCount);

}  // namespace homefin
