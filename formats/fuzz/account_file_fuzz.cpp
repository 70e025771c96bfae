// GENERAL.INF as a damaged disk may hold it: the input is cut into 146-byte slots (the last one
// may be short); every slot's ID, balance and form fields are read and written back.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/account_file.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw = fuzz::asText(data, size);
    std::vector<std::string> slots;
    for (std::size_t offset = 0; offset < size && slots.size() < 15; offset += kAccountRecordLength)
        slots.emplace_back(raw.substr(offset, kAccountRecordLength));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int slot = static_cast<int>(i) + 1;
        const std::string& record = slots[i];
        int found = findAccountSlot(slots, accountId(record));
        fuzz::require(isEmptySlot(record) ? found == 0 : found >= 1 && found <= slot);
        std::string written = record;
        setAccountBalance(written, slot, accountBalance(record, slot), "01/01/25");
        fuzz::require(written.size() >= kAccountRecordLength);
        std::vector<std::string> fields = accountFormFields(record, slot);
        std::string rebuilt = accountRecordFromFields(fields, slot, record);
        fuzz::require(rebuilt == fitRecord(record, kAccountRecordLength));
        (void)creditLimit(record);
        (void)accountName(record);
    }
    return 0;
}
