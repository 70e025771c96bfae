#pragma once
// TRECORD.CNT and ARECORD.CNT: one 6-byte record of three 16-bit signed little-endian
// integers (the number of records in the register, a field nobody uses but everybody
// carries, the size of the last search). LSTSEARC.DAT and ALSSEARC.DAT: 2-byte records, each
// a record number found by the last search.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace homefin {

constexpr std::size_t kCounterRecordLength = 6;
constexpr std::size_t kSearchEntryLength = 2;
// Record numbers are 16-bit signed integers.
constexpr int kMaxRecordNumber = 32767;

struct RecordCounters {
    int records = 0;     // field 1
    int spare = 0;       // field 2
    int lastSearch = 0;  // field 3
    bool whole = true;   // false: the file was missing or shorter than its record
};

enum class CounterField { RecordCount, Spare, LastSearchCount };

// A missing, empty or short record reads as zeros in the bytes it lacks (and is not whole).
RecordCounters decodeCounters(std::string_view record);
// The 6 bytes of three counters (each held to the 16-bit range).
std::string encodeCounters(const RecordCounters& counters);
// Replaces one field of a counter record read from the file and keeps every other byte, so a
// writer never disturbs the fields it does not own. A value outside 0-32767 is refused
// (false, record untouched): written as 16 bits it would turn the count negative and empty
// the register for every reader.
bool setCounterField(std::string& record, CounterField field, int value);

// A stored count as far as it can be trusted: a negative count is 0, a count beyond the
// records the file holds is the number it holds.
int usableCount(int storedCount, std::int64_t recordsAvailable);
// The record count a program works with, from the counter record and the number of whole
// records the data file holds: the stored count held to them (usableCount), or, when the
// counter record was lost (missing, short) or holds a count below 0, all of them, so that a new
// entry never overwrites a stored record. `rebuilt` tells which.
int checkedRecordCount(const RecordCounters& stored, std::int64_t wholeRecords, bool& rebuilt);
// True for a record number 1 to the register's count.
constexpr bool validRecordNumber(std::int64_t number, int recordCount) {
    return number >= 1 && number <= recordCount;
}
// How many records can still be appended after `recordCount` (0 when the register is full).
int roomToAppend(int recordCount);

int decodeSearchEntry(std::string_view record);
std::string encodeSearchEntry(int recordNumber);

}  // namespace homefin
