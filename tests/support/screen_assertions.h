#pragma once
// Screen comparisons that say where two screens differ, instead of dumping 4000 bytes.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/memory_console.h"
#include "platform/screen.h"

namespace homefin::testing {

inline ::testing::AssertionResult sameScreen(const Screen& expected, const Screen& actual) {
    int differences = 0;
    std::string report;
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& e = expected.at(row, column);
            const Cell& a = actual.at(row, column);
            if (e == a) continue;
            if (++differences <= 5) {
                char line[96];
                std::snprintf(
                    line, sizeof line,
                    "\n  row %d column %d: expected '%c' attribute %d, got '%c' attribute %d", row,
                    column, e.character >= 32 && e.character < 127 ? e.character : '?', e.attribute,
                    a.character >= 32 && a.character < 127 ? a.character : '?', a.attribute);
                report += line;
            }
        }
    if (differences == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences << " cells differ:" << report;
}

// The message line and the help line as the user sees them, without their trailing blanks:
// "message|help".
inline std::string messageAndHelp(const MemoryConsole& console) {
    auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    return trimmed(console.text(2, 3, 77)) + "|" + trimmed(console.text(25, 3, 78));
}

}  // namespace homefin::testing
