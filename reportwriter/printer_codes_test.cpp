#include "reportwriter/printer_codes.h"

#include <gtest/gtest.h>

namespace homefin::report {
namespace {

TEST(PrinterCodes, TypedCodesBecomeBytes) {
    struct Case {
        std::string typed;
        std::string bytes;
    };
    const Case cases[] = {
        {"27,15", "\x1b\x0f"},
        {"27, 15", "\x1b\x0f"},  // the blank goes, the comma separates
        {"27 15", ""},           // 2715 is no byte
        {"0,15", ""},            // a string may not start with 0
        {"27-15", ""},           // "-" goes too: 2715
        {"27,,15", std::string("\x1b\x0f")},
        {"27,256,18", "\x1b\x12"},
        {"27;64", "\x1b@"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(printerCodeBytes(c.typed), c.bytes) << c.typed;
}

}  // namespace
}  // namespace homefin::report
