/*
 * Turns the limits typed into two forms into criteria, then picks out the record numbers that
 * satisfy them. assetCriteria pairs the lower and upper text of each entry once, so that matches
 * does no parsing of limits per record. findRecords reads the whole number range into one string
 * and hands matches a view of each record in turn. The resulting numbers, in ascending order, are
 * what storeLastSearch expects to be given.
 */
#include "programs/holdrec/asset_search.h"

#include "common/disk/disk_retry.h"
#include "common/register/asset_files.h"
#include "common/register/last_search_writer.h"
#include "common/register/record_source.h"
#include "formats/asset_record.h"

namespace homefin::holdrec {
namespace {

// Entries are numbered from 1 and the array from 0, so entry must be at least 1; 0 would turn into
// a huge index.
const std::string& at(const AssetValues& values, int entry) {
    return values[static_cast<std::size_t>(entry - 1)];
}

// A field of a whole record, where it stands.
std::string_view field(std::string_view record, int field) {
    const FieldSpan span = kAssetFields[static_cast<std::size_t>(field)];
    return record.substr(span.offset, span.length);
}

}  // namespace

AssetCriteria assetCriteria(const AssetValues& lower, const AssetValues& upper, int recordCount) {
    AssetCriteria criteria;
    // The record count bounds the range: 9000 to 9999 typed against 12 records gives 12 to 12.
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

// The call on the fitted copy relies on fitAssetRecord giving back a full-length record; a shorter
// one would recurse again. The copy lives until that call returns, so the view into it stays
// valid.
bool matches(const AssetCriteria& c, std::string_view record) {
    // The fields are read where they stand; a record cut short is tested with blanks for what
    // it lacks.
    if (record.size() < kAssetRecordLength) return matches(c, fitAssetRecord(record));
    if (isDeletedAsset(record)) return false;
    // An inactive limit is skipped without reading its field, so a record with a blank date still
    // passes when no date was typed.
    if (c.description.active && !c.description.admits(field(record, kAssetDescriptionField)))
        return false;
    if (c.cost.active && !c.cost.admits(assetMoney(record, kAssetCostField))) return false;
    if (c.purchased.active && !c.purchased.admits(field(record, kAssetPurchaseDateField)))
        return false;
    if (c.index.active && !c.index.admits(field(record, kAssetIndexField))) return false;
    if (c.modified.active && !c.modified.admits(field(record, kAssetModifiedDateField)))
        return false;
    if (c.value.active && !c.value.admits(assetMoney(record, kAssetValueField))) return false;
    return true;
}

std::vector<int> findRecords(ProgramContext& context, int channel, const AssetCriteria& criteria) {
    const int first = criteria.range.first, last = criteria.range.last;
    std::vector<int> found;
    // An empty range ends here, before the disk is touched, so it cannot raise the disk prompt.
    if (first < 1 || last < first) return found;
    std::string bytes;
    while (!readAssetBytes(context, channel, first, last, bytes))
        diskRetryWait(context, DataDiskKind::AssetLiability);
    const std::string_view file(bytes);
    for (int number = first; number <= last; ++number) {
        // Offsets count from the first record read, not from the start of the file: with first 3,
        // record 5 is at 2 * 90 = 180. A partial last record comes out of substr short, and
        // matches fills it up.
        const std::size_t offset = static_cast<std::size_t>(number - first) * kAssetRecordLength;
        // Past the end of the file a record reads as blanks.
        if (matches(criteria, offset < file.size() ? file.substr(offset, kAssetRecordLength)
                                                   : std::string_view()))
            found.push_back(number);
    }
    return found;
}

int storeLastSearch(ProgramContext& context, int channel, const std::vector<int>& found) {
    LastSearchWriter writer(context, channel, kAssetLastSearch);
    for (int number : found) writer.add(number);
    return writer.finish();
}

}  // namespace homefin::holdrec
