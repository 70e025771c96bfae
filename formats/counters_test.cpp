/*
 * Checks the counter and search records against literal bytes, so that the byte order and the sign
 * are fixed independently of the encoder. Further cases cover how stored counts are corrected: a
 * count is lowered to what the file holds, or rebuilt from it when the counter record is lost or
 * negative. Round trips confirm that reading and writing agree.
 */
#include "formats/counters.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

// Built from a list because zero bytes would end a plain C string early.
std::string bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

TEST(Counters, DecodesThreeLittleEndianFields) {
    // The low byte comes first: 0x2C + 0x01 x 256 = 44 + 256 = 300.
    RecordCounters counters = decodeCounters(bytes({0x2C, 0x01, 0x07, 0x00, 0xFF, 0x7F}));
    EXPECT_EQ(counters.records, 300);
    EXPECT_EQ(counters.spare, 7);
    EXPECT_EQ(counters.lastSearch, 32767);
}

TEST(Counters, MissingEmptyOrShortReadsAsZeros) {
    RecordCounters empty = decodeCounters("");
    EXPECT_EQ(empty.records, 0);
    EXPECT_EQ(empty.spare, 0);
    EXPECT_EQ(empty.lastSearch, 0);
    // The record stops in the middle of the second field: its low byte 2 is used and the high byte
    // counts as 0.
    RecordCounters shortRecord = decodeCounters(bytes({0x05, 0x00, 0x02}));
    EXPECT_EQ(shortRecord.records, 5);
    EXPECT_EQ(shortRecord.spare, 2);
    EXPECT_EQ(shortRecord.lastSearch, 0);
}

TEST(Counters, NegativeValuesAreSixteenBitSigned) {
    EXPECT_EQ(decodeCounters(bytes({0xFF, 0xFF})).records, -1);
    // 0x8000 is the lowest value: 32768 - 65536 = -32768.
    EXPECT_EQ(decodeCounters(bytes({0x00, 0x80})).records, -32768);
}

TEST(Counters, EncodeAndDecodeAreByteIdentical) {
    for (const std::string& record :
         {bytes({0, 0, 0, 0, 0, 0}), bytes({0x2C, 0x01, 0x07, 0x00, 0xFF, 0x7F}),
          bytes({0xFF, 0xFF, 0x00, 0x80, 0x34, 0x12})})
        EXPECT_EQ(encodeCounters(decodeCounters(record)), record);
}

TEST(Counters, AWriterReplacesOnlyItsOwnField) {
    std::string record = bytes({0x0A, 0x00, 0x63, 0x00, 0x03, 0x00});
    ASSERT_TRUE(setCounterField(record, CounterField::RecordCount, 11));
    EXPECT_EQ(record, bytes({0x0B, 0x00, 0x63, 0x00, 0x03, 0x00}));
    // 258 is 1 x 256 + 2, so both bytes of the field change, while the 0x63 between the two counts
    // stays.
    ASSERT_TRUE(setCounterField(record, CounterField::LastSearchCount, 258));
    EXPECT_EQ(record, bytes({0x0B, 0x00, 0x63, 0x00, 0x02, 0x01}));
}

TEST(Counters, AWriterOnAMissingRecordStartsFromZeros) {
    std::string record;
    ASSERT_TRUE(setCounterField(record, CounterField::RecordCount, 1));
    EXPECT_EQ(record, bytes({1, 0, 0, 0, 0, 0}));
}

TEST(Counters, ACountThatWouldWrapNegativeIsRefused) {
    // The count is already 32767, the last that fits; one more would read back as -32768.
    std::string record = bytes({0xFF, 0x7F, 0x01, 0x00, 0x00, 0x00});
    std::string before = record;
    EXPECT_FALSE(setCounterField(record, CounterField::RecordCount, 32768));
    EXPECT_FALSE(setCounterField(record, CounterField::LastSearchCount, -1));
    EXPECT_EQ(record, before);
    EXPECT_EQ(roomToAppend(32767), 0);
    EXPECT_EQ(roomToAppend(32760), 7);
    EXPECT_EQ(roomToAppend(-3), 32767);
}

// A stored count, the records the file holds, and the count expected from the two.
struct UsableCase {
    int stored;
    std::int64_t available;
    int usable;
};

class UsableCount : public ::testing::TestWithParam<UsableCase> {};

TEST_P(UsableCount, TrustsNoMoreThanTheFileHolds) {
    EXPECT_EQ(usableCount(GetParam().stored, GetParam().available), GetParam().usable);
}

// Covers a count below, above and equal to the available records, negative values on either side,
// and a file with more records than a 16-bit number can address.
INSTANTIATE_TEST_SUITE_P(Cases, UsableCount,
                         ::testing::Values(UsableCase{0, 0, 0}, UsableCase{10, 12, 10},
                                           UsableCase{10, 8, 8}, UsableCase{-1, 8, 0},
                                           UsableCase{-32768, 100, 0}, UsableCase{5, -1, 0},
                                           UsableCase{32767, 100000, 32767}));

TEST(Counters, ALostCountIsTakenFromTheWholeRecordsOfTheFile) {
    struct Case {
        const char* what;
        std::string counterRecord;
        std::int64_t wholeRecords;
        int count;
        bool rebuilt;
    };
    // The short file's single byte would read as the count 3, but an incomplete record is not
    // believed and all 10 records count. In the last case nothing is rebuilt, because the register
    // has no records.
    const Case cases[] = {
        {"a sound count", encodeCounters({3, 0, 0}), 10, 3, false},
        {"a count beyond the file", encodeCounters({12, 0, 0}), 10, 10, false},
        {"a missing or empty file", "", 10, 10, true},
        {"a short file", std::string("\x03", 1), 10, 10, true},
        {"a negative count", encodeCounters({-5, 0, 0}), 10, 10, true},
        {"a lost count on an empty register", "", 0, 0, false},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.what);
        bool rebuilt = false;
        EXPECT_EQ(checkedRecordCount(decodeCounters(c.counterRecord), c.wholeRecords, rebuilt),
                  c.count);
        EXPECT_EQ(rebuilt, c.rebuilt);
    }
}

TEST(RecordNumbers, OnlyOneToTheCountIsATransaction) {
    EXPECT_FALSE(validRecordNumber(0, 10));
    EXPECT_TRUE(validRecordNumber(1, 10));
    EXPECT_TRUE(validRecordNumber(10, 10));
    EXPECT_FALSE(validRecordNumber(11, 10));
    EXPECT_FALSE(validRecordNumber(-5, 10));
}

TEST(SearchEntries, TwoBytesLittleEndian) {
    EXPECT_EQ(encodeSearchEntry(300), bytes({0x2C, 0x01}));
    EXPECT_EQ(decodeSearchEntry(bytes({0x2C, 0x01})), 300);
    // An empty entry reads as 0, which is not a valid record number.
    EXPECT_EQ(decodeSearchEntry(""), 0);
    EXPECT_EQ(decodeSearchEntry(bytes({0xFF, 0xFF})), -1);
    // 255 and 256 lie on either side of the carry into the high byte.
    for (int number : {1, 255, 256, 32767})
        EXPECT_EQ(decodeSearchEntry(encodeSearchEntry(number)), number);
}

}  // namespace
}  // namespace homefin
