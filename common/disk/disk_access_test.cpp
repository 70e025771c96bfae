/*
 * Drives the error path of the disk layer through a scripted console and test drives. A failed
 * operation goes through trap, which records the error number and flag in the program state and
 * may draw the error box; the retry routines then ask for the data disk and either repeat the work
 * or give up. Keys have to be queued before the call under test, because the call itself reads
 * them. Screens are compared as snapshots taken before and after, and tones reveal whether a box
 * was shown in between.
 */
#include "common/disk/disk_access.h"

#include <gtest/gtest.h>

#include "common/disk/disk_retry.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_assertions.h"

namespace homefin {
namespace {

using testing::ProgramFixture;
using RetryFixture = testing::BasicProgramFixture<testing::BeforeKeyConsole>;

// Gives each of the 25 rows its own letter and attribute, from 'B' with 1 on row 1 to 'Z' with 25
// on row 25, so that a restore which misplaces or skips a row shows up in the comparison.
void fillScreen(ProgramContext& context) {
    for (int r = 1; r <= 25; ++r)
        printAt(context, std::string(80, static_cast<char>('A' + r)), r, 1,
                static_cast<std::uint8_t>(r));
}

TEST(ErrorBox, ShowsTheKnownErrorThenRestoresTheScreen) {
    ProgramFixture f;
    fillScreen(f.context);
    Screen before = f.console.screen();
    f.drives.eject('B');
    // The box waits for this key inside disk::open; with an empty script the wait would throw
    // KeyScriptEnded instead of returning.
    f.console.type("x");
    EXPECT_FALSE(disk::open(f.context, 1, DriveIndex::Data, "TRANSACT.DAT", OpenMode::Random, 128));
    EXPECT_EQ(f.context.state.errorFlag, 1);
    EXPECT_EQ(f.context.state.errorNumber, error::DiskNotReady);
    EXPECT_TRUE(testing::sameScreen(before, f.console.screen()));
    // The screen is back as it was, so the single tone is the evidence that the box appeared.
    ASSERT_EQ(f.console.tones().size(), 1u);
    EXPECT_EQ(f.console.tones()[0], (ToneRecord{440, 1}));
}

TEST(ErrorBox, DrawnAtRowTwelveColumnTwentyFive) {
    ProgramFixture f;
    // Finds the table row whose text the box must show. The search starts at 1 and has no upper
    // bound, so the fixture's block has to contain DiskFull.
    int k = 1;
    while (f.block.errorCode[k] != error::DiskFull) ++k;
    // With no key left the box stays on screen where its key is awaited.
    EXPECT_THROW(errorBox(f.context, error::DiskFull), KeyScriptEnded);
    // The box is 31 columns wide, 29 inside plus a border on each side, and covers columns 25 to
    // 55. The error text and the footer must therefore fill exactly 29 characters each.
    EXPECT_EQ(f.console.text(12, 25, 31), boxTop(29));
    EXPECT_EQ(f.console.text(13, 25, 31), "\xB3" + f.block.errorText[k] + "\xB3");
    EXPECT_EQ(f.console.text(14, 25, 31), boxSide(29));
    EXPECT_EQ(f.console.text(15, 25, 31), "\xB3" + f.block.errorFooter + "\xB3");
    EXPECT_EQ(f.console.text(16, 25, 31), boxBottom(29));
    for (int r = 12; r <= 16; ++r)
        for (int c = 25; c <= 55; ++c) ASSERT_EQ(f.console.attribute(r, c), 112);
    // The cell just left of the box keeps its attribute, so the colouring does not spill over the
    // border.
    EXPECT_EQ(f.console.attribute(12, 24), 7);
}

TEST(ErrorBox, WhenItStaysHidden) {
    struct Case {
        const char* what;
        int number;
        int errorFlag;
        int quiet;
        ProgramId program;
    } cases[] = {
        {"file not found", error::FileNotFound, 0, 0, ProgramId::Regadd},
        {"flag already set", error::DiskNotReady, 1, 0, ProgramId::Regadd},
        {"quiet opening", error::DiskNotReady, 0, 1, ProgramId::Regadd},
        {"number not in the table", 99, 0, 0, ProgramId::Regadd},
        {"disk full in HOLDHUB", error::DiskFull, 0, 0, ProgramId::Holdhub},
    };
    // A new fixture for each case keeps the flag and number recorded by one trap from deciding the
    // next.
    for (const Case& c : cases) {
        ProgramFixture f(c.program);
        f.context.state.errorFlag = c.errorFlag;
        f.context.state.quiet = c.quiet;
        Screen before = f.console.screen();
        EXPECT_FALSE(trap(f.context, c.number)) << c.what;  // no key needed: no box
        EXPECT_TRUE(testing::sameScreen(before, f.console.screen())) << c.what;
        EXPECT_TRUE(f.console.tones().empty()) << c.what;
        // Hiding the box does not hide the failure: flag and number are recorded in each case, so
        // the caller can still react to them.
        EXPECT_EQ(f.context.state.errorFlag, 1) << c.what;
        EXPECT_EQ(f.context.state.errorNumber, c.number) << c.what;
    }
}

TEST(ErrorBox, MainProgramsFirstKnownErrorOnlyArmsTheBox) {
    ProgramFixture f(ProgramId::Finhub);
    f.context.state.errorBoxArmed = false;
    EXPECT_FALSE(trap(f.context, error::DiskNotReady));
    EXPECT_TRUE(f.console.tones().empty());
    // A flag that is still set would hide the box by itself, as in the "flag already set" case
    // above. Clearing it leaves the arming done by the first trap as the one thing tested.
    f.context.state.errorFlag = 0;
    f.console.type(" ");
    EXPECT_FALSE(trap(f.context, error::DiskNotReady));
    EXPECT_EQ(f.console.tones().size(), 1u);
}

TEST(DataDiskPrompt, EachProgramsText) {
    // Starts with its own space so that it can follow the drive letter directly. In the case
    // without a letter, "DRIVE " plus this text gives two spaces in a row, and the expected text
    // keeps both.
    const std::string enter = " AND PRESS THE ENTER KEY";
    struct Case {
        ProgramId program;
        DataDiskKind kind;
        char drive;
        std::string text;
    } cases[] = {
        {ProgramId::Reghub, DataDiskKind::Own, 'B',
         "INSERT YOUR TRANSACTION DATA DISK INTO DRIVE B AND PRESS ANY KEY TO CONTINUE"},
        {ProgramId::Holdhub, DataDiskKind::Own, 'B',
         "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B" + enter},
        {ProgramId::Holdhub, DataDiskKind::Transaction, 'B',
         "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B" + enter},
        {ProgramId::Holdrpt, DataDiskKind::Own, 'B',
         "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B" + enter},
        {ProgramId::Regacct, DataDiskKind::Own, 'B',
         "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B" + enter},
        {ProgramId::Regprint, DataDiskKind::Own, 'C',
         "INSERT YOUR TRANSACTION DATA DISK IN DRIVE C" + enter},
        {ProgramId::Regadd, DataDiskKind::Own, 'B',
         "INSERT TRANSACTION DATA DISK INTO DRIVE B" + enter},
        {ProgramId::Regbal, DataDiskKind::Own, 'B',
         "INSERT TRANSACTION DATA DISK INTO DRIVE B" + enter},
        {ProgramId::Regauto, DataDiskKind::Own, 'B',
         "INSERT TRANSACTION DATA DISK INTO DRIVE B" + enter},
        {ProgramId::Regfind, DataDiskKind::Own, 'B',
         "INSERT TRANSACTION DATA DISK INTO DRIVE B" + enter},
        {ProgramId::Regcat, DataDiskKind::Own, 'B',
         "INSERT TRANSACTION DATA DISK INTO DRIVE B" + enter},
        {ProgramId::Holdrec, DataDiskKind::Own, 'B',
         "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B" + enter},
        {ProgramId::Holdrec, DataDiskKind::Transaction, 'B',
         "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B" + enter},
        // An empty drive field names no letter (and puts no control character on the screen).
        {ProgramId::Regadd, DataDiskKind::Own, '\0',
         "INSERT TRANSACTION DATA DISK INTO DRIVE " + enter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataDiskPrompt(c.program, c.drive, c.kind), c.text)
            << programFileName(c.program) << " " << static_cast<int>(c.kind);
}

// Unlike diskRetryAsk, the wait lets hot keys act and returns no key, so the test checks what was
// displayed during the wait and that everything is back afterwards.
TEST(DiskRetry, WaitHasTheHotKeysAndPutsBothLinesBack) {
    RetryFixture f;
    showMessage(f.context, "WRITING THE REGISTER");
    showHelpLine(f.context, help::kContinue);
    f.context.state.errorFlag = 1;
    Screen before = f.console.screen();
    std::string messageAtWait, helpAtWait;
    // Runs just before the first key is read. The prompt can be seen only then, because both lines
    // are restored by the time diskRetryWait returns.
    f.console.beforeKey[0] = [&] {
        messageAtWait = f.console.text(2, 3, 76);
        helpAtWait = f.console.row(25);
    };
    f.console.type("{F9}N ");  // print screen declined, then the key that retries
    diskRetryWait(f.context);
    // The prompt has 65 characters, and 11 spaces pad it to the 76 columns read from row 2, so
    // nothing of the longer or shorter old message may remain.
    EXPECT_EQ(messageAtWait, "INSERT TRANSACTION DATA DISK INTO DRIVE B AND PRESS THE ENTER KEY" +
                                 std::string(11, ' '));
    // diskRetryWait passes an empty help text, which blanks the whole of row 25 while it waits.
    EXPECT_EQ(helpAtWait, std::string(80, ' '));
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.context.state.errorFlag, 0);
    EXPECT_TRUE(testing::sameScreen(before, f.console.screen()));
    // The texts held in the state must come back together with the screen; otherwise a later save
    // and restore would work from the prompt.
    EXPECT_EQ(f.context.state.message, "WRITING THE REGISTER");
    EXPECT_EQ(f.context.state.helpText, help::kContinue);
}

TEST(DiskRetry, AskReadsOneKeyWithoutHotKeys) {
    RetryFixture f(ProgramId::Holdhub);
    showMessage(f.context, "BAR");
    // Gives part of the screen a different attribute, which has to be restored along with the
    // text.
    fillAttribute(f.context, 2, 3, 3, 112);
    showHelpLine(f.context, help::kMenuBar);
    f.context.state.errorFlag = 1;
    Screen before = f.console.screen();
    std::string messageAtWait, helpAtWait;
    f.console.beforeKey[0] = [&] {
        messageAtWait = f.context.state.message;
        helpAtWait = f.context.state.helpText;
    };
    f.console.type("{F9}");
    // F9 comes back as an ordinary answer here, while the wait above treats it as the print-screen
    // hot key and reads on.
    EXPECT_EQ(diskRetryAsk(f.context), key::F9);
    EXPECT_EQ(messageAtWait,
              "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE "
              "ENTER KEY");
    EXPECT_EQ(helpAtWait, help::kEscape);
    EXPECT_EQ(f.context.state.errorFlag, 0);
    EXPECT_TRUE(testing::sameScreen(before, f.console.screen()));
}

TEST(OpenDataFiles, QuietRetriesUntilTheDiskIsInOrEsc) {
    struct Case {
        const char* what;
        const char* keys;
        // Index of the key before which the disk goes back in, counted from 0.
        int insertBeforeKey;  // -1: the disk stays out
        bool opened;
        int attempts;
    } cases[] = {
        {"Esc gives up", "{Esc}", -1, false, 1},
        {"a key after the disk is in opens", "x", 0, true, 2},
        {"a key before the disk is in asks again", "xy", 1, true, 3},
    };
    // Attempts are one more than the keys that ask for a retry. For "xy" with the disk inserted
    // before key 1, the first open fails, x is read with the drive still empty, the second open
    // fails, the disk goes in, y is read and the third open succeeds.
    for (const Case& c : cases) {
        RetryFixture f;
        // The file is stored before the disk is ejected, so that the open for input has something
        // to find once the disk is back.
        f.drives.write('B', "TRANSACT.DAT", "");
        f.drives.eject('B');
        int attempts = 0;
        // The close runs only after a successful open, and its result counts too, so a failed
        // close would also lead to another attempt.
        auto openFiles = [&] {
            ++attempts;
            return disk::open(f.context, 1, DriveIndex::Data, "TRANSACT.DAT", OpenMode::Input) &&
                   disk::close(f.context, 1);
        };
        if (c.insertBeforeKey >= 0)
            f.console.beforeKey[c.insertBeforeKey] = [&] { f.drives.insert('B'); };
        f.console.type(c.keys);
        EXPECT_EQ(openDataFiles(f.context, openFiles), c.opened) << c.what;
        EXPECT_TRUE(f.console.tones().empty()) << c.what;  // no error box while opening
        EXPECT_EQ(f.context.state.quiet, 0) << c.what;
        EXPECT_EQ(f.context.state.errorFlag, 0) << c.what;
        // openDataFiles leaves its own help line in place, whereas diskRetryWait restores the
        // earlier one.
        EXPECT_EQ(f.context.state.helpText, help::kMenu) << c.what;
        EXPECT_EQ(f.console.keysLeft(), 0u) << c.what;
        EXPECT_EQ(attempts, c.attempts) << c.what;
    }
}

TEST(Arithmetic, ErrorsAreTrapped) {
    struct Case {
        disk::Arithmetic operation;
        float a, b;
        // 0 means that the operation must succeed.
        int error;
        float result;
    } cases[] = {
        {disk::Arithmetic::Add, 2, 3, 0, 5},
        {disk::Arithmetic::Divide, 1, 0, error::DivisionByZero, 0},
        {disk::Arithmetic::Multiply, 1e30f, 1e30f, error::Overflow, 0},
        {disk::Arithmetic::Power, -8, 0.5f, error::IllegalFunctionCall, 0},
        {disk::Arithmetic::Power, 0, -1, error::DivisionByZero, 0},
        {disk::Arithmetic::Power, 2, 10, 0, 1024},
        {disk::Arithmetic::Subtract, 1, 3, 0, -2},
    };
    // No keys are queued, so an error box in one of these cases would end the test with
    // KeyScriptEnded. The failures are picked by value: 1e30 times 1e30 exceeds the float range,
    // -8 to the power 0.5 has no real result, and 0 to the power -1 is a division by zero.
    for (const Case& c : cases) {
        ProgramFixture f;
        float result = 0;
        bool ok = disk::arithmetic(f.context, c.operation, c.a, c.b, result);
        EXPECT_EQ(ok, c.error == 0);
        EXPECT_EQ(f.context.state.errorNumber, c.error);
        // The result is compared only after success; the 0 in the failing rows is a filler.
        if (ok) {
            EXPECT_EQ(result, c.result);
        }
    }
}

}  // namespace
}  // namespace homefin
