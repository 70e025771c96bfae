/*
 * Fills one collection from a record source, leaving the order of reading and the restart to
 * readSourcePass and its two callbacks.
 */
#include "programs/regcat/split_gathering.h"

#include "common/register/register_reader.h"
#include "formats/transaction_record.h"

namespace homefin::regcat {

CategoryCollection gatherSplits(ProgramContext& context, int channel, const RecordSource& source) {
    CategoryCollection collection;
    // Sized for every record being kept whole; if fewer are kept, the room is merely spare.
    collection.keptRecords.reserve(static_cast<std::size_t>(source.size()) * kTransactionLength);
    RegisterReader reader(context, channel);
    reader.open();
    readSourcePass(
        reader, source, [&] { collection.clear(); },
        [&](int number, std::string_view record) { collectRecord(collection, number, record); });
    return collection;
}

}  // namespace homefin::regcat
