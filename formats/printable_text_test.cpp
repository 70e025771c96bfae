/*
 * Runs one table of inputs through printableText and compares each result with the exact bytes
 * expected, covering plain text, control bytes, line ends, and whole and broken UTF-8.
 */
#include "formats/printable_text.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(PrintableText, ShowsWhatATerminalWouldActOnAsEscapes) {
    using namespace std::string_literals;
    // Held as std::string so that a text can contain a NUL: the s suffix keeps the literal's full
    // length. Literals are split, as in "12\0" "34", where the digits that follow would otherwise
    // be read as part of the escape.
    struct Case {
        std::string text;
        bool keepLineEnds;
        std::string shown;
    } cases[] = {
        {"Caf\xc3\xa9 -12.50", false, "Caf\xc3\xa9 -12.50"},  // UTF-8 stays
        {"\x1b[2J\x1b]0;title\x07", false, "\\x1b[2J\\x1b]0;title\\x07"},
        {"12\0" "34"s, false, "12\\034"},
        {"a\tb\rc\x7f", false, "a\\x09b\\x0dc\\x7f"},
        {"one\ntwo\n", true, "one\ntwo\n"},
        {"one\ntwo", false, "one\\x0atwo"},
        {"Caf\xe9", false, "Caf\\xe9"},               // a single-byte code page
        {"\xc2\x9b" "2J", false, "\\xc2\\x9b2J"},     // the C1 CSI in UTF-8
        {"\xc2\xa0\xe2\x82\xac", false, "\xc2\xa0\xe2\x82\xac"},  // no-break space, euro sign
        {"\xe2\x82", false, "\\xe2\\x82"},             // cut short
        {"\xc0\xaf\xed\xa0\x80", false, "\\xc0\\xaf\\xed\\xa0\\x80"},  // overlong, surrogate
        {"\xf0\x9f\x92\xb0", false, "\xf0\x9f\x92\xb0"},
    };
    for (const Case& c : cases) EXPECT_EQ(printableText(c.text, c.keepLineEnds), c.shown) << c.shown;
}

}  // namespace
}  // namespace homefin
