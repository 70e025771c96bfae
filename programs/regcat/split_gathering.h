#pragma once
// Gathering the splits of a record source from TRANSACT.DAT into their categories.

#include "common/context/program_context.h"
#include "common/register/record_source.h"
#include "programs/regcat/category_collection.h"

namespace homefin::regcat {

// One pass over the source: `collection` starts empty and holds every split of the records
// read. False after a trapped disk error (the collection is then incomplete).
bool gatherSplits(ProgramContext& context, int channel, const RecordSource& source,
                  CategoryCollection& collection);

// The passes until one gets through: after a disk error the data-disk prompt, then the pass
// again from the first record, so that no split is counted twice.
CategoryCollection gatherSplitsWithRetry(ProgramContext& context, int channel,
                                         const RecordSource& source);

}  // namespace homefin::regcat
