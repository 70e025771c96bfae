/*
 * Checks the screen writes cell by cell: clipping, monochrome mapping, saved rectangles, scrolling
 * and box strings. The tests paint the screen with known marks first, so that moved, blanked and
 * untouched cells can be told apart. scrollWindow arguments count from 0, while the console is
 * read back with rows and columns from 1.
 */
#include "common/screen/screen_routines.h"

#include <gtest/gtest.h>

#include "common/screen/colours.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_assertions.h"

namespace homefin {
namespace {

using testing::ProgramFixture;
using testing::sameScreen;

TEST(PrintAt, WritesCellsWithoutMovingTheCursor) {
    ProgramFixture f;
    f.context.console.cursor().row = 9;
    printAt(f.context, "ABC", 2, 79, 31);
    EXPECT_EQ(f.console.text(2, 79, 2), "AB");  // the rest falls off the edge
    EXPECT_EQ(f.console.attribute(2, 80), 31);
    EXPECT_EQ(f.context.console.cursor().row, 9);
    // An empty text writes no cell, so the attribute stays 7 and does not become 31.
    printAt(f.context, "", 3, 1, 31);
    EXPECT_EQ(f.console.attribute(3, 1), 7);
}

TEST(PrintAt, MonochromeMapsEveryColourToTwoAttributes) {
    // 15 and 16 stand on either side of the limit in adjustAttribute.
    struct Case {
        std::uint8_t given, shown;
    } cases[] = {{7, 7}, {15, 7}, {14, 7}, {16, 112}, {31, 112}, {79, 112}, {112, 112}, {224, 112}};
    // Either condition in isMonochrome must be enough by itself, so each gets a new fixture with
    // only that one set.
    for (bool byBlock : {true, false}) {
        ProgramFixture f;
        if (byBlock)
            f.block.monochrome = 1;
        else
            f.context.state.displayType = 3;
        for (const Case& c : cases) {
            printAt(f.context, "x", 5, 5, c.given);
            EXPECT_EQ(f.console.attribute(5, 5), c.shown) << int(c.given);
            fillAttribute(f.context, 5, 5, 1, c.given);
            EXPECT_EQ(f.console.attribute(5, 5), c.shown) << int(c.given);
        }
    }
}

TEST(FillAttribute, LeavesTheCharacters) {
    ProgramFixture f;
    printAt(f.context, "HELLO", 4, 1, 7);
    // Covers columns 2 to 4; columns 1 and 5 are checked as the neighbours that keep 7.
    fillAttribute(f.context, 4, 2, 3, 79);
    EXPECT_EQ(f.console.text(4, 1, 5), "HELLO");
    EXPECT_EQ(f.console.attribute(4, 1), 7);
    EXPECT_EQ(f.console.attribute(4, 2), 79);
    EXPECT_EQ(f.console.attribute(4, 4), 79);
    EXPECT_EQ(f.console.attribute(4, 5), 7);
}

TEST(SaveRect, RestoresExactly) {
    ProgramFixture f;
    // Each row gets its own letter and its own number as attribute, so a row restored in the wrong
    // place would show.
    for (int r = 1; r <= 25; ++r) printAt(f.context, std::string(80, 'a' + r % 26), r, 1, r);
    Screen before = f.console.screen();
    SavedRect saved = saveRect(f.context, 12, 25, 31, 5);
    // 31 columns * 5 rows * 2 bytes = 310.
    EXPECT_EQ(saved.bytes.size(), 310u);
    printAt(f.context, std::string(31, '#'), 13, 25, 112);
    // Row 16 is the last of the saved rows 12 to 16, so the restore has to reach the bottom edge.
    printAt(f.context, std::string(31, '#'), 16, 25, 112);
    restoreRect(f.context, saved);
    EXPECT_TRUE(sameScreen(before, f.console.screen()));
}

TEST(ScrollWindow, UpDownAndClear) {
    ProgramFixture f;
    for (int r = 1; r <= 6; ++r) printAt(f.context, std::string(10, '0' + r), r, 1, 30);
    scrollWindow(f.context, 6, 1, 1, 2, 4, 5);  // rows 2-5, columns 3-6 up one line
    EXPECT_EQ(f.console.text(2, 1, 10), "2233332222");
    EXPECT_EQ(f.console.text(4, 1, 10), "4455554444");
    EXPECT_EQ(f.console.text(5, 1, 10), "55    5555");
    EXPECT_EQ(f.console.attribute(5, 3), 7);
    EXPECT_EQ(f.console.text(1, 1, 10), "1111111111");
    scrollWindow(f.context, 7, 2, 1, 2, 4, 5);  // down two lines
    // Before this call the window held 3, 4, 5 and blanks in rows 2 to 5. Two lines down puts the
    // 3s in row 4 and the 4s in row 5, and blanks rows 2 and 3.
    EXPECT_EQ(f.console.text(2, 1, 10), "22    2222");
    EXPECT_EQ(f.console.text(3, 1, 10), "33    3333");
    EXPECT_EQ(f.console.text(4, 1, 10), "4433334444");
    scrollWindow(f.context, 7, 0, 0, 0, 4, 9);  // 0 lines clears
    EXPECT_EQ(f.console.text(6, 1, 10), "6666666666");
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(f.console.text(r, 1, 10), std::string(10, ' '));
}

TEST(ScrollWindow, WorkAreaAndListWindows) {
    ProgramFixture f;
    for (int r = 1; r <= 25; ++r) printAt(f.context, std::string(80, 'x'), r, 1, 31);
    scrollListUp(f.context);
    EXPECT_EQ(f.console.text(12, 1, 80), "xx" + std::string(76, ' ') + "xx");
    EXPECT_EQ(f.console.text(13, 1, 80), std::string(80, 'x'));
    // Row 13 still holds x here. The longer window copies row 12, blanked by the scroll up, into
    // it, so blanks there prove that the window reaches row 13.
    scrollListDown(f.context, true);
    EXPECT_EQ(f.console.text(7, 3, 76), std::string(76, ' '));
    EXPECT_EQ(f.console.text(13, 3, 76), std::string(76, ' '));  // the longer window moved too
    clearWorkArea(f.context);
    // Rows 3 and 25 lie just outside the cleared area and must keep their x.
    EXPECT_EQ(f.console.row(3), std::string(80, 'x'));
    for (int r = 4; r <= 24; ++r) EXPECT_EQ(f.console.row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(f.console.row(25), std::string(80, 'x'));
}

TEST(Boxes, UseTheSingleLineCharacters) {
    // An inner width of 2 gives four characters, with the corners or sides included.
    EXPECT_EQ(boxTop(2), "\xDA\xC4\xC4\xBF");
    EXPECT_EQ(boxSide(2), "\xB3  \xB3");
    EXPECT_EQ(boxBottom(2), "\xC0\xC4\xC4\xD9");
}

}  // namespace
}  // namespace homefin
