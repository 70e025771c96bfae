// AUTOTR.DAT as a damaged disk may hold it: the input is cut into 128-byte slots; the slot scan
// and the use of a template take any bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/auto_transactions.h"
#include "formats/fuzz/fuzz_check.h"
#include "formats/transaction_record.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw = fuzz::asText(data, size);
    std::vector<std::string> slots;
    for (std::size_t offset = 0; offset < size && slots.size() < 30; offset += kTransactionLength)
        slots.push_back(templateFromSlot(raw.substr(offset, kTransactionLength)));
    int offered = offeredTemplateCount(slots);
    fuzz::require(offered >= 0 && offered <= kAutoTemplateSlots &&
                  offered <= static_cast<int>(slots.size()));
    for (int i = 0; i < offered; ++i) {
        fuzz::require(slots[i].size() == kTransactionLength);
        std::string record = transactionFromTemplate(slots[i], "010125");
        fuzz::require(record.size() == kTransactionLength);
        fuzz::require(!isBalanceForward(record));
    }
    return 0;
}
