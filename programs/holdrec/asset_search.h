#pragma once
// The search of the asset/liability records: the limits typed into the lower and upper forms,
// and the test of a record against them. Record numbers and amounts are compared as numbers,
// dates in time order (two-digit years by the suite's window), the index as text, the
// description as the transaction search compares payees. Deleted records never match.

#include <string_view>
#include <vector>

#include "common/context/program_context.h"

#include "common/register/range_criteria.h"
#include "programs/holdrec/asset_form_rules.h"

namespace homefin::holdrec {

struct AssetCriteria {
    RecordRange range;
    DescriptionLimits description;
    MoneyLimits cost;
    DateLimits purchased;
    TextLimits index;
    DateLimits modified;
    MoneyLimits value;
};

AssetCriteria assetCriteria(const AssetValues& lower, const AssetValues& upper, int recordCount);
bool matches(const AssetCriteria& criteria, std::string_view record);

// The records of ASSTLIAB.DAT in the criteria's range that match, in record order (read on
// `channel` in one go; the data-disk prompt and a new read after a failure).
std::vector<int> findRecords(ProgramContext& context, int channel, const AssetCriteria& criteria);
// The record numbers written as the last search (ALSSEARC.DAT in batches of 50, then field 3
// of ARECORD.CNT); nothing is written for none. Returns the count.
int storeLastSearch(ProgramContext& context, int channel, const std::vector<int>& found);

}  // namespace homefin::holdrec
