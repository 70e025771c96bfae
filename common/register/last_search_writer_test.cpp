/*
 * Runs the writer against a fixture disk that starts out with a previous search of 2 counted
 * entries, then reads the last-search file and the counter file back from that disk. Matches go in
 * through add() and finish() as a search would send them, so a case can look at the disk between
 * the two calls. One case ends without finish(), and one makes a write fail partway.
 */
#include "common/register/last_search_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/counters.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::counterFile;

struct LastSearchWriterTest : ::testing::Test,
                              testing::BasicProgramFixture<testing::HookedConsole> {
    LastSearchWriterTest() : BasicProgramFixture(ProgramId::Regfind) {}
    void SetUp() override {
        // Field 3 counts 2 while the file holds three entries, so the 7 is stale from the start.
        drives.write('B', "TRECORD.CNT", counterFile(300, 17, 2));
        drives.write('B', "LSTSEARC.DAT", entries({9, 8, 7}));
    }
    static std::string entries(const std::vector<int>& numbers) {
        std::string file;
        for (int number : numbers) file += encodeSearchEntry(number);
        return file;
    }
    std::vector<int> onDisk() {
        const std::string file = drives.read('B', "LSTSEARC.DAT");
        std::vector<int> numbers;
        // Takes whole two-byte entries; a single byte left at the end is ignored.
        for (std::size_t offset = 0; offset + 2 <= file.size(); offset += 2)
            numbers.push_back(decodeSearchEntry(file.substr(offset, 2)));
        return numbers;
    }
    RecordCounters counters() { return decodeCounters(drives.read('B', "TRECORD.CNT")); }
};

TEST_F(LastSearchWriterTest, FiftyOneMatchesAreABatchOfFiftyAndOneOfOne) {
    LastSearchWriter writer(context, 2);
    std::vector<int> matches;
    for (int number = 1; number <= 50; ++number) {
        writer.add(number * 2);
        matches.push_back(number * 2);
    }
    // The first batch is on the disk; the previous search no longer counts.
    EXPECT_EQ(onDisk(), matches);
    EXPECT_EQ(counters().lastSearch, 0);
    writer.add(101);
    // The 51st match waits in memory until finish(), so the file still has 100 bytes.
    EXPECT_EQ(onDisk().size(), 50u);
    matches.push_back(101);

    EXPECT_EQ(writer.finish(), 51);
    EXPECT_EQ(onDisk(), matches);
    EXPECT_EQ(drives.read('B', "TRECORD.CNT"), counterFile(300, 17, 51));
    EXPECT_FALSE(context.drives.isOpen(2));
}

TEST_F(LastSearchWriterTest, AShorterSearchLeavesTheStaleEntriesBehindItsCount) {
    LastSearchWriter writer(context, 2);
    writer.add(4);
    EXPECT_EQ(onDisk(), (std::vector<int>{9, 8, 7}));  // nothing written before the batch ends
    EXPECT_EQ(writer.finish(), 1);
    // The file is not shortened: only the first entry is overwritten, and the count of 1 hides the
    // 8 and the 7.
    EXPECT_EQ(onDisk(), (std::vector<int>{4, 8, 7}));
    EXPECT_EQ(counters().lastSearch, 1);
}

TEST_F(LastSearchWriterTest, NoMatchLeavesThePreviousLastSearch) {
    LastSearchWriter writer(context, 2);
    EXPECT_EQ(writer.finish(), 0);
    EXPECT_EQ(onDisk(), (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(drives.read('B', "TRECORD.CNT"), counterFile(300, 17, 2));
}

TEST_F(LastSearchWriterTest, ASearchCutShortCountsNoEntryOfItOrOfThePreviousOne) {
    {
        LastSearchWriter writer(context, 2);
        // Numbers 1 to 50 reach the file through add(); 51 to 60 go with the writer, and field 3
        // stays at the 0 set before the batch.
        for (int number = 1; number <= 60; ++number) writer.add(number);
        // The program ends here, without finish(): killed between two batches.
    }
    EXPECT_EQ(counters().lastSearch, 0);
    EXPECT_EQ(counters().records, 300);
}

TEST_F(LastSearchWriterTest, AFullDiskAsksForTheDiskAndWritesTheWholeBatchAgain) {
    // Room for 50 entries and a part of the 51st.
    testing::FileSizeLimit limit(101);
    console.onKey = [&](const std::string&) { limit.lift(); };
    console.type("{Enter}{Enter}");  // the error box, then the data-disk prompt

    LastSearchWriter writer(context, 2);
    std::vector<int> matches;
    // The first batch takes 100 bytes and fits; the other 5 entries would end at byte 110, so the
    // failure comes inside finish().
    for (int number = 1; number <= 55; ++number) {
        writer.add(number);
        matches.push_back(number);
    }
    EXPECT_EQ(writer.finish(), 55);
    // No key is left over, so both the error box and the prompt were answered.
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(onDisk(), matches);
    EXPECT_EQ(counters().lastSearch, 55);
}

}  // namespace
}  // namespace homefin
