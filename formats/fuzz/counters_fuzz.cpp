// Counter records and last-search entries as a damaged disk may hold them: counts are made safe
// for the caller and a writer changes only its own field.

#include <cstdint>
#include <string>

#include "formats/counters.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw = fuzz::asText(data, size);
    RecordCounters counters = decodeCounters(raw);
    // The seventh byte picks the space on offer in steps of 100: a byte of 3 gives 300, 255 gives
    // 25500, and an input of six bytes or fewer gives 0. The unsigned cast keeps bytes from 0x80
    // up from turning negative.
    std::int64_t available = size > 6 ? static_cast<unsigned char>(raw[6]) * 100 : 0;
    for (int count : {counters.records, counters.spare, counters.lastSearch}) {
        int usable = usableCount(count, available);
        fuzz::require(usable >= 0 && usable <= available && usable <= kMaxRecordNumber);
    }
    std::string record(raw.substr(0, kCounterRecordLength));
    std::string before = record;
    // Short input is padded with NULs, so the first four characters exist on both sides of the
    // comparison below.
    before.resize(kCounterRecordLength, '\0');
    if (setCounterField(record, CounterField::LastSearchCount, counters.records)) {
        fuzz::require(record.substr(0, 4) == before.substr(0, 4));
        fuzz::require(decodeCounters(record).lastSearch == counters.records);
    }
    // Only an input holding a whole record can be compared byte for byte with the encoded one.
    if (size >= kCounterRecordLength)
        fuzz::require(encodeCounters(counters) == raw.substr(0, kCounterRecordLength));
    for (std::size_t offset = 0; offset < size; offset += kSearchEntryLength) {
        int entry = decodeSearchEntry(raw.substr(offset, kSearchEntryLength));
        if (validRecordNumber(entry, counters.records))
            fuzz::require(decodeSearchEntry(encodeSearchEntry(entry)) == entry);
    }
    (void)roomToAppend(counters.records);
    return 0;
}
