/*
 * Sorts positions instead of records: the keys are worked out once, then filtered and compared by
 * position, so no record text is copied.
 */
#include "programs/holdhub/reorganize_order.h"

#include <algorithm>
#include <numeric>

#include "formats/asset_record.h"

namespace homefin::holdhub {

int reorganizeSortKey(std::string_view record) {
    // An index number equal to kDeletedSortKey would be taken for a deleted record, so index
    // numbers must stay clear of it.
    return isDeletedAsset(record) ? kDeletedSortKey : assetIndex(record);
}

std::vector<int> reorganizedOrder(std::span<const std::string> records, RecordOrder order) {
    std::vector<int> keys(records.size());
    std::transform(records.begin(), records.end(), keys.begin(), reorganizeSortKey);
    std::vector<int> kept;
    kept.reserve(records.size());
    for (int position = 0; position < static_cast<int>(records.size()); ++position)
        if (keys[static_cast<std::size_t>(position)] != kDeletedSortKey) kept.push_back(position);
    if (order == RecordOrder::ByIndex)
        std::stable_sort(kept.begin(), kept.end(), [&](int a, int b) {
            return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
        });
    return kept;
}

}  // namespace homefin::holdhub
