/*
 * Runs the in-memory console as a program would: keys given to the constructor come back from
 * readKey one at a time, and cells and tones written through the console are read back with its
 * query methods.
 */
#include "platform/memory_console.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace homefin {
namespace {

TEST(MemoryConsole, DeliversTheScriptThenStops) {
    MemoryConsole console("x{Esc}");
    EXPECT_TRUE(console.keyWaiting());
    EXPECT_EQ(console.readKey(), "x");
    console.discardTypeAhead();  // the script is not type-ahead
    EXPECT_EQ(console.readKey(), key::Esc);
    EXPECT_FALSE(console.keyWaiting());
    EXPECT_THROW(console.readKey(), KeyScriptEnded);
}

TEST(MemoryConsole, ScreenReadsBackAsTextAndAttributes) {
    MemoryConsole console;
    console.screen().at(2, 3) = Cell{'H', 31};
    console.screen().at(2, 4) = Cell{'i', 31};
    EXPECT_EQ(console.text(2, 3, 2), "Hi");
    EXPECT_EQ(console.attribute(2, 4), 31);
    // An untouched row reads as 80 blanks, the default character of Cell.
    EXPECT_EQ(console.row(1), std::string(80, ' '));
    EXPECT_EQ(console.lines().size(), 25u);
}

TEST(MemoryConsole, RecordsTones) {
    MemoryConsole console;
    console.tone(440, 1);
    ASSERT_EQ(console.tones().size(), 1u);
    EXPECT_EQ(console.tones()[0], (ToneRecord{440, 1}));
}

}  // namespace
}  // namespace homefin
