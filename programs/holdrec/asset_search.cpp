#include "programs/holdrec/asset_search.h"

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

}  // namespace homefin::holdrec
