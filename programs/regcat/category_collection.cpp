/*
 * Sorts the coded splits of each record into lists by category and stores the record itself once.
 * A list entry refers to the record by its position among the kept ones, not by its record number,
 * so the lists, keptRecords and keptNumbers must grow and be cleared together.
 */
#include "programs/regcat/category_collection.h"

#include "formats/transaction_record.h"

namespace homefin::regcat {

std::string_view CategoryCollection::keptRecord(std::uint32_t kept) const {
    return std::string_view(keptRecords).substr(kept * kTransactionLength, kTransactionLength);
}

void CategoryCollection::clear() {
    for (auto& list : lists) list.clear();
    keptRecords.clear();
    keptNumbers.clear();
    lastRecordNumber = 0;
}

void collectRecord(CategoryCollection& collection, int recordNumber, std::string_view record) {
    if (recordNumber == collection.lastRecordNumber) return;
    collection.lastRecordNumber = recordNumber;
    if (balanceForwardRecord(record)) return;
    // The position this record will take if it is kept; it is appended only after the loop.
    const auto kept = static_cast<std::uint32_t>(collection.keptNumbers.size());
    bool keep = false;
    for (int split = 0; split < kSplitCount; ++split) {
        const int sequence = splitCategory(record, split);
        if (sequence == 0) continue;
        collection.lists[sequence - 1].push_back({kept, static_cast<std::uint8_t>(split)});
        keep = true;
    }
    if (!keep) return;
    collection.keptNumbers.push_back(recordNumber);
    // Every kept record must fill exactly kTransactionLength bytes, or keptRecord would cut at the
    // wrong offsets.
    if (record.size() == kTransactionLength)
        collection.keptRecords.append(record);
    else
        collection.keptRecords += fitTransaction(record);
}

}  // namespace homefin::regcat
