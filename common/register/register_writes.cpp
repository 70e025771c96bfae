#include "common/register/register_writes.h"

#include "formats/transaction_record.h"

namespace homefin {

PendingWriteSetup registerPendingWrites(const RegisterWrites& writes) {
    PendingWriteSetup setup{
        kTransactionFile, writes.transactionChannel, static_cast<int>(kTransactionLength),
        writes.capacity,  writes.diskFull,           {}};
    // The records of the batch are durable now; only then does the count include them.
    if (const int* count = writes.recordCount)
        setup.afterBatch.push_back(
            [count, channel = writes.counterChannel](ProgramContext& context, int) {
                return writeRecordCount(context, channel, *count);
            });
    if (AccountTable* accounts = writes.accounts)
        setup.afterBatch.push_back(
            [accounts, channel = writes.accountChannel](ProgramContext& context, int) {
                return tryWriteChangedBalances(context, channel, *accounts);
            });
    return setup;
}

}  // namespace homefin
