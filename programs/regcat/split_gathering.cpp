#include "programs/regcat/split_gathering.h"

#include "common/disk/disk_retry.h"
#include "formats/transaction_record.h"
#include "programs/regcat/register_blocks.h"

namespace homefin::regcat {

bool gatherSplits(ProgramContext& context, int channel, const RecordSource& source,
                  CategoryCollection& collection) {
    collection.clear();
    RegisterBlocks blocks(context, channel);
    if (!blocks.open()) return false;
    collection.keptRecords.reserve(static_cast<std::size_t>(source.size()) * kTransactionLength);
    bool ok = true;
    std::string_view record;
    for (int position = 1; ok && position <= source.size(); ++position) {
        const int recordNumber = source.recordNumber(position);
        ok = blocks.read(recordNumber, record);
        if (ok) collectRecord(collection, recordNumber, record);
    }
    const bool closed = blocks.close();
    return ok && closed;
}

CategoryCollection gatherSplitsWithRetry(ProgramContext& context, int channel,
                                         const RecordSource& source) {
    CategoryCollection collection;
    while (!gatherSplits(context, channel, source, collection)) diskRetryWait(context);
    return collection;
}

}  // namespace homefin::regcat
