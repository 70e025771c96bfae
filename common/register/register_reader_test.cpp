/*
 * Checks the block reader against a TRANSACT.DAT laid on the fixture's drive B. The record numbers
 * are chosen around the multiples of 255, where one block ends and the next begins. Views handed
 * out earlier are compared again after later reads, which shows whether the reader's two slots
 * keep them. Zero bytes and a failing read have tests of their own.
 */
#include "common/register/register_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/transaction_record.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

// Record n sits at index n - 1 and carries n in three of its fields, so a wrong block or offset
// cannot yield a matching record.
std::vector<std::string> numberedRecords(int count) {
    std::vector<std::string> records;
    for (int number = 1; number <= count; ++number)
        records.push_back(testing::storedRecord("01", std::to_string(number), "010126",
                                                "PAYEE " + std::to_string(number), number, 0));
    return records;
}

TEST(RegisterReader, ReadsEveryRecordAcrossTheBlocksInAnyOrder) {
    testing::ProgramFixture fixture;
    const std::vector<std::string> records = numberedRecords(kRecordsPerBlock * 2 + 3);
    fixture.drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    RegisterReader reader(fixture.context, 1);
    // 255 ends block 1 and 256 starts block 2; 511 has index 510 = 2 * 255 and so starts block 3.
    // From 256 on, each number needs a block that neither slot holds.
    for (int number : {1, 255, 256, 513, 2, 300, 511})
        EXPECT_EQ(reader.record(number), records[static_cast<std::size_t>(number - 1)]) << number;
    // Beyond the end of the file: blanks.
    EXPECT_EQ(reader.record(514), std::string(kTransactionLength, ' '));
    reader.close();
    EXPECT_FALSE(fixture.context.drives.isOpen(1));
}

TEST(RegisterReader, TheRecordHandedOutLastStandsWhileTheNextIsRead) {
    testing::ProgramFixture fixture;
    const std::vector<std::string> records = numberedRecords(kRecordsPerBlock * 3 + 3);
    fixture.drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    RegisterReader reader(fixture.context, 1);
    // Within a block, into the next, back to one still held, to one not held, a third block.
    const std::vector<int> order = {1, 2, 256, 3, 600, 257, 1, 765, 766};
    // A view into the reader's storage, not a copy: if the next call wrote over that slot, the
    // comparison in the loop would see it.
    std::string_view before = reader.record(order[0]);
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::string_view record = reader.record(order[k]);
        EXPECT_EQ(record, records[static_cast<std::size_t>(order[k] - 1)]) << order[k];
        EXPECT_EQ(before, records[static_cast<std::size_t>(order[k - 1] - 1)])
            << order[k - 1] << " after " << order[k];
        before = record;
    }
}

TEST(RegisterReader, TheZeroBytesOfAGapReadAsStoredOrAsBlanks) {
    testing::ProgramFixture fixture;
    std::vector<std::string> records = numberedRecords(3);
    records[1] = std::string(kTransactionLength, '\0');
    // A single zero byte among text, beside the record of nothing but zeros: blanks replace bytes
    // one by one, not only whole empty records.
    records[2][40] = '\0';
    fixture.drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    RegisterReader stored(fixture.context, 1);
    EXPECT_EQ(stored.record(2), records[1]);
    EXPECT_EQ(stored.record(3), records[2]);
    // Both readers use channel 1, so the first gives it up before the second opens the file there.
    stored.close();
    RegisterReader blanks(fixture.context, 1, ZeroBytes::AsBlanks);
    EXPECT_EQ(blanks.record(1), records[0]);
    EXPECT_EQ(blanks.record(2), std::string(kTransactionLength, ' '));
    std::string third = records[2];
    third[40] = ' ';
    EXPECT_EQ(blanks.record(3), third);
}

TEST(RegisterReader, AFailingReadAsksForTheDataDiskAndReadsAgain) {
    testing::HookedConsole console;
    testing::ProgramFixture fixture;
    ProgramContext context{ProgramId::Regfind, console, fixture.drives.drives(), fixture.block,
                           fixture.settings};
    const std::vector<std::string> records = numberedRecords(kRecordsPerBlock + 3);
    fixture.drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    DriveFaults faults;
    faults.failReads = true;
    fixture.drives.drives().setFaults('B', faults);
    // The fault ends with a key typed at the prompt. Without this the read would fail each time
    // and `load` would never leave its loop.
    console.onKey = [&](const std::string&) { fixture.drives.drives().clearFaults('B'); };
    console.type("{Enter}{Enter}");
    RegisterReader reader(context, 1);
    const std::string_view second = reader.record(2);
    EXPECT_EQ(second, records[1]);
    // Both keys went to the one prompt.
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(reader.retries(), 1);
    // Again in the next block: the record before still stands after the prompt.
    fixture.drives.drives().setFaults('B', faults);
    console.type("{Enter}{Enter}");
    // Record 257 lies in block 2, which goes into the slot `second` does not point into. The close
    // during the retry resets block numbers but leaves the bytes.
    EXPECT_EQ(reader.record(kRecordsPerBlock + 2), records[kRecordsPerBlock + 1]);
    EXPECT_EQ(second, records[1]);
    // The count runs on over the reader's life, so a caller compares it with the value it noted at
    // the start of its pass.
    EXPECT_EQ(reader.retries(), 2);
}

}  // namespace
}  // namespace homefin
