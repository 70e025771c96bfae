/*
 * Checks how a RecordSource is filled and indexed, using a simulated data drive B. Most tests
 * write LSTSEARC.DAT through entriesFile, load it on channel 2 and compare the record numbers that
 * come back. One test sets the fields of a source by hand to look at indexing alone, and the last
 * one injects a read fault to follow the retry path.
 */
#include "common/register/record_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/counters.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Encodes the numbers back to back with no header, the layout readLastSearch decodes by offset.
std::string entriesFile(const std::vector<int>& numbers) {
    std::string file;
    for (int number : numbers) file += encodeSearchEntry(number);
    return file;
}

// One row of the table test: the entries on disk, the two limits passed in, and the numbers
// expected back.
struct LastSearchCase {
    const char* name;
    std::vector<int> onDisk;
    int storedCount;
    int recordCount;
    std::vector<int> read;
};

// Two limits act in turn: the stored count and file size decide how many entries are read, then 1
// to N decides which are kept. With N at 10, the entries 0 and -3 fall below the range and 11 and
// 32767 above it, leaving 4 and 7 in their stored order.
TEST(RecordSource, TheLastSearchIsHeldToWhatTheFilesHold) {
    const LastSearchCase cases[] = {
        {"as stored", {3, 5, 9}, 3, 10, {3, 5, 9}},
        {"entries beyond the count are stale", {3, 5, 9, 10}, 2, 10, {3, 5}},
        {"a count beyond the file", {3, 5}, 40, 10, {3, 5}},
        {"numbers outside 1 to N are skipped", {0, 4, 11, -3, 32767, 7}, 6, 10, {4, 7}},
        {"no count", {3, 5}, 0, 10, {}},
        {"a negative count", {3, 5}, -2, 10, {}},
    };
    for (const LastSearchCase& c : cases) {
        // A fresh fixture for each case keeps files and error state from carrying over.
        ProgramFixture fixture;
        fixture.drives.write('B', "LSTSEARC.DAT", entriesFile(c.onDisk));
        const RecordSource source = loadRecordSource(fixture.context, 2, RecordScope::LastSearch,
                                                     c.recordCount, c.storedCount);
        EXPECT_EQ(source.lastSearch, c.read) << c.name;
        EXPECT_EQ(source.size(), static_cast<int>(c.read.size())) << c.name;
        // The channel must be free again, also in the cases that return before opening it.
        EXPECT_FALSE(fixture.context.drives.isOpen(2)) << c.name;
    }
}

TEST(RecordSource, AFileCutInTheMiddleOfAnEntryKeepsTheWholeOnes) {
    ProgramFixture fixture;
    // The stored count of 3 would take in the cut entry, but two entries and one byte make only 2
    // whole ones.
    fixture.drives.write('B', "LSTSEARC.DAT", entriesFile({2, 8}) + std::string(1, '\x05'));
    const RecordSource source =
        loadRecordSource(fixture.context, 2, RecordScope::LastSearch, 300, 3);
    EXPECT_EQ(source.lastSearch, (std::vector<int>{2, 8}));
}

// Each number equals its place in the file, so a block read twice, left out or shifted would show
// as a difference.
TEST(RecordSource, ALongLastSearchIsReadWhole) {
    ProgramFixture fixture;
    std::vector<int> numbers;
    for (int number = 1; number <= kMaxRecordNumber; ++number) numbers.push_back(number);
    fixture.drives.write('B', "LSTSEARC.DAT", entriesFile(numbers));
    const RecordSource source = loadRecordSource(fixture.context, 2, RecordScope::LastSearch,
                                                 kMaxRecordNumber, kMaxRecordNumber);
    EXPECT_EQ(source.lastSearch, numbers);
}

// The stored count of 4 makes the code look for the file. Opening in random mode could create it,
// so the test also checks that the drive still lacks it.
TEST(RecordSource, AMissingFileIsAnEmptyLastSearchAndIsNotCreated) {
    ProgramFixture fixture;
    const RecordSource source =
        loadRecordSource(fixture.context, 2, RecordScope::LastSearch, 10, 4);
    EXPECT_TRUE(source.empty());
    EXPECT_FALSE(fixture.drives.exists('B', "LSTSEARC.DAT"));
    EXPECT_EQ(fixture.context.state.errorFlag, 0);
}

// The file names record 4 and the stored count is 1, yet neither matters: with scope All the size
// comes from N alone, and positions 0 and 4 lie just outside it.
TEST(RecordSource, AllRecordsAreOneToN) {
    ProgramFixture fixture;
    fixture.drives.write('B', "LSTSEARC.DAT", entriesFile({4}));
    const RecordSource source = loadRecordSource(fixture.context, 2, RecordScope::All, 3, 1);
    EXPECT_EQ(source.size(), 3);
    EXPECT_EQ(source.recordNumber(1), 1);
    EXPECT_EQ(source.recordNumber(3), 3);
    EXPECT_EQ(source.recordNumber(4), 0);
    EXPECT_EQ(source.recordNumber(0), 0);
}

// Position 2 gives the second entry, 30, not record 2. Position 4 is within N but past the three
// entries, so it gives 0.
TEST(RecordSource, PositionsOfTheLastSearchFollowItsOrder) {
    RecordSource source;
    source.scope = RecordScope::LastSearch;
    source.recordCount = 50;
    source.lastSearch = {7, 30, 41};
    EXPECT_EQ(source.recordNumber(2), 30);
    EXPECT_EQ(source.recordNumber(4), 0);
}

TEST(RecordSource, TheAnswerLChoosesTheLastSearch) {
    EXPECT_EQ(recordScopeOf("L"), RecordScope::LastSearch);
    EXPECT_EQ(recordScopeOf("l"), RecordScope::LastSearch);
    EXPECT_EQ(recordScopeOf("A"), RecordScope::All);
    EXPECT_EQ(recordScopeOf(""), RecordScope::All);
}

// The fault is in place before the load, so the first try fails. Taking a key runs the hook that
// clears it, and the next try reads both entries.
TEST(RecordSource, AFailingReadAsksForTheDataDiskAndReadsAgain) {
    testing::HookedConsole console;
    ProgramFixture fixture;
    // Built by hand because the hooked console has to replace the fixture's own; drives, block and
    // settings stay shared with the fixture.
    ProgramContext context{ProgramId::Regbal, console, fixture.drives.drives(), fixture.block,
                           fixture.settings};
    fixture.drives.write('B', "LSTSEARC.DAT", entriesFile({1, 2}));
    DriveFaults faults;
    faults.failReads = true;
    fixture.drives.drives().setFaults('B', faults);
    console.onKey = [&](const std::string&) { fixture.drives.drives().clearFaults('B'); };
    console.type("{Enter}{Enter}");  // the error box, then the data-disk prompt
    const RecordSource source = loadRecordSource(context, 2, RecordScope::LastSearch, 5, 2);
    EXPECT_EQ(source.lastSearch, (std::vector<int>{1, 2}));
    // No key left over shows that both the box and the prompt waited for one.
    EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace homefin
