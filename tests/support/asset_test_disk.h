#pragma once
// Test support for the asset/liability programs: records, and a data disk holding them with
// their counter, laid on the temporary drives of a test. Only tests include this header.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/asset_record.h"
#include "formats/counters.h"
#include "tests/support/register_test_disk.h"

namespace homefin::testing {

// A record with its number, description, index ("    " for none), cost and value in cents.
inline std::string assetRecord(int number, const std::string& description, const std::string& index,
                               std::int64_t cost = 0, std::int64_t value = 0,
                               const std::string& purchased = "      ") {
    std::string record = newAssetRecord(number, "070126");
    setAssetField(record, kAssetDescriptionField, description);
    setAssetField(record, kAssetIndexField, index);
    setAssetMoney(record, kAssetCostField, cost);
    setAssetMoney(record, kAssetValueField, value);
    setAssetField(record, kAssetPurchaseDateField, purchased);
    return record;
}

inline std::string joinAssetRecords(const std::vector<std::string>& records) {
    std::string file;
    for (const std::string& record : records) file += fitAssetRecord(record);
    return file;
}

inline std::string assetRecordAt(const std::string& file, int number) {
    return recordAt(file, number, kAssetRecordLength);
}

// ASSTLIAB.DAT with the records, ARECORD.CNT counting them (and `lastSearch`), the shipped
// holdrec.dat on the program disk, and 160 blank note lines in ALGENRL.INF.
template <typename Disks>
void layAssetDisk(Disks& drives, const std::vector<std::string>& records, int lastSearch = 0,
                  int spare = 0) {
    drives.write('A', "holdrec.dat", shippedFile("holdrec.dat"));
    drives.write('B', "ASSTLIAB.DAT", joinAssetRecords(records));
    drives.write('B', "ARECORD.CNT",
                 counterFile(static_cast<int>(records.size()), spare, lastSearch));
    drives.write('B', "ALGENRL.INF", std::string(kNoteRecords * kNoteLength, ' '));
}

// ALSSEARC.DAT holding the record numbers.
inline std::string searchFile(const std::vector<int>& numbers) {
    std::string file;
    for (int number : numbers) file += encodeSearchEntry(number);
    return file;
}

}  // namespace homefin::testing
