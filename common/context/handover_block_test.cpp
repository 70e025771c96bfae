/*
 * Checks that a block survives the trip through text, that damaged text is refused without side
 * effects, and that the default block suits the screens that draw it. The round-trip and damage
 * tests share one block filled with awkward values. The layout tests recompute box widths and
 * label positions from the block itself, so an edit to the default tables that no longer fits
 * shows up here.
 */
#include "common/context/handover_block.h"

#include <gtest/gtest.h>

#include "common/context/default_block.h"

namespace homefin {
namespace {

// Starts from the defaults and adds what they lack: a negative number, both 16-bit limits and
// texts that need escaping.
HandoverBlock everyFieldSet() {
    HandoverBlock block = defaultBlock(defaultSettings("/h"));
    block.handoverMenu = 3;
    block.handoverItem = -2;
    block.monochrome = 1;
    block.handoverText[searchScope] = "L";
    block.handoverText[printerDevice] = "LPT2:";
    block.reserved[7] = 32767;
    block.reserved[24] = -32768;
    block.calcDisplay = "  12.5";
    // A line feed would split the field over two lines and a bare percent sign would read as an
    // escape, so this text passes only if both are escaped.
    block.calcMemory = "\n%odd\x01\xFF";
    block.calcMemoryDigits = 4;
    block.calcMemoryPoint = 1;
    block.menuPositionKept = 1;
    block.errorCode[0] = 99;  // nobody reads entry 0, and it still travels
    block.errorText[0] = "unused";
    return block;
}

TEST(HandoverBlock, EveryFieldArrivesUnchanged) {
    HandoverBlock sent = everyFieldSet();
    HandoverBlock received;
    ASSERT_TRUE(deserializeBlock(serializeBlock(sent), received));
    EXPECT_EQ(received, sent);
}

TEST(HandoverBlock, DamagedTextLeavesTheBlockAsItWas) {
    std::string good = serializeBlock(everyFieldSet());
    // The magic is 15 characters with its line end at index 15, so find from 16 gives the end of
    // the first field. The 40000 and 1x cases thus replace handoverMenu alone, and the last case
    // replaces only the final field, errorFooter.
    std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 1),                                    // last line end missing
        good + "extra\n",                                                   // one field too many
        "homefin-block-0" + good.substr(15),                                // another layout
        "homefin-block-1\n40000\n" + good.substr(good.find('\n', 16) + 1),  // beyond 16 bits
        "homefin-block-1\n1x\n" + good.substr(good.find('\n', 16) + 1),
        good.substr(0, good.rfind('\n', good.size() - 2) + 1) + "%G1\n",  // bad escape
    };
    for (const std::string& text : cases) {
        HandoverBlock block;
        // 42 is neither the default 1 nor the 3 in the good text, so a partial read could not go
        // unnoticed.
        block.handoverMenu = 42;
        EXPECT_FALSE(deserializeBlock(text, block)) << text.substr(0, 40);
        EXPECT_EQ(block.handoverMenu, 42);
    }
}

TEST(HandoverBlock, DisplayDateWhateverTheSeparators) {
    HandoverBlock block;
    for (const char* date : {"12-31-99", "12/31/99", "12.31.99"}) {
        block.handoverText[handoverDate] = date;
        EXPECT_EQ(displayDate(block), "12/31/99") << date;
    }
    // An empty date still yields eight characters, with the slashes in place.
    block.handoverText[handoverDate] = "";
    EXPECT_EQ(displayDate(block), "  /  /  ");
}

TEST(DefaultBlock, ErrorTableFitsTheBox) {
    HandoverBlock block = defaultBlock(defaultSettings("/h"));
    EXPECT_EQ(block.errorFooter.size(), 29u);
    int used = 0;
    for (int k = 1; k <= 17; ++k) {
        // Code 0 marks an unused entry; the default table fills 1 to 16 and leaves 17 free.
        if (block.errorCode[k] == 0) continue;
        ++used;
        EXPECT_EQ(block.errorText[k].size(), 29u) << block.errorText[k];
    }
    EXPECT_GE(used, 6);
    // Written as plain numbers, so a changed constant behind the table is noticed.
    for (int number : {71, 61, 70, 57, 25, 24}) {
        bool found = false;
        for (int k = 1; k <= 17; ++k) found = found || block.errorCode[k] == number;
        EXPECT_TRUE(found) << number;
    }
}

TEST(DefaultBlock, CalculatorLabelsFitTheKeypadWithoutOverlap) {
    HandoverBlock block = defaultBlock(defaultSettings("/h"));
    // The keypad is rows 2 to 13 and columns 1 to 15 of the window (display on row 1).
    bool taken[14][16] = {};
    for (int i = 1; i <= 23; ++i) {
        const std::string& label = block.calcKeyLabel[i];
        ASSERT_FALSE(label.empty()) << i;
        int row = block.calcKeyRow[i], column = block.calcKeyCol[i];
        // These are ASSERTs because row and column index `taken` below; a value out of range must
        // end the test first.
        ASSERT_GE(row, 2) << i;
        ASSERT_LE(row, 13) << i;
        ASSERT_GE(column, 1) << i;
        // Last column of the label: "<Esc> EXIT" has 10 characters from column 4 and ends at 13.
        ASSERT_LE(column + static_cast<int>(label.size()) - 1, 15) << i;
        for (std::size_t c = 0; c < label.size(); ++c) {
            EXPECT_FALSE(taken[row][column + c]) << "label " << i << " overlaps";
            taken[row][column + c] = true;
        }
    }
}

TEST(DefaultBlock, TakesTheSettings) {
    // The program drive and the printer stay at their defaults, so the test covers both changed
    // and unchanged settings.
    Settings settings = defaultSettings("/h");
    settings.dataDrive = 'C';
    settings.date = "02-29-88";
    settings.monochrome = true;
    HandoverBlock block = defaultBlock(settings);
    EXPECT_EQ(block.handoverText[programDrive], "A");
    EXPECT_EQ(block.handoverText[dataDrive], "C");
    EXPECT_EQ(block.handoverText[handoverDate], "02-29-88");
    EXPECT_EQ(block.handoverText[printerDevice], "LPT1:");
    EXPECT_EQ(block.monochrome, 1);
}

}  // namespace
}  // namespace homefin
