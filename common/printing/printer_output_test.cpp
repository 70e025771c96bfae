/*
 * Checks the printer routine against a file that takes the printer's place, with scripted keys for
 * the user. A test types its keys, runs the routine, then compares things such as the printed
 * bytes, the keys left over and the screen state. Leftover keys show how many the routine read,
 * error box included. Failures are brought about by an unknown device, a full device, occupied
 * channels and a command that does not exist.
 */
#include "common/printing/printer_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/screen/messages.h"
#include "tests/support/program_fixture.h"

namespace homefin {
namespace {

using testing::ProgramFixture;

struct PrinterFixture : ProgramFixture {
    PrinterFixture() { printTo(printerFile()); }
    void printTo(const std::filesystem::path& file) {
        drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::File, file, ""});
    }
    std::filesystem::path printerFile() { return drives.root() / "printer.txt"; }
    // Read in binary, so the CR LF pairs arrive unchanged for the comparison.
    std::string printed() {
        std::ifstream in(printerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST(PrinterReady, AnswersByKeyAndKind) {
    struct Case {
        const char* keys;
        OtherKeys others;
        bool ready;
        std::size_t keysLeft;
    };
    // Under MeanNo the x of "xy" already answers, so y is left over; under WaitAgain x and Enter
    // are passed over and y is taken.
    const Case cases[] = {
        {"y", OtherKeys::WaitAgain, true, 0},         {"Y", OtherKeys::WaitAgain, true, 0},
        {"n", OtherKeys::WaitAgain, false, 0},        {"{Esc}", OtherKeys::WaitAgain, false, 0},
        {"x{Enter}y", OtherKeys::WaitAgain, true, 0}, {"xy", OtherKeys::MeanNo, false, 1},
        {"{Enter}", OtherKeys::MeanNo, false, 0},
    };
    for (const Case& c : cases) {
        PrinterFixture f;
        f.console.type(c.keys);
        EXPECT_EQ(askPrinterReady(f.context, help::kMenu, c.others), c.ready) << c.keys;
        EXPECT_EQ(f.console.keysLeft(), c.keysLeft) << c.keys;
        EXPECT_EQ(f.context.state.message, kPrinterReadyMessage);
        EXPECT_EQ(f.context.state.helpText, help::kMenu);
    }
}

TEST(PrinterOutput, LinesGoOutWithCarriageReturnAndLineFeed) {
    PrinterFixture f;
    {
        PrinterOutput printer(f.context);
        ASSERT_TRUE(printer.open());
        EXPECT_TRUE(printer.send("FIRST"));
        // An empty line still puts its CR LF out, the second pair in the expected text.
        EXPECT_TRUE(printer.send(""));
        EXPECT_TRUE(printer.close());
        EXPECT_FALSE(printer.isOpen());
        EXPECT_FALSE(printer.send("after the end"));
    }
    EXPECT_EQ(f.printed(), "FIRST\r\n\r\n");
    for (int channel = 1; channel <= kChannelCount; ++channel)
        EXPECT_FALSE(f.drives.drives().isOpen(channel));
}

// Text holds the screen's characters and reaches a UTF-8 printer as UTF-8; a printer's own
// codes go out byte for byte.
TEST(PrinterOutput, TextGoesOutAsUtf8AndCodesAsTheyAre) {
    PrinterFixture f;
    {
        PrinterOutput printer(f.context);
        ASSERT_TRUE(printer.open());
        // The literal is split after \x9c because a hex escape takes in the digits that follow and
        // would swallow the 12.
        EXPECT_TRUE(printer.send("CAF\x82 \x9c" "12.00 \xdb\xdd"));
        // 0x82 stays one byte here, while send() turns it into é above.
        EXPECT_TRUE(printer.sendBytes("\x1b\x0f\x82"));
        EXPECT_TRUE(printer.close());
    }
    EXPECT_EQ(f.printed(), "CAF\u00e9 \u00a312.00 \u2588\u258c\r\n\x1b\x0f\x82\r\n");
}

TEST(PrinterOutput, FailuresShowTheBoxAndLeaveTheErrorFlagClear) {
    // An unknown device cannot be opened.
    PrinterFixture unknown;
    unknown.block.handoverText[printerDevice] = "LPT2:";
    unknown.console.type(" ");  // the error box's key
    PrinterOutput none(unknown.context);
    EXPECT_FALSE(none.open());
    EXPECT_EQ(unknown.context.state.errorFlag, 0);
    EXPECT_EQ(unknown.console.keysLeft(), 0u);
    EXPECT_EQ(unknown.console.tones().size(), 1u);

    // A printer that takes no line: the open succeeds, the line does not go out.
    PrinterFixture full;
    // On Linux, writes to /dev/full fail with no space left, though opening it works.
    full.printTo("/dev/full");
    full.console.type(" ");
    PrinterOutput printer(full.context);
    ASSERT_TRUE(printer.open());
    EXPECT_FALSE(printer.send("LOST"));
    EXPECT_EQ(full.context.state.errorFlag, 0);
    EXPECT_EQ(full.console.keysLeft(), 0u);

    // No free channel.
    PrinterFixture busy;
    // With the channels taken, freeChannel() has none to give and open() fails before it reaches
    // the printer.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        ASSERT_EQ(busy.drives.drives().open(channel, 'B', "F" + std::to_string(channel),
                                            OpenMode::Random, 1),
                  0);
    busy.console.type(" ");
    PrinterOutput nowhere(busy.context);
    EXPECT_FALSE(nowhere.open());
    EXPECT_EQ(busy.context.state.errorFlag, 0);
}

TEST(PrinterOutput, OpenWhenReadyAsksAgainAfterAFailedOpen) {
    PrinterFixture f;
    // The ready question is answered with yes, but the command cannot run, so open() fails and the
    // question returns.
    f.drives.drives().setPrinter("LPT1:", {PrinterTarget::Kind::Command, {}, "/nonexistent/lp"});
    f.console.type("y n");  // yes, the error box's key, then no
    PrinterOutput printer(f.context);
    EXPECT_FALSE(openWhenReady(f.context, printer, help::kMenu, OtherKeys::WaitAgain));
    EXPECT_EQ(f.console.keysLeft(), 0u);

    PrinterFixture g;
    g.console.type("y");
    PrinterOutput ready(g.context);
    EXPECT_TRUE(openWhenReady(g.context, ready, help::kMenu, OtherKeys::WaitAgain));
    EXPECT_TRUE(ready.isOpen());
    // Still the stand-by text: a successful open puts no new message up.
    EXPECT_EQ(g.context.state.message, kStandByMessage);
}

TEST(EscapeTyped, OnlyEscCountsAndTheKeysTypedAreUsedUp) {
    PrinterFixture f;
    EXPECT_FALSE(escapeTyped(f.context));
    f.console.type("ab");
    EXPECT_FALSE(escapeTyped(f.context));
    EXPECT_EQ(f.console.keysLeft(), 0u);
    // Esc counts even with b typed after it, and b is used up as well.
    f.console.type("a{Esc}b");
    EXPECT_TRUE(escapeTyped(f.context));
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

}  // namespace
}  // namespace homefin
