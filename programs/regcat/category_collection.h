#pragma once
// The splits of the chosen transactions gathered by category, as the category report prints
// them: for each of the 140 categories (codes 0101 to 1410) the splits coded for it, in the
// order the records were read and, within a record, from split (a) to (f). A split counts only
// when its code names a category; the records of the splits are kept for the detail lines.
// Balance-forward records are left out. There is no limit on the number of splits: a full
// register of 32767 records with six splits each is gathered whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/index_codes.h"
#include "formats/split_categories.h"

namespace homefin::regcat {

// One split in a category list: the kept record it belongs to and which split (0-5) it is.
struct CategorySplit {
    std::uint32_t kept = 0;
    std::uint8_t split = 0;
};

struct CategoryCollection {
    // By category sequence - 1 (0101 at 0, 1410 at 139).
    std::array<std::vector<CategorySplit>, kCategoryCount> lists;
    // The records with at least one split in a category, 128 bytes each, and their numbers.
    std::string keptRecords;
    std::vector<int> keptNumbers;
    // The record number read last: the same number read again straight after is not counted
    // twice (a last search that names a record twice in a row).
    int lastRecordNumber = 0;

    std::string_view keptRecord(std::uint32_t kept) const;
    const std::vector<CategorySplit>& list(int sequence) const { return lists[sequence - 1]; }
    bool empty() const { return keptNumbers.empty(); }
    void clear();
};

// Adds the splits of record `recordNumber` to their categories.
void collectRecord(CategoryCollection& collection, int recordNumber, std::string_view record);

}  // namespace homefin::regcat
