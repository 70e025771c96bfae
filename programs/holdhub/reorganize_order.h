#pragma once
// The new order of the asset/liability records when the file is reorganised: the deleted
// records drop out, the others keep their order or are sorted by index number. The sort is
// stable (equal index numbers keep their file order) and costs no more than n log n
// comparisons.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace homefin::holdhub {

enum class RecordOrder { Kept, ByIndex };

// 10000 for a deleted record, otherwise the index number (blank reads as 0).
constexpr int kDeletedSortKey = 10000;
int reorganizeSortKey(std::string_view record);

// The positions (0-based) of the records to keep, in their new order.
std::vector<int> reorganizedOrder(std::span<const std::string> records, RecordOrder order);

}  // namespace homefin::holdhub
