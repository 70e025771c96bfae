#include "programs/holdrec/asset_search.h"

#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/register/last_search_writer.h"
#include "common/register/record_source.h"
#include "formats/asset_record.h"

namespace homefin::holdrec {
namespace {

const std::string& at(const AssetValues& values, int entry) {
    return values[static_cast<std::size_t>(entry - 1)];
}

}  // namespace

AssetCriteria assetCriteria(const AssetValues& lower, const AssetValues& upper, int recordCount) {
    AssetCriteria criteria;
    criteria.range = recordRange(at(lower, kNumberEntry), at(upper, kNumberEntry), recordCount);
    criteria.description =
        descriptionLimits(at(lower, kDescriptionEntry), at(upper, kDescriptionEntry));
    criteria.cost = moneyLimits(at(lower, kCostEntry), at(upper, kCostEntry));
    criteria.purchased = dateLimits(at(lower, kPurchaseDateEntry), at(upper, kPurchaseDateEntry));
    criteria.index = textLimits(at(lower, kIndexEntry), at(upper, kIndexEntry));
    criteria.modified = dateLimits(at(lower, kModifiedDateEntry), at(upper, kModifiedDateEntry));
    criteria.value = moneyLimits(at(lower, kValueEntry), at(upper, kValueEntry));
    return criteria;
}

bool matches(const AssetCriteria& c, std::string_view record) {
    if (isDeletedAsset(record)) return false;
    if (c.description.active && !c.description.admits(assetField(record, kAssetDescriptionField)))
        return false;
    if (c.cost.active && !c.cost.admits(assetMoney(record, kAssetCostField))) return false;
    if (c.purchased.active && !c.purchased.admits(assetField(record, kAssetPurchaseDateField)))
        return false;
    if (c.index.active && !c.index.admits(assetField(record, kAssetIndexField))) return false;
    if (c.modified.active && !c.modified.admits(assetField(record, kAssetModifiedDateField)))
        return false;
    if (c.value.active && !c.value.admits(assetMoney(record, kAssetValueField))) return false;
    return true;
}

std::vector<int> findRecords(ProgramContext& context, int channel, const AssetCriteria& criteria) {
    std::vector<std::string> records;
    while (!readAssetRecords(context, channel, criteria.range.first, criteria.range.last, records))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    std::vector<int> found;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (matches(criteria, records[i]))
            found.push_back(criteria.range.first + static_cast<int>(i));
    return found;
}

int storeLastSearch(ProgramContext& context, int channel, const std::vector<int>& found) {
    LastSearchWriter writer(context, channel, kAssetLastSearch);
    for (int number : found) writer.add(number);
    return writer.finish();
}

}  // namespace homefin::holdrec
