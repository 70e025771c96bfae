#pragma once
// "Write Checks": a cheque on the continuous voucher form for a transaction of the register.
// The payer's name and address (PAYER.INF), all transactions or the last search, whether the
// cheque numbers are printed, then a list of the transactions from which F1 writes a cheque
// after the payee's name and address. A cheque that went out whole marks its transaction with
// "+" in byte 127, and that byte is all the function changes in the register.

#include "common/context/program_context.h"
#include "formats/counters.h"

namespace homefin::regprint {

// `recordCount` is the trusted number of records (above 0), `counters` TRECORD.CNT as read.
void writeChecks(ProgramContext& context, int recordCount, const RecordCounters& counters);

}  // namespace homefin::regprint
