/*
 * Checks both conversions against tables of expected results and then chains them. The tables
 * concentrate on the limits where the printed form changes or reading stops, and the values read
 * are compared exactly.
 */
#include "formats/single_text.h"

#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

namespace homefin {
namespace {

TEST(SingleToText, PrintsLikeTheLanguage) {
    struct Case {
        float value;
        const char* text;
    };
    // 1e-7 and 1e-8 stand on either side of the change to the scaled form, as do 9999999 and
    // 10000000. The sum of 0.1 and 0.2 shows that trailing zeros go after rounding.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {5.0f, "5"},
        {20.0f, "20"},
        {12.5f, "12.5"},
        {0.5f, ".5"},
        {-3.0f, "-3"},
        {-0.25f, "-.25"},
        {123.4567f, "123.4567"},
        {0.1f + 0.2f, ".3"},
        {1.0f / 3.0f, ".3333333"},
        {2.0f / 3.0f, ".6666667"},  // rounded, not cut
        {0.001f, ".001"},
        {1e-7f, ".0000001"},  // seven digits still print plainly
        {1e-8f, "1E-08"},
        {0.0123456f, ".0123456"},
        {0.01234567f, "1.234567E-02"},  // the plain form would need eight digits
        {-1.234568e-7f, "-1.234568E-07"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {1e30f, "1E+30"},
        {FLT_MAX, "3.402823E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(singleToText(c.value), c.text) << c.value;
}

TEST(TextToSingle, ReadsLikeTheLanguage) {
    struct Case {
        const char* text;
        float value;
    };
    // "1.2.3" stops at the second point, and 1e39 lies beyond the largest single, about 3.4e38.
    const Case cases[] = {
        {"", 0},
        {"             ", 0},
        {"  12.5", 12.5f},
        {"-3", -3},
        {"+7", 7},
        {" 1 2 ", 12},  // blanks inside are ignored too
        {"12.", 12},
        {"-.5", -0.5f},
        {".", 0},
        {"-", 0},
        {"* E R R O R *", 0},
        {"12abc", 12},
        {"1.2.3", 1.2f},
        {"1.234568E+07", 12345680.0f},
        {"1E-08", 1e-8f},
        {"2D2", 200},
        {"1E", 1},
        {"1e39", FLT_MAX},
        {"-1e39", -FLT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(textToSingle(c.text), c.value) << c.text;
}

TEST(SingleText, TextReadsBackAsTheSameSingleToSevenDigits) {
    for (float value : {12.5f, -0.03125f, 1234567.0f, 3.333333e-2f, 9.876543e21f, -4.2e-20f}) {
        float back = textToSingle(singleToText(value));
        // Rounding to seven digits can shift a value by up to 5e-7 of its size, so the tolerance
        // is relative and twice that.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-6f) << value;
    }
}

}  // namespace
}  // namespace homefin
