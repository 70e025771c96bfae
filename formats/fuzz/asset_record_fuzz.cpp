// ASSTLIAB.DAT records and ALGENRL.INF lines as a damaged disk may hold them.

#include <cstdint>
#include <string>

#include "formats/asset_record.h"
#include "formats/fuzz/fuzz_check.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"

using namespace homefin;

// Rebuilds a record field by field from what assetField reads, then puts the same raw bytes
// through the money, index, deletion, new-record and note helpers; the first check that fails
// traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw = fuzz::asText(data, size);
    std::string rebuilt;
    for (int field = 0; field < kAssetFieldCount; ++field) {
        std::string text = assetField(raw, field);
        fuzz::require(text.size() == kAssetFields[field].length);
        setAssetField(rebuilt, field, text);
    }
    fuzz::require(rebuilt.size() == kAssetRecordLength);
    // Only the first 86 characters are compared, so a difference after them does not stop the run.
    fuzz::require(rebuilt.substr(0, 86) == fitAssetRecord(raw).substr(0, 86));
    for (int field : {int{kAssetCostField}, int{kAssetValueField}}) {
        std::string copy(raw);
        setAssetMoney(copy, field, assetMoney(raw, field));
        // This checks the range after one write and read back, not equality with the value first
        // read from raw.
        fuzz::require(moneyFits(assetMoney(copy, field), kAssetMoneyWidth));
        fuzz::require(displayMoneyField(assetField(raw, field)).size() == 9);
    }
    int index = assetIndex(raw);
    fuzz::require(assetLiabilityLabel(index).size() == 11);
    (void)classifyIndex(index);
    std::string deleted = deletedAssetRecord(raw);
    fuzz::require(deleted.size() == kAssetRecordLength && isDeletedAsset(deleted));
    // substr from position 0 accepts an input shorter than six bytes and passes on what there is.
    fuzz::require(newAssetRecord(assetRecordNumber(raw), raw.substr(0, 6)).size() ==
                  kAssetRecordLength);
    fuzz::require(fitNote(raw).size() == kNoteLength);
    return 0;
}
