/*
 * Checks the money conversions in both directions, with tables of chosen texts and with sweeps
 * over many generated ones. The tables fix exact texts and values, mostly at the limits of a
 * width, around zero and for damaged input. The sweeps compare two routes to one result:
 * formatting against a plain model built in the test, the quick reading against the general one,
 * and the direct decimal text against the value read. A change to one route therefore has to keep
 * the other in step.
 */
#include "formats/money_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace homefin {
namespace {

// `width` counts the characters of the whole field, so `text` must be exactly that long, blanks
// included.
struct FormatCase {
    std::int64_t cents;
    std::size_t width;
    const char* text;
};

class MoneyFieldFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MoneyFieldFormat, WritesAtLeastThreeDigitsRightAligned) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatMoneyField(c.cents, c.width), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyFieldFormat,
    ::testing::Values(FormatCase{0, 7, "    000"}, FormatCase{5, 7, "    005"},
                      FormatCase{1234, 7, "   1234"}, FormatCase{-5, 7, "   -005"},
                      FormatCase{-1234, 7, "  -1234"}, FormatCase{-123456, 9, "  -123456"},
                      FormatCase{0, 9, "      000"}, FormatCase{0, 8, "     000"},
                      FormatCase{9999999, 7, "9999999"}, FormatCase{-999999, 7, "-999999"},
                      FormatCase{999999999, 9, "999999999"}, FormatCase{-99999999, 9, "-99999999"},
                      // Beyond the field: the nearest value it holds, never a wider text.
                      FormatCase{10000000, 7, "9999999"}, FormatCase{-1000000, 7, "-999999"},
                      FormatCase{INT64_MIN, 9, "-99999999"}));

struct ReadCase {
    const char* text;
    std::int64_t cents;
};

// These cases go through readMoney, so they reach both readings: "   -005" is taken by the quick
// one, while "12a4" or "    0.05" is refused there and falls to readMoneyText.
class MoneyRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MoneyRead, ReadsTheNumberOfCents) {
    EXPECT_EQ(readMoney(GetParam().text), GetParam().cents);
}

// "--5" gives 0 because only one sign is accepted and the second stops the reading before a digit.
// The 23 nines are too long for the quick reading, and the general one holds them at its bound of
// 10^15.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyRead,
    ::testing::Values(ReadCase{"    000", 0}, ReadCase{"   -005", -5}, ReadCase{"       ", 0},
                      ReadCase{"", 0}, ReadCase{"      000", 0}, ReadCase{"  -123456", -123456},
                      ReadCase{"9999999", 9999999}, ReadCase{"     ***", 0},
                      ReadCase{"    0.05", 5}, ReadCase{"   -0.05", -5},
                      ReadCase{"    125.40", 12540}, ReadCase{"   1500.00", 150000},
                      ReadCase{"12a4", 12}, ReadCase{" 1 2 3", 123}, ReadCase{"+15", 15},
                      ReadCase{"--5", 0},
                      ReadCase{"99999999999999999999999", 1'000'000'000'000'000}));

// The length is passed because construction from a plain C string would stop at the first NUL. The
// literal holds four NULs and then "5": the last escape takes three octal digits, \000, and leaves
// the 5 as a character.
TEST(MoneyRead, NulBytesOfAGapReadAsBlanks) {
    EXPECT_EQ(readMoney(std::string("\0\0\0\0005", 5)), 5);
}

TEST(MoneyFieldFormat, EveryValueOfTheFieldReadsBack) {
    for (std::size_t width : {kAmountWidth, kAssetMoneyWidth, kBalanceWidth}) {
        // The fixed values must fit the narrowest width, 7, since a clamped value would not read
        // back; the limits are taken from the width under test.
        for (std::int64_t cents : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1},
                                   std::int64_t{99}, std::int64_t{-100}, std::int64_t{123456},
                                   moneyFieldMax(width), moneyFieldMin(width)}) {
            std::string text = formatMoneyField(cents, width);
            EXPECT_EQ(text.size(), width);
            EXPECT_EQ(readMoney(text), cents) << text;
        }
    }
}

// The text the field's form describes: the value held to the field, at least three digits, a
// minus in front, right-aligned; written in place for every width of four and more.
TEST(MoneyFieldFormat, WritesInPlaceTheTextOfTheFieldsForm) {
    auto expected = [](std::int64_t cents, std::size_t width) {
        // Clamping comes first so that the negation two lines down is never applied to INT64_MIN.
        cents = std::clamp(cents, moneyFieldMin(width), moneyFieldMax(width));
        std::string digits = std::to_string(cents < 0 ? -cents : cents);
        if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
        if (cents < 0) digits.insert(0, 1, '-');
        return std::string(width - digits.size(), ' ') + digits;
    };
    std::vector<std::int64_t> values = {INT64_MIN, INT64_MAX, -1000000000, 1000000000};
    // The range runs past both limits of width 7, -999999 and 9999999, so plain and clamped values
    // are both met. The step of 997 varies the low digits without trying every value; the next
    // loop covers the small values completely.
    for (std::int64_t cents = -1'200'000; cents <= 12'000'000; cents += 997) values.push_back(cents);
    for (std::int64_t cents = -1000; cents <= 1000; ++cents) values.push_back(cents);
    // Width 4 is the least writeMoneyField accepts, and from there on formatMoneyField uses it
    // too.
    for (std::size_t width = 4; width <= 10; ++width) {
        for (std::int64_t cents : values) {
            ASSERT_EQ(formatMoneyField(cents, width), expected(cents, width)) << cents << " " << width;
            // The brackets stand guard on both sides: a character written outside the field would
            // overwrite one, and a position left unfilled would still show "?".
            std::string field = "[" + std::string(width, '?') + "]";
            writeMoneyField(field.data() + 1, width, cents);
            ASSERT_EQ(field, "[" + expected(cents, width) + "]") << cents << " " << width;
        }
    }
}

// A field holds about ten times more above zero than below, because the minus costs a digit. The
// last three checks sit on the upper limit and one cent beyond either end.
TEST(MoneyFieldFormat, LimitsOfEachWidth) {
    EXPECT_EQ(moneyFieldMax(kAmountWidth), 9999999);  // 99999.99
    EXPECT_EQ(moneyFieldMin(kAmountWidth), -999999);  // -9999.99
    EXPECT_EQ(moneyFieldMax(kAssetMoneyWidth), 99999999);
    EXPECT_EQ(moneyFieldMin(kAssetMoneyWidth), -9999999);
    EXPECT_EQ(moneyFieldMax(kBalanceWidth), 999999999);  // 9999999.99
    EXPECT_EQ(moneyFieldMin(kBalanceWidth), -99999999);  // -999999.99
    EXPECT_TRUE(moneyFits(9999999, kAmountWidth));
    EXPECT_FALSE(moneyFits(10000000, kAmountWidth));
    EXPECT_FALSE(moneyFits(-1000000, kAmountWidth));
}

struct DisplayCase {
    const char* field;
    const char* shown;
};

class MoneyDisplay : public ::testing::TestWithParam<DisplayCase> {};

// The expected text is one character longer than the field. "9999999" uses its full width and
// still gains the point, while a blank field shows as zero.
TEST_P(MoneyDisplay, InsertsThePointBeforeTheLastTwoDigits) {
    EXPECT_EQ(displayMoneyField(GetParam().field), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyDisplay,
    ::testing::Values(DisplayCase{"    000", "    0.00"}, DisplayCase{"   1234", "   12.34"},
                      DisplayCase{"   -005", "   -0.05"}, DisplayCase{"     -005", "     -0.05"},
                      DisplayCase{"  -123456", "  -1234.56"}, DisplayCase{"9999999", "99999.99"},
                      DisplayCase{"       ", "    0.00"}, DisplayCase{"     000", "     0.00"},
                      // The amount fields of a deleted asset record.
                      DisplayCase{"     ***", "     *.**"}));

// Here the width given is that of the shown text, point included, so 9999999 and -999999 fill 8
// characters exactly: they are the limits of a field of 7.
TEST(MoneyDisplay, FormatsTheShownFormsOfTheForms) {
    EXPECT_EQ(formatMoneyDisplay(0, 8), "    0.00");
    EXPECT_EQ(formatMoneyDisplay(-5, 8), "   -0.05");
    EXPECT_EQ(formatMoneyDisplay(9999999, 8), "99999.99");
    EXPECT_EQ(formatMoneyDisplay(-999999, 8), "-9999.99");
    EXPECT_EQ(formatMoneyDisplay(150000, 10), "   1500.00");  // "#######.##"
    EXPECT_EQ(formatMoneyDisplay(-99999999, 10), "-999999.99");
}

// Covers the missing digit before the point below one unit, the commas, and values wider than
// their field. INT64_MIN is the one value whose magnitude does not fit the signed type; width 0
// asks for no padding.
TEST(GroupedMoney, ThePrintedPictureOfTheReports) {
    struct Case {
        std::int64_t cents;
        std::size_t width;
        const char* printed;
    };
    const Case cases[] = {
        {5, 9, "      .05"},
        {-50, 9, "     -.50"},
        {0, 9, "      .00"},
        {100, 9, "     1.00"},
        {123456, 9, " 1,234.56"},
        {-12345, 9, "  -123.45"},
        {-999999, 9, "-9,999.99"},
        {9999999, 9, "99,999.99"},
        {123456789, 14, "  1,234,567.89"},
        {100000, 14, "      1,000.00"},
        {99999, 14, "        999.99"},
        // Wider than the field: written whole.
        {196602000000, 14, "1,966,020,000.00"},
        {INT64_MIN, 0, "-92,233,720,368,547,758.08"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGroupedMoney(c.cents, c.width), c.printed) << c.cents;
}

// Balances carry the point, which the quick reading refuses, so reading them back relies on
// readMoneyText skipping it. The round trip ends at -99999999 and 999999999, the limits of 9
// characters, since the point takes the tenth.
TEST(AccountBalance, TenCharactersWithThePoint) {
    EXPECT_EQ(formatAccountBalance(-5), "     -0.05");
    EXPECT_EQ(formatAccountBalance(12540), "    125.40");
    EXPECT_EQ(formatAccountBalance(0), "      0.00");
    EXPECT_EQ(readAccountBalance("          "), 0);
    EXPECT_EQ(readAccountBalance("     -0.05"), -5);
    for (std::int64_t cents :
         {std::int64_t{0}, std::int64_t{-5}, std::int64_t{-99999999}, std::int64_t{999999999}})
        EXPECT_EQ(readAccountBalance(formatAccountBalance(cents)), cents);
}

struct TypedCase {
    const char* text;
    std::int64_t cents;
};

class TypedAmount : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedAmount, ReadsADecimalNumber) {
    EXPECT_EQ(typedAmountCents(GetParam().text), GetParam().cents);
}

// "12.345" and "0.995" pin the rounding of a half cent upwards, the second with a carry into the
// units. "1-2" stops at the minus and keeps the 1, giving 100 cents; "1 500" loses its blank
// before reading starts.
INSTANTIATE_TEST_SUITE_P(Cases, TypedAmount,
                         ::testing::Values(TypedCase{"12.3", 1230}, TypedCase{"-.05", -5},
                                           TypedCase{"100", 10000}, TypedCase{"  12.34  ", 1234},
                                           TypedCase{"        ", 0}, TypedCase{"abc", 0},
                                           TypedCase{"1-2", 100}, TypedCase{"12.345", 1235},
                                           TypedCase{"0.995", 100}, TypedCase{"99999.99", 9999999},
                                           TypedCase{"-9999.99", -999999},
                                           TypedCase{"1 500", 150000}, TypedCase{"1500.", 150000}));

// The usual field is told from any other text, which a file that must hold it (the budget file)
// refuses.
TEST(MoneyText, TheUsualFieldIsToldFromAnyOtherText) {
    struct Case {
        std::string text;
        bool usual;
        std::int64_t cents;
    };
    // The refused texts stand just past the rules: 16 characters pass only if at most 15 are
    // digits, nothing may follow the digits or part the minus from them, and at least one digit is
    // needed.
    const Case cases[] = {
        {"  -123", true, -123},
        {"    000", true, 0},
        {"1234567", true, 1234567},
        {"-999999999999999", true, -999999999999999},
        {" -999999999999999", false, 0},  // 17 characters
        {"9999999999999999", false, 0},   // 16 digits
        {"- 12", false, 0},
        {"--12", false, 0},
        {"12 ", false, 0},
        {"1.23", false, 0},
        {"+12", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t cents = 0;
        EXPECT_EQ(readWrittenMoney(c.text.data(), c.text.size(), cents), c.usual) << c.text;
        // For a refused text only the return value counts; readWrittenMoney leaves `cents`
        // untouched then.
        if (c.usual) EXPECT_EQ(cents, c.cents) << c.text;
    }
}

// The quick reading of the usual field gives what the general reading gives, for every text of
// up to six characters over the characters a money field can hold (and a few it should not).
TEST(MoneyText, TheQuickReadingAgreesWithTheGeneralOne) {
    const std::string alphabet = " -05.+x";
    for (std::size_t length = 1; length <= 6; ++length) {
        // `at` works as a counter in base 7, one place for each character of the text. Raising the
        // first place and carrying to the next runs through all 7^length texts, 117649 of them for
        // length 6.
        std::vector<std::size_t> at(length, 0);
        for (;;) {
            std::string text;
            for (std::size_t i : at) text += alphabet[i];
            ASSERT_EQ(readMoney(text), readMoneyText(text)) << "\"" << text << "\"";
            std::size_t i = 0;
            while (i < length && ++at[i] == alphabet.size()) at[i++] = 0;
            // The carry has run off the last place, so all texts of this length have been tried.
            if (i == length) break;
        }
    }
    // Longer texts at the edge of the quick reading: 16 digits and 17 characters are refused and
    // fall to the general reading, while a minus with 15 digits is still accepted.
    for (const char* text : {"9999999999999999", "-999999999999999", "  -12345678901234"})
        EXPECT_EQ(readMoney(text), readMoneyText(text)) << text;
}


// A money field written as a decimal number straight from its digits gives the text of the
// value it reads, for every written field, and for any other text either that or nothing.
TEST(MoneyDecimal, WritesTheValueTheFieldReads) {
    // Builds the expected text by arithmetic on the value, independent of the field's characters:
    // -5 gives "-", "0", "." and then "05", with the zero added because 5 is a single digit.
    auto decimal = [](std::int64_t cents) {
        const std::int64_t magnitude = cents < 0 ? -cents : cents;
        const std::string hundredths = std::to_string(magnitude % 100);
        return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
               (hundredths.size() < 2 ? "0" : "") + hundredths;
    };
    auto written = [](const std::string& field, bool negate) {
        // Ample for the fields used here, which need at most width + 2 = 11 characters. A returned
        // length of 0 makes an empty string, which the checks below take as a refusal.
        char out[32];
        return std::string(out, writeMoneyDecimal(out, field.data(), field.size(), negate));
    };
    for (std::size_t width : {kAmountWidth, kBalanceWidth}) {
        for (std::int64_t cents : {std::int64_t{0}, std::int64_t{5}, std::int64_t{-5},
                                   std::int64_t{99}, std::int64_t{-100}, std::int64_t{123456},
                                   moneyFieldMax(width), moneyFieldMin(width)}) {
            const std::string field = formatMoneyField(cents, width);
            EXPECT_EQ(written(field, false), decimal(cents)) << field;
            EXPECT_EQ(written(field, true), decimal(-cents)) << field;
        }
    }
    // Seven characters in seven places make 823543 fields, well formed and damaged alike, stepped
    // through with the same kind of counter as above.
    const std::string alphabet = " -019x.";
    std::vector<std::size_t> at(kAmountWidth, 0);
    for (;;) {
        std::string field;
        for (std::size_t i : at) field += alphabet[i];
        for (bool negate : {false, true}) {
            const std::string text = written(field, negate);
            // A refusal is accepted here whatever the field; what must not happen is a text that
            // differs from the value readMoney gives. The well-formed fields above make sure that
            // those are not refused.
            if (!text.empty()) {
                ASSERT_EQ(text, decimal(negate ? -readMoney(field) : readMoney(field)))
                    << "\"" << field << "\"";
            }
        }
        std::size_t i = 0;
        while (i < at.size() && ++at[i] == alphabet.size()) at[i++] = 0;
        if (i == at.size()) break;
    }
    // Damage and the forms the suite never writes are left to the value read.
    for (const std::string& field :
         {std::string("       "), std::string("   -000"), std::string("  00123"),
          std::string("     12"), std::string("  12 34"), std::string("\0\0\0\0\0" "05", 7)})
        EXPECT_EQ(written(field, false), "") << field;
}


}  // namespace
}  // namespace homefin
