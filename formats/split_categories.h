#pragma once
// How the reports by category read a record: which category a split is coded with, and which
// records only carry a balance forward (they repeat money counted before and are left out).

#include <string_view>

#include "formats/index_codes.h"
#include "formats/transaction_record.h"

namespace homefin {

// The payee text with which a record carried forward to a second disk begins.
inline constexpr std::string_view kTransferredPayee = "* Transferred to a 2nd disk";

// A record that carries a balance forward: "T" in byte 128, or a payee beginning with
// "* Transferred to a 2nd disk".
bool balanceForwardRecord(std::string_view record);

// The category sequence 1-140 of split 0-5 of a record, or 0 when its code names no category.
// Four digits are read in place (this runs six times for every record of the register); any
// other code text is read as the index reader reads it.
int splitCategoryText(std::string_view record, int split);
inline int splitCategory(std::string_view record, int split) {
    const FieldSpan& index = kTransactionFields[splitIndexField(split)];
    if (record.size() < index.offset + 4) return splitCategoryText(record, split);
    const char* code = record.data() + index.offset;
    const unsigned d0 = static_cast<unsigned>(code[0] - '0');
    const unsigned d1 = static_cast<unsigned>(code[1] - '0');
    const unsigned d2 = static_cast<unsigned>(code[2] - '0');
    const unsigned d3 = static_cast<unsigned>(code[3] - '0');
    if (d0 > 9 || d1 > 9 || d2 > 9 || d3 > 9) return splitCategoryText(record, split);
    const unsigned page = d0 * 10 + d1;
    const unsigned item = d2 * 10 + d3;
    if (page - 1 >= static_cast<unsigned>(kCategoryPageCount) ||
        item - 1 >= static_cast<unsigned>(kCategoriesPerPage))
        return 0;
    return static_cast<int>((page - 1) * kCategoriesPerPage + item);
}

}  // namespace homefin
