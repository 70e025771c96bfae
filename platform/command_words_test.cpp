/*
 * Runs the splitter over two tables: lines that must give exactly the listed words and no error,
 * and lines that must give an error and no words. The loops go on after a failed expectation, so
 * each one prints its line to tell the cases apart.
 */
#include "platform/command_words.h"

#include <gtest/gtest.h>

namespace homefin {
namespace {

using Words = std::vector<std::string>;

TEST(CommandWords, QuotesAndBackslashesKeepBlanksInsideAWord) {
    struct Case {
        const char* line;
        Words words;
    } cases[] = {
        {"lp -d office", {"lp", "-d", "office"}},
        {"  lp\t -d   office  ", {"lp", "-d", "office"}},
        {"lp -d \"office printer\"", {"lp", "-d", "office printer"}},
        {"lp -d 'office printer'", {"lp", "-d", "office printer"}},
        {"lp -d office\\ printer", {"lp", "-d", "office printer"}},
        {"lp -t \"Dan's \\\"job\\\"\"", {"lp", "-t", "Dan's \"job\""}},
        {"lp -t 'a \\ b'", {"lp", "-t", "a \\ b"}},
        {"lp -t \"a\\b\"", {"lp", "-t", "a\\b"}},
        {"lp -o\"media=A4\"x ''", {"lp", "-omedia=A4x", ""}},
        {"lp -t '$(rm x)' \"`id` \\$HOME\"", {"lp", "-t", "$(rm x)", "`id` $HOME"}},
        {"lp -t \\|", {"lp", "-t", "|"}},
    };
    for (const auto& c : cases) {
        CommandWords split = splitCommandWords(c.line);
        EXPECT_EQ(split.error, "") << c.line;
        EXPECT_EQ(split.words, c.words) << c.line;
    }
}

// The empty and the blank line break no quoting rule; they are refused because no word is left to
// name a program.
TEST(CommandWords, WhatAShellWouldRunOrCannotReadIsRefused) {
    const char* lines[] = {
        "lp -d \"office",
        "lp -d 'office",
        "lp -d office\\",
        "lp $PRINTER",
        "lp -t $(hostname)",
        "lp `id`",
        "lp | tee x",
        "lp > out",
        "lp; rm -f x",
        "lp &",
        "",
        "   ",
    };
    for (const char* line : lines) {
        CommandWords split = splitCommandWords(line);
        EXPECT_NE(split.error, "") << line;
        EXPECT_TRUE(split.words.empty()) << line;
    }
}

}  // namespace
}  // namespace homefin
