/*
 * Checks the directory layout on plain strings first, then the whole view on a scripted keyboard
 * and an in-memory screen and disk. A script that runs out makes the view throw KeyScriptEnded,
 * which lets a test look at the screen while the list is still standing. Scripts that end with a
 * leaving key check what remains afterwards.
 */
#include "common/widgets/directory_view.h"

#include <gtest/gtest.h>

#include "common/screen/messages.h"
#include "platform/error_numbers.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

const std::string kHeadingA = "DIRECTORY OF DISK CURRENTLY IN DRIVE A";

bool rowsBlank(const MemoryConsole& console, int from, int to) {
    for (int row = from; row <= to; ++row)
        if (console.row(row) != std::string(80, ' ')) return false;
    return true;
}

// Five cells of 16 columns fill a row, so the sixth name starts a second line. E.DAT begins after
// 64 columns and has 5 characters, which gives the trimmed length of 69.
TEST(WideDirectoryLines, SeveralNamesToALine) {
    std::vector<std::string> names{"A.DAT", "B.DAT", "C.DAT", "D.DAT", "E.DAT", "F.DAT"};
    std::vector<std::string> lines = wideDirectoryLines(names, 19);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 21), "A.DAT           B.DAT");
    EXPECT_EQ(lines[0].size(), 69u);  // no trailing blanks
    EXPECT_EQ(lines[1], "F.DAT");
}

// The 27-character name takes two cells, so five blanks stand before X at column 33. The 23 short
// names need five lines; with three allowed, two show 10 names and the third counts 13.
TEST(WideDirectoryLines, LongNamesTakeMoreCellsAndOverflowIsCounted) {
    std::vector<std::string> names{"a-rather-long-file-name.txt", "X"};
    EXPECT_EQ(wideDirectoryLines(names, 19)[0], "a-rather-long-file-name.txt     X");
    std::vector<std::string> many(23, "FILE.DAT");
    std::vector<std::string> lines = wideDirectoryLines(many, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "... 13 MORE");
    EXPECT_TRUE(wideDirectoryLines({}, 19).empty());
}

TEST(ViewDirectory, ListsTheChosenDriveInLowerCaseToo) {
    ProgramFixture f(ProgramId::Reghub);
    f.drives.write('A', "REGADD.PRG", "");
    f.drives.write('A', "HF1.EXE", "");
    printAt(f.context, "old text", 10, 5, 7);
    // The x and the 7 are refused and the question keeps waiting; the small a is taken as drive A.
    f.console.type("x7a");
    EXPECT_THROW(viewDirectory(f.context), KeyScriptEnded);
    EXPECT_EQ(f.console.text(4, 20, 38), kHeadingA);
    EXPECT_EQ(f.console.row(6).substr(0, 26), "HF1.EXE         REGADD.PRG");
    EXPECT_TRUE(rowsBlank(f.console, 7, 24));
    EXPECT_EQ(f.context.state.message, kCommandKeysMessage);
    EXPECT_EQ(f.context.state.helpText, help::kMenu);
}

TEST(ViewDirectory, OnlyEscLeavesAndTheListStays) {
    ProgramFixture f(ProgramId::Reghub);
    f.drives.write('B', "GENERAL.INF", "");
    // Enter, x and F1 must not leave the list. No keys left over proves that the view waited for
    // the Esc.
    f.console.type("B{Enter}x{F1}{Esc}");
    viewDirectory(f.context);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.console.row(6).substr(0, 11), "GENERAL.INF");
}

TEST(ViewDirectory, EscAtTheQuestionLeavesTheScreen) {
    ProgramFixture f(ProgramId::Reghub);
    printAt(f.context, "old text", 10, 5, 7);
    f.console.type("{Esc}");
    viewDirectory(f.context);
    EXPECT_EQ(f.console.text(10, 5, 8), "old text");
    EXPECT_EQ(f.console.text(2, 3, 26), "WHICH DISK DRIVE?(A/B/C/D)");
}

TEST(ViewDirectory, PhantomDriveBShowsTheHeadingOnly) {
    ProgramFixture f(ProgramId::Reghub);
    f.drives.eject('B');
    // With B neither mapped nor named as a drive in the block, isPhantomDrive is true and the disk
    // is not read.
    f.block.handoverText[dataDrive] = "A";
    f.console.type("b{Esc}");
    viewDirectory(f.context);
    EXPECT_EQ(f.console.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE B");
    EXPECT_TRUE(rowsBlank(f.console, 5, 24));
    EXPECT_TRUE(f.console.tones().empty());  // no error box
    EXPECT_EQ(f.context.state.errorFlag, 0);
}

TEST(ViewDirectory, AnEmptyDriveInUseShowsTheErrorBoxThenTheHeading) {
    ProgramFixture f(ProgramId::Reghub);
    f.drives.eject('B');  // the data drive: not a phantom
    int known = 0;
    // Finds the table entry for the expected error, so that the test does not depend on its
    // position; 0 stands for not found.
    for (int k = 1; k <= 17; ++k)
        if (f.block.errorCode[k] == error::DiskNotReady) known = k;
    ASSERT_NE(known, 0);
    f.console.type("B");
    EXPECT_THROW(viewDirectory(f.context), KeyScriptEnded);  // waiting in the error box
    EXPECT_EQ(f.console.text(13, 26, 29).substr(0, 5), f.block.errorText[known].substr(0, 5));

    ProgramFixture g(ProgramId::Reghub);
    g.drives.eject('B');
    // The blank answers the error box and Esc then leaves the view, which shows that a failed list
    // still reaches the heading.
    g.console.type("B {Esc}");
    viewDirectory(g.context);
    EXPECT_EQ(g.console.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE B");
    EXPECT_EQ(g.context.state.errorFlag, 0);
    EXPECT_EQ(g.console.tones().size(), 1u);
}

TEST(ViewDirectory, MainProgramLeavesWithAnyKeyAndBlanksTheWorkArea) {
    ProgramFixture f(ProgramId::Finhub);
    f.drives.write('A', "FINHUB.PRG", "");
    f.console.type("a");
    EXPECT_THROW(viewDirectory(f.context, DirectoryStyle::MainProgram), KeyScriptEnded);
    EXPECT_EQ(f.console.text(4, 20, 38), kHeadingA);
    // The second run types x after the drive letter: a key that would not leave the module style
    // ends this one and blanks the heading row too.
    f.console.type("ax");
    viewDirectory(f.context, DirectoryStyle::MainProgram);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_TRUE(rowsBlank(f.console, 4, 24));
}

}  // namespace
}  // namespace homefin
