/*
 * Tests which screen rows are printed, how characters are replaced and what happens after each
 * answer or a failed print. The printer is either a file, read back as text, or a command that
 * cannot be started. Keys are queued before printScreen runs, and an empty queue afterwards shows
 * that the expected questions and boxes were answered.
 */
#include "common/accessories/print_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "platform/error_numbers.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_assertions.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

// Places text in row 2, just above the printed area, and in rows 3 and 24, its first and last
// rows.
struct PrintScreenFixture : ProgramFixture {
    PrintScreenFixture() {
        drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, printerFile(), ""});
        showHelpLine(context, help::kMenu);
        printAt(context, "TOP ROW", 2, 1, 7);
        // Codes at the limits: 1 is below 32 and 129 above 128, so both become "*", while 127 and
        // 128 are kept.
        printAt(context, "\xDA\xC4 box \x01\x7F\x80\x81", 3, 1, 7);
        printAt(context, "LAST", 24, 77, 7);
    }
    std::filesystem::path printerFile() { return drives.root() / "printer.txt"; }
    std::string printed() {
        std::ifstream in(printerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST(PrintScreen, RowsThreeToTwentyFourWithStarsForOddCharacters) {
    PrintScreenFixture f;
    auto lines = printScreenLines(f.context);
    // Rows 3 to 24 inclusive, so index 21 is row 24, and column 77 is index 76.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0].substr(0, 11), "** box *\x7F\x80*");
    EXPECT_EQ(lines[21].substr(76), "LAST");
}

TEST(PrintScreen, YesPrintsTheScreenAndALineOfStars) {
    PrintScreenFixture f;
    f.console.type("y");
    printScreen(f.context);
    std::string text = f.printed();
    EXPECT_EQ(text.find("TOP ROW"), std::string::npos);
    EXPECT_NE(text.find("** box *"), std::string::npos);
    EXPECT_NE(text.find(std::string(80, '*') + "\r\n"), std::string::npos);
    EXPECT_EQ(f.context.state.errorFlag, 0);
}

TEST(PrintScreen, AnyOtherAnswerPrintsNothing) {
    PrintScreenFixture f;
    f.console.type("{Esc}");
    printScreen(f.context);
    // If no file was created, printed() also returns an empty string.
    EXPECT_EQ(f.printed(), "");
}

TEST(PrintScreen, UnreachablePrinterShowsTheBoxAndReturns) {
    PrintScreenFixture f;
    f.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::Command, {}, "/nonexistent/lp"});
    Screen before = f.console.screen();
    // "Y" answers the question, the blank the error box. No second question follows, because only
    // FINHUB repeats after a failure.
    f.console.type("Y ");
    printScreen(f.context);
    EXPECT_EQ(f.context.state.errorFlag, 0);
    EXPECT_TRUE(testing::sameScreen(before, f.console.screen()));
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(PrintScreen, MainProgramAsksAgainAfterAFailedPrint) {
    PrintScreenFixture f;
    f.context.program = ProgramId::Finhub;
    f.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::Command, {}, "/nonexistent/lp"});
    f.console.type("Y Y N");  // yes, the box's key, yes again, the box, then no
    printScreen(f.context);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    // One tone for each of the two failed prints.
    EXPECT_EQ(f.console.tones().size(), 2u);
}

}  // namespace
}  // namespace homefin
