#pragma once
// Gathering the splits of a record source from TRANSACT.DAT into their categories.

#include "common/context/program_context.h"
#include "common/register/record_source.h"
#include "programs/regcat/category_collection.h"

namespace homefin::regcat {

// Every split of the records of the source, read on `channel`. A disk error shows the
// data-disk prompt, and the pass then starts again from the first record with an empty
// collection, so that no split is counted twice and none is taken from another disk.
CategoryCollection gatherSplits(ProgramContext& context, int channel, const RecordSource& source);

}  // namespace homefin::regcat
