/*
 * Checks how failed disk operations and arithmetic are trapped: what the program state records,
 * when the error box appears, and that the screen is whole again afterwards. Keys are queued
 * before each call that shows a box, since the box reads them before the call returns. The tone
 * count tells whether a box was shown, because a restored screen no longer does.
 */
#include "common/disk_access.h"

#include <gtest/gtest.h>

#include "common/screen_routines.h"
#include "platform/error_numbers.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_assertions.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Makes each row unique in letter and attribute, row 1 being 'B' with 1 and row 25 'Z' with 25, so
// that a wrongly restored row cannot go unnoticed.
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
    // Closes the box from within disk::open.
    f.console.type("x");
    EXPECT_FALSE(disk::open(f.context, 1, DriveIndex::Data, "TRANSACT.DAT", OpenMode::Random, 128));
    EXPECT_EQ(f.context.state.errorFlag, 1);
    EXPECT_EQ(f.context.state.errorNumber, error::DiskNotReady);
    EXPECT_TRUE(testing::sameScreen(before, f.console.screen()));
    ASSERT_EQ(f.console.tones().size(), 1u);
    EXPECT_EQ(f.console.tones()[0], (ToneRecord{440, 1}));
}

TEST(ErrorBox, DrawnAtRowTwelveColumnTwentyFive) {
    ProgramFixture f;
    // Looks up the table index of the expected text; the loop ends only because the fixture's
    // block lists DiskFull.
    int k = 1;
    while (f.block.errorCode[k] != error::DiskFull) ++k;
    // With no key left the box stays on screen where its key is awaited.
    EXPECT_THROW(errorBox(f.context, error::DiskFull), KeyScriptEnded);
    // 31 columns are 29 of content and two borders, which puts the right edge at column 55.
    EXPECT_EQ(f.console.text(12, 25, 31), boxTop(29));
    EXPECT_EQ(f.console.text(13, 25, 31), "\xB3" + f.block.errorText[k] + "\xB3");
    EXPECT_EQ(f.console.text(14, 25, 31), boxSide(29));
    EXPECT_EQ(f.console.text(15, 25, 31), "\xB3" + f.block.errorFooter + "\xB3");
    EXPECT_EQ(f.console.text(16, 25, 31), boxBottom(29));
    for (int r = 12; r <= 16; ++r)
        for (int c = 25; c <= 55; ++c) ASSERT_EQ(f.console.attribute(r, c), 112);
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
    // Each case gets its own fixture and differs in what suppresses the box: the error number, a
    // flag already set, quiet mode or the program.
    for (const Case& c : cases) {
        ProgramFixture f(c.program);
        f.context.state.errorFlag = c.errorFlag;
        f.context.state.quiet = c.quiet;
        Screen before = f.console.screen();
        EXPECT_FALSE(trap(f.context, c.number)) << c.what;  // no key needed: no box
        EXPECT_TRUE(testing::sameScreen(before, f.console.screen())) << c.what;
        EXPECT_TRUE(f.console.tones().empty()) << c.what;
        // The caller still learns of the failure when no box is drawn.
        EXPECT_EQ(f.context.state.errorFlag, 1) << c.what;
        EXPECT_EQ(f.context.state.errorNumber, c.number) << c.what;
    }
}

TEST(ErrorBox, MainProgramsFirstKnownErrorOnlyArmsTheBox) {
    ProgramFixture f(ProgramId::Finhub);
    f.context.state.errorBoxArmed = false;
    EXPECT_FALSE(trap(f.context, error::DiskNotReady));
    EXPECT_TRUE(f.console.tones().empty());
    // Needed because a set flag suppresses the box, which would mask the effect of arming.
    f.context.state.errorFlag = 0;
    f.console.type(" ");
    EXPECT_FALSE(trap(f.context, error::DiskNotReady));
    EXPECT_EQ(f.console.tones().size(), 1u);
}

TEST(Arithmetic, ErrorsAreTrapped) {
    struct Case {
        disk::Arithmetic operation;
        float a, b;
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
    // No key is supplied, so these errors have to be trapped without a box. The overflow case
    // multiplies 1e30 by itself, and 1e60 is far beyond a float's limit of about 3.4e38.
    for (const Case& c : cases) {
        ProgramFixture f;
        float result = 0;
        bool ok = disk::arithmetic(f.context, c.operation, c.a, c.b, result);
        EXPECT_EQ(ok, c.error == 0);
        EXPECT_EQ(f.context.state.errorNumber, c.error);
        // In failing cases the expected result is not used. The successful ones give 5, 1024 and
        // -2, which a float holds exactly, so plain equality is enough.
        if (ok) {
            EXPECT_EQ(result, c.result);
        }
    }
}

}  // namespace
}  // namespace homefin
