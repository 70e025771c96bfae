/*
 * Converts counter and search records between their bytes and integers, and decides how far a
 * stored count may be used. All reading and writing of numbers goes through one pair of 16-bit
 * helpers: the reader accepts short input, while the writer needs both bytes to exist already.
 * Counts are then held between 0 and the records present.
 */
#include "formats/counters.h"

#include <algorithm>

namespace homefin {
namespace {

int readInt16(std::string_view record, std::size_t offset) {
    auto byte = [&](std::size_t i) -> unsigned {
        return i < record.size() ? static_cast<unsigned char>(record[i]) : 0u;
    };
    unsigned raw = byte(offset) | (byte(offset + 1) << 8);
    // Restores the sign: 0xFFFF is 65535 - 65536 = -1.
    return raw >= 0x8000 ? static_cast<int>(raw) - 0x10000 : static_cast<int>(raw);
}

void writeInt16(std::string& record, std::size_t offset, int value) {
    unsigned raw = static_cast<unsigned>(std::clamp(value, -32768, 32767)) & 0xFFFFu;
    record[offset] = static_cast<char>(raw & 0xFF);
    record[offset + 1] = static_cast<char>(raw >> 8);
}

std::size_t offsetOf(CounterField field) {
    switch (field) {
        case CounterField::RecordCount:
            return 0;
        case CounterField::Spare:
            return 2;
        case CounterField::LastSearchCount:
            return 4;
    }
    return 0;
}

}  // namespace

RecordCounters decodeCounters(std::string_view record) {
    return {readInt16(record, 0), readInt16(record, 2), readInt16(record, 4),
            record.size() >= kCounterRecordLength};
}

std::string encodeCounters(const RecordCounters& counters) {
    std::string record(kCounterRecordLength, '\0');
    writeInt16(record, 0, counters.records);
    writeInt16(record, 2, counters.spare);
    writeInt16(record, 4, counters.lastSearch);
    return record;
}

bool setCounterField(std::string& record, CounterField field, int value) {
    // Refusal comes before the resize, so even a short record stays as it was.
    if (value < 0 || value > kMaxRecordNumber) return false;
    // Grows a short record with zeros; a longer one keeps its extra bytes.
    if (record.size() < kCounterRecordLength) record.resize(kCounterRecordLength, '\0');
    writeInt16(record, offsetOf(field), value);
    return true;
}

int usableCount(int storedCount, std::int64_t recordsAvailable) {
    std::int64_t limit = std::clamp<std::int64_t>(recordsAvailable, 0, kMaxRecordNumber);
    return static_cast<int>(std::clamp<std::int64_t>(storedCount, 0, limit));
}

int checkedRecordCount(const RecordCounters& stored, std::int64_t wholeRecords, bool& rebuilt) {
    // With no whole records there is nothing to recover, so a lost count is then plainly 0.
    rebuilt = (!stored.whole || stored.records < 0) && wholeRecords > 0;
    // The largest number as stored count makes the file's own count decide, up to 32767.
    if (rebuilt) return usableCount(kMaxRecordNumber, wholeRecords);
    return usableCount(stored.records, wholeRecords);
}

int roomToAppend(int recordCount) {
    return kMaxRecordNumber - std::clamp(recordCount, 0, kMaxRecordNumber);
}

int decodeSearchEntry(std::string_view record) {
    return readInt16(record, 0);
}

std::string encodeSearchEntry(int recordNumber) {
    std::string record(kSearchEntryLength, '\0');
    writeInt16(record, 0, std::clamp(recordNumber, 0, kMaxRecordNumber));
    return record;
}

}  // namespace homefin
