/*
 * Checks the start-up reads and counter updates of the register against simulated drives, A
 * holding the program disk and B the data disk. Tests write the files they need, call one function
 * and look at its result, the files left behind, the error flag and the screen. Where a prompt or
 * box is expected, the key that answers it is queued beforehand.
 */
#include "common/register/register_files.h"

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::counterFile;
using testing::ProgramFixture;
using testing::shippedFile;

// Built anew for each test, so drives, console and the told-once mark start fresh.
struct RegisterFilesTest : ::testing::Test {
    ProgramFixture fixture;
};

TEST_F(RegisterFilesTest, AMissingCounterFileReadsAsZerosAndIsNotCreated) {
    // Starts from sevens, so a zero afterwards shows that the read reset the values.
    RecordCounters counters{7, 7, 7};
    EXPECT_TRUE(readCounters(fixture.context, 2, counters));
    EXPECT_EQ(counters.records, 0);
    EXPECT_FALSE(fixture.drives.exists('B', "TRECORD.CNT"));

    // The second way to have no counters: the file is there but holds no whole record.
    fixture.drives.write('B', "TRECORD.CNT", "");
    EXPECT_TRUE(readCounters(fixture.context, 2, counters));
    EXPECT_EQ(counters.lastSearch, 0);
}

// The first field goes from 3 to 300, while 17 and 9 must come back from the record that was read
// before the write.
TEST_F(RegisterFilesTest, TheRecordCountLeavesTheOtherFieldsAlone) {
    fixture.drives.write('B', "TRECORD.CNT", counterFile(3, 17, 9));
    EXPECT_TRUE(writeRecordCount(fixture.context, 2, 300));
    EXPECT_EQ(fixture.drives.read('B', "TRECORD.CNT"), counterFile(300, 17, 9));
    EXPECT_FALSE(fixture.context.drives.isOpen(2));
}

TEST_F(RegisterFilesTest, TheDataDiskNeedsTheTransactionFile) {
    RecordCounters counters;
    EXPECT_FALSE(checkTransactionDisk(fixture.context, 2, counters, RegisterUse::Write));
    // Cleared by hand so that the second check starts without an error pending.
    fixture.context.state.errorFlag = 0;
    // An empty register is enough for the check. The count of 4 is returned as stored, because
    // holding it to the file is left to trustedRecordCount.
    fixture.drives.write('B', "TRANSACT.DAT", "");
    fixture.drives.write('B', "TRECORD.CNT", counterFile(4));
    EXPECT_TRUE(checkTransactionDisk(fixture.context, 2, counters, RegisterUse::Write));
    EXPECT_EQ(counters.records, 4);
}

// No disk file is written, so the check cannot succeed and the queued Esc is what ends the prompt.
TEST_F(RegisterFilesTest, TheDataDiskPromptCanBeLeftWithEsc) {
    fixture.console.type("{Esc}");
    RecordCounters counters;
    EXPECT_FALSE(openTransactionDisk(fixture.context, 2, counters, RegisterUse::Write));
    EXPECT_EQ(fixture.console.text(2, 3, 65),
              "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(fixture.console.text(25, 3, 10), "<Esc> MENU");
}

// The counter file is written before the disk is ejected, and the transaction file appears only
// when the key is taken. The first check therefore has to fail and a later one succeed, with the
// count of 2 read from the disk put back.
TEST_F(RegisterFilesTest, InsertingTheDiskAtThePromptGoesOn) {
    fixture.drives.write('B', "TRECORD.CNT", counterFile(2));
    fixture.drives.eject('B');
    testing::HookedConsole console;
    // A second context over the same drives, needed to bring in the hooked console.
    ProgramContext context{ProgramId::Regadd, console, fixture.drives.drives(), fixture.block,
                           fixture.settings};
    console.type("x");
    console.onKey = [&](const std::string&) {
        fixture.drives.insert('B');
        fixture.drives.write('B', "TRANSACT.DAT", "");
    };
    RecordCounters counters;
    EXPECT_TRUE(openTransactionDisk(context, 2, counters, RegisterUse::Write));
    EXPECT_EQ(counters.records, 2);
    // The quiet state has to be back at 0 once the opening is over.
    EXPECT_EQ(context.state.quiet, 0);
}

TEST_F(RegisterFilesTest, ACountBeyondTheFileIsHeldToTheRecordsThere) {
    // 384 bytes make 3 whole records of 128.
    fixture.drives.write('B', "TRANSACT.DAT", std::string(3 * 128, ' '));
    // Stays open on channel 1 for all the calls below, as trustedRecordCount asks the open channel
    // for its size.
    ASSERT_TRUE(
        disk::open(fixture.context, 1, DriveIndex::Data, "TRANSACT.DAT", OpenMode::Random, 128));
    // Neither call queues a key: lowering a count to fit the file is not reported as damage.
    EXPECT_EQ(trustedRecordCount(fixture.context, 1, RecordCounters{5, 0, 0}), 3);
    EXPECT_EQ(trustedRecordCount(fixture.context, 1, RecordCounters{2, 0, 0}), 2);
    // A negative count is a damaged one: the records of the file are kept, and the user told.
    fixture.console.type("{Enter}");
    EXPECT_EQ(trustedRecordCount(fixture.context, 1, RecordCounters{-4, 0, 0}), 3);
    EXPECT_EQ(fixture.context.state.message,
              "TRECORD.CNT WAS DAMAGED: ALL 3 RECORDS OF TRANSACT.DAT ARE KEPT");
    // Once only in a program's run.
    EXPECT_EQ(trustedRecordCount(fixture.context, 1, RecordCounters{-4, 0, 0, false}), 3);
}

// Looks at one help text and one explanation, so both parts of the file must have been reached.
TEST_F(RegisterFilesTest, TheShippedFormDescriptionIsRead) {
    fixture.drives.write('A', "REGFIND.DAT", shippedFile("REGFIND.DAT"));
    const FormDescription form = loadFormDescription(fixture.context, 3);
    EXPECT_FALSE(form.helpTexts[1].empty());
    EXPECT_FALSE(form.explanations[kDateExplanation].empty());
    EXPECT_FALSE(fixture.context.drives.isOpen(3));
}

// No key is queued, so a missing file has to pass without a box.
TEST_F(RegisterFilesTest, WithoutTheFormDescriptionTheBuiltInTablesServe) {
    const FormDescription form = loadFormDescription(fixture.context, 3);
    EXPECT_EQ(form.fields, kFormFieldPlaces);
    EXPECT_TRUE(form.helpTexts[0].empty());
    EXPECT_EQ(fixture.context.state.errorFlag, 0);
}

// Half of the file breaks off the read part way. The error is shown once, with one tone and one
// key, and the flag is cleared so that the program can go on with the help text that came before
// the cut.
TEST_F(RegisterFilesTest, ACutShortFormDescriptionShowsTheErrorBoxAndKeepsWhatWasRead) {
    const std::string shipped = shippedFile("REGFIND.DAT");
    fixture.drives.write('A', "REGFIND.DAT", shipped.substr(0, shipped.size() / 2));
    fixture.console.type("x");  // the key that closes the box
    const FormDescription form = loadFormDescription(fixture.context, 3);
    EXPECT_EQ(fixture.console.keysLeft(), 0u);
    ASSERT_EQ(fixture.console.tones().size(), 1u);
    EXPECT_EQ(fixture.console.tones()[0].hertz, 440);
    EXPECT_EQ(fixture.context.state.errorFlag, 0);
    EXPECT_EQ(form.fields, kFormFieldPlaces);
    EXPECT_FALSE(form.helpTexts[1].empty());
}

TEST_F(RegisterFilesTest, WithoutCategoriesThePickListIsOffAndItsHelpShort) {
    fixture.drives.write('A', "REGFIND.DAT", shippedFile("REGFIND.DAT"));
    FormDescription form = loadFormDescription(fixture.context, 3);
    // Unless the text starts out longer than the cut length, the size check below would prove
    // nothing.
    ASSERT_GT(form.helpTexts[8].size(), kIndexHelpWithoutList);
    IndexPickList list = loadCodeLists(fixture.context, 3, form);
    EXPECT_FALSE(list.enabled());
    EXPECT_EQ(form.helpTexts[8].size(), kIndexHelpWithoutList);

    // Loads again with the same form, now with both files there. The asset page comes last, after
    // the category pages, and its first entry is the quoted name without its quotes.
    fixture.drives.write('B', "TRCAT.DAT", shippedFile("TRCAT.DAT"));
    fixture.drives.write('B', "ALCAT.DAT", "1\r\n\"2001 HOUSE\"\r\n");
    list = loadCodeLists(fixture.context, 3, form);
    EXPECT_TRUE(list.enabled());
    EXPECT_EQ(list.pages.back().title, kAssetPickTitle);
    EXPECT_EQ(list.pages.back().entries[0], "2001 HOUSE");
}

}  // namespace
}  // namespace homefin
