#include "common/register/register_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/transaction_record.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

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
    for (int number : {1, 255, 256, 513, 2, 300, 511})
        EXPECT_EQ(reader.record(number), records[static_cast<std::size_t>(number - 1)]) << number;
    // Beyond the end of the file: blanks.
    EXPECT_EQ(reader.record(514), std::string(kTransactionLength, ' '));
    reader.close();
    EXPECT_FALSE(fixture.context.drives.isOpen(1));
}

TEST(RegisterReader, AFailingReadAsksForTheDataDiskAndReadsAgain) {
    testing::HookedConsole console;
    testing::ProgramFixture fixture;
    ProgramContext context{ProgramId::Regfind, console, fixture.drives.drives(), fixture.block,
                           fixture.settings};
    const std::vector<std::string> records = numberedRecords(3);
    fixture.drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    DriveFaults faults;
    faults.failReads = true;
    fixture.drives.drives().setFaults('B', faults);
    console.onKey = [&](const std::string&) { fixture.drives.drives().clearFaults('B'); };
    console.type("{Enter}{Enter}");
    RegisterReader reader(context, 1);
    EXPECT_EQ(reader.record(2), records[1]);
    EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace homefin
