/*
 * Runs the whole calculator on a memory console with scripted keys. The window is gone once
 * calculator() returns, so what it shows is examined by a function that the console calls just
 * before each key is read. That function receives the number of keys already read, so n == 3 means
 * the effects of three keys are on the screen. After the return the tests look at the hand-over
 * block, the error flag and the restored screen.
 */
#include "common/accessories/calculator.h"

#include <fstream>

#include <gtest/gtest.h>

#include "common/accessories/calculator_test_console.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/screen_routines.h"
#include "platform/error_numbers.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;
using testing::WatchedConsole;

// Attribute bytes, foreground plus 16 times background: 31 is 15 on 1, 79 is 15 on 4 and 241 is 1
// on 15.
constexpr std::uint8_t kLabelColour = 31, kDisplayColour = 79, kHighlight = 241;

struct CalculatorFixture : ProgramFixture {
    // Must stay declared before calc, whose initialiser uses it. The block, drives and settings
    // come from the base fixture, so tests can prepare and inspect them there.
    WatchedConsole watched;
    ProgramContext calc{ProgramId::Regadd, watched, drives.drives(), block, settings};

    CalculatorFixture() {
        // The key wait needs these for the test that opens the calculator with F7.
        calc.hotKeys = standardHotKeys();
        // Something under the window to be put back.
        for (int row = 1; row <= 25; ++row)
            printAt(calc, std::string(80, static_cast<char>('a' + row)), row, 1,
                    static_cast<std::uint8_t>(row));
    }
    // The 13 places of the display, row 6, columns 17 to 29.
    std::string shown() const { return watched.text(6, 17, 13); }
    // Runs the calculator with `keys` and returns the display as it stood at the final key.
    std::string run(const std::string& keys) {
        watched.type(keys);
        // For "2+3={Esc}" five keys are waiting, so the look happens at n == 4, after "=" has been
        // handled and before Esc closes the window.
        const std::size_t last = watched.keysLeft() - 1;
        std::string atLast;
        watched.watch([&](int n) {
            if (static_cast<std::size_t>(n) == last) atLast = shown();
        });
        calculator(calc);
        // The function refers to local variables of run(), so it must be removed before they go
        // out of scope.
        watched.watch(nullptr);
        return atLast;
    }
    // Reads the first character of a label; the offsets in the block count from the window's
    // corner at row 5, column 15.
    std::uint8_t labelAttribute(int index) const {
        return watched.attribute(5 + block.calcKeyRow[index], 15 + block.calcKeyCol[index]);
    }
};

TEST(Calculator, OpensWithFrameZeroAndLabels) {
    CalculatorFixture f;
    // With Esc as the only key, the checks run once, on the window as it opens.
    f.watched.type("{Esc}");
    f.watched.watch([&](int) {
        EXPECT_EQ(f.watched.text(5, 15, 17), boxTop(15));
        EXPECT_EQ(f.watched.text(12, 15, 1), "\xB3");
        EXPECT_EQ(f.watched.text(19, 15, 17), boxBottom(15));
        EXPECT_EQ(f.watched.attribute(5, 15), 14);
        // Thirteen blanks, the zero and one more blank fill the inside of the frame from column 16
        // to 30.
        EXPECT_EQ(f.watched.text(6, 16, 15), "             0 ");
        EXPECT_EQ(f.watched.attribute(6, 16), kDisplayColour);
        for (int index = 1; index <= 23; ++index) {
            const std::string& label = f.block.calcKeyLabel[index];
            EXPECT_EQ(f.watched.text(5 + f.block.calcKeyRow[index], 15 + f.block.calcKeyCol[index],
                                     static_cast<int>(label.size())),
                      label);
            EXPECT_EQ(f.labelAttribute(index), kLabelColour) << index;
        }
    });
    calculator(f.calc);
}

TEST(Calculator, SumThenProductWithEnter) {
    CalculatorFixture f;
    EXPECT_EQ(f.run("2+3={Esc}"), "            5");
    // A second opening on the same fixture starts with a blank display, so the 5 from the run
    // before plays no part.
    EXPECT_EQ(f.run("2+3=*4{Enter}{Esc}"), "           20");
    // The operator label stays highlighted until the result is in.
    f.watched.type("2+{Esc}");
    f.watched.watch([&](int n) {
        // Both "2" and "+" have been handled and Esc has not; label 19 is "+".
        if (n == 2) {
            EXPECT_EQ(f.labelAttribute(19), kHighlight);
        }
    });
    calculator(f.calc);
}

TEST(Calculator, DivisionByZeroShowsErrorAndTheNextDigitStartsAfresh) {
    CalculatorFixture f;
    EXPECT_EQ(f.run("1/0={Esc}"), "* E R R O R *");
    EXPECT_EQ(f.run("1/0=7{Esc}"), "            7");
    // The flag must not stay set for the program that opened the calculator.
    EXPECT_EQ(f.calc.state.errorFlag, 0);
}

TEST(Calculator, ErrorBoxComesFirstWhenTheNumberIsKnown) {
    CalculatorFixture f;
    // Entering the number and its text in the same place of both tables is what makes it known, so
    // the box appears.
    f.block.errorCode[17] = error::DivisionByZero;
    f.block.errorText[17] = "      DIVISION BY ZERO       ";
    f.watched.type("1/0=x{Esc}");  // "x" answers the box
    std::string boxLine, afterBox;
    f.watched.watch([&](int n) {
        // After four keys the box is waiting for its answer. One key later it has been answered
        // and the display carries the error text.
        if (n == 4) boxLine = f.watched.text(13, 26, 29);
        if (n == 5) afterBox = f.shown();
    });
    calculator(f.calc);
    EXPECT_EQ(boxLine, "      DIVISION BY ZERO       ");
    EXPECT_EQ(afterBox, "* E R R O R *");
    EXPECT_EQ(f.calc.state.errorFlag, 0);
    EXPECT_NE(std::find(f.watched.tones().begin(), f.watched.tones().end(), ToneRecord{440, 1}),
              f.watched.tones().end());
}

TEST(Calculator, OverflowShowsError) {
    CalculatorFixture f;
    // The first product is about 1E+26; multiplying it by about 1E+13 gives 1E+39, beyond the
    // single-precision limit of about 3.4E+38.
    EXPECT_EQ(f.run("9999999999999*9999999999999=*9999999999999={Esc}"), "* E R R O R *");
}

TEST(Calculator, FourteenthDigitAndSecondPointIgnored) {
    CalculatorFixture f;
    EXPECT_EQ(f.run("12345678901234{Esc}"), "1234567890123");
    EXPECT_EQ(f.run("3.1.4{Esc}"), "         3.14");
}

TEST(Calculator, SignChange) {
    CalculatorFixture f;
    EXPECT_EQ(f.run("12.5:{Esc}"), "        -12.5");
    EXPECT_EQ(f.run("12.5:;{Esc}"), "         12.5");
}

TEST(Calculator, MemoryClearRemovesHighlightAndRecallGivesZero) {
    CalculatorFixture f;
    std::uint8_t afterStore = 0, afterClear = 0;
    std::string recalled;
    f.watched.type("12MCR{Esc}");
    f.watched.watch([&](int n) {
        // The counts follow the script: 3 is after "M", 4 after "C" and 5 after "R".
        if (n == 3) afterStore = f.labelAttribute(14);
        if (n == 4) afterClear = f.labelAttribute(14);
        if (n == 5) recalled = f.shown();
    });
    calculator(f.calc);
    EXPECT_EQ(afterStore, kHighlight);
    EXPECT_EQ(afterClear, kLabelColour);
    EXPECT_EQ(recalled, "            0");
    // The emptied memory has reached the block as well, so the next opening finds no old value.
    EXPECT_EQ(f.block.calcMemory, "            0");
}

TEST(Calculator, MemoryAndItsHighlightCarryOverToTheNextOpening) {
    CalculatorFixture f;
    // The first opening only fills the memory; the second, on the same block, has to find it
    // there.
    f.run("42M{Esc}");
    EXPECT_EQ(f.block.calcMemory, "           42");
    EXPECT_EQ(f.block.calcMemoryDigits, 2);
    std::uint8_t atOpen = 0;
    f.watched.type("R{Esc}");
    f.watched.watch([&](int n) {
        // At n == 0 no key has been read, so the highlight can only come from the drawing at the
        // opening.
        if (n == 0) atOpen = f.labelAttribute(14);
    });
    calculator(f.calc);
    EXPECT_EQ(atOpen, kHighlight);
    EXPECT_EQ(f.block.calcDisplay, "           42");
}

TEST(Calculator, EscLeavesTheResultInTheBlockAndTheScreenAsItWas) {
    CalculatorFixture f;
    // These values are set apart from those the calculator uses while drawing, so a missing
    // restore would show in the checks below.
    f.calc.state.colour = 23;
    f.calc.state.fieldRow = 9;
    f.calc.state.fieldColumn = 33;
    f.watched.cursor() = CursorState{9, 35, true, 6, 7};
    // Taken after the setup and before the opening, so it is the state that must return exactly.
    Screen before = f.watched.screen();
    f.watched.type("6*7={Esc}");
    calculator(f.calc);
    EXPECT_EQ(f.block.calcDisplay, "           42");
    EXPECT_EQ(f.watched.screen(), before);
    EXPECT_EQ(f.watched.cursor(), (CursorState{9, 35, true, 6, 7}));
    EXPECT_EQ(f.calc.state.colour, 23);
    EXPECT_EQ(f.calc.state.fieldRow, 9);
    EXPECT_EQ(f.calc.state.fieldColumn, 33);
}

TEST(Calculator, OpensFromTheKeyWaitAndF7InsideDoesNothing) {
    CalculatorFixture f;
    Screen before = f.watched.screen();
    // The first F7 opens the calculator. The second one and F8 are ignored inside it, so 5+1=
    // still gives 6, and the "x" is left for the next wait.
    f.watched.type("{F7}5{F7}{F8}+1={Esc}x");
    EXPECT_EQ(waitKey(f.calc), "");
    EXPECT_EQ(f.block.calcDisplay, "            6");
    EXPECT_EQ(f.watched.screen(), before);
    // If this stayed set, the program would still count the calculator as open.
    EXPECT_FALSE(f.calc.state.calculatorRunning);
    EXPECT_EQ(waitKey(f.calc), "x");
}

TEST(Calculator, PrintScreenInsideShowsTheCalculatorOnPaper) {
    CalculatorFixture f;
    const auto paper = f.drives.root() / "printer.txt";
    f.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, paper, ""});
    f.watched.type("77{F9}y{Esc}");
    calculator(f.calc);
    std::ifstream in(paper, std::ios::binary);
    std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The inside of the frame is 15 wide: a blank, the 13 places of the display with 77 at the
    // end, and a blank. That makes twelve blanks before 77 and one after it, with "*" printed for
    // the frame's sides.
    EXPECT_NE(printed.find("*" + std::string(12, ' ') + "77 *"), std::string::npos);
    EXPECT_EQ(f.block.calcDisplay, "           77");
}

TEST(Calculator, MonochromeShowsBlackOnWhite) {
    CalculatorFixture f;
    f.block.monochrome = 1;
    f.watched.type("{Esc}");
    f.watched.watch([&](int) {
        // 112 is 0 on 7, black on white, used for the display and labels; the frame's 7 is white
        // on black.
        EXPECT_EQ(f.watched.attribute(6, 17), 112);
        EXPECT_EQ(f.watched.attribute(5, 15), 7);
        EXPECT_EQ(f.labelAttribute(1), 112);
    });
    calculator(f.calc);
}

TEST(Calculator, LabelsOutsideTheWindowAreCutAtItsEdge) {
    CalculatorFixture f;
    f.block.calcKeyCol[13] = 10;  // "<Esc> EXIT" would run from column 25 to 34
    f.block.calcKeyRow[5] = 20;   // below the window
    Screen before = f.watched.screen();
    f.watched.type("{Esc}");
    f.watched.watch([&](int) {
        // Columns 25 to 30 are the last six inside the frame, so "EXIT" is cut off.
        EXPECT_EQ(f.watched.text(7, 25, 6), "<Esc> ");
        EXPECT_EQ(f.watched.text(7, 31, 1), "\xB3");
        // Column 32 lies outside the frame, so it must still show what was there before the
        // opening.
        EXPECT_EQ(f.watched.screen().at(7, 32), before.at(7, 32));
        // Row offset 20 would put label 5 on row 25, below the bottom edge on row 19, so nothing
        // of it may appear there.
        EXPECT_EQ(f.watched.screen().at(25, 19), before.at(25, 19));
    });
    calculator(f.calc);
}

}  // namespace
}  // namespace homefin
