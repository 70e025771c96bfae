#pragma once
// The reads that fill a balance sheet: the account table, the asset/liability records of the
// data disk (none when it has no asset/liability files) and the register's balance chain.

#include "common/context/program_context.h"
#include "common/statements/balance_sheet.h"
#include "formats/counters.h"

namespace homefin::statements {

// The sheet of the data disk whose register `counters` describe, read on the two channels. A
// disk error shows the data-disk prompt and the read is tried again.
BalanceSheet collectBalanceSheet(ProgramContext& context, int registerChannel, int fileChannel,
                                 const RecordCounters& counters);

}  // namespace homefin::statements
