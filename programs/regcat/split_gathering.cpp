#include "programs/regcat/split_gathering.h"

#include "common/register/register_reader.h"
#include "formats/transaction_record.h"

namespace homefin::regcat {

CategoryCollection gatherSplits(ProgramContext& context, int channel, const RecordSource& source) {
    CategoryCollection collection;
    collection.keptRecords.reserve(static_cast<std::size_t>(source.size()) * kTransactionLength);
    RegisterReader reader(context, channel);
    reader.open();
    int retries = reader.retries();
    for (int position = 1; position <= source.size(); ++position) {
        const int recordNumber = source.recordNumber(position);
        const std::string_view record = reader.record(recordNumber);
        if (reader.retries() != retries) {
            retries = reader.retries();
            collection.clear();
            position = 0;
            continue;
        }
        collectRecord(collection, recordNumber, record);
    }
    return collection;
}

}  // namespace homefin::regcat
