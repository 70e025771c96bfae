/*
 * Builds limits from texts padded with blanks, as a form would hold them, and checks which values
 * they admit. The tables put the edges side by side: blank limits, limits in the wrong order,
 * values just inside and just outside. The flag active is checked separately, because admits()
 * does not look at it. The date keys are held against dateSortKey(), which serves as the reference
 * for their order.
 */
#include "common/register/range_criteria.h"

#include <gtest/gtest.h>

#include "formats/dates.h"

namespace homefin {
namespace {

// Two limits as typed and the size of the register, then the two record numbers expected.
struct RangeCase {
    const char* lower;
    const char* upper;
    int recordCount;
    int first;
    int last;
};

TEST(RecordRange, HoldsTheLimitsToTheRegister) {
    const RangeCase cases[] = {
        {"    ", "    ", 300, 1, 300},  // blank: the whole register
        {"0   ", "0   ", 300, 1, 300},
        {"500 ", "    ", 300, 300, 300},  // beyond the register: its
                                          // last record alone
        {"20  ", "10  ", 300, 20, 20},    // upper below lower: the lower record alone
        {"5   ", "9999", 300, 5, 300},
        {" 7  ", "  12", 300, 7, 12},
        {"1   ", "1   ", 1, 1, 1},
    };
    // The limits go into the failure message, since all rows share the same two checks.
    for (const RangeCase& c : cases) {
        const RecordRange range = recordRange(c.lower, c.upper, c.recordCount);
        EXPECT_EQ(range.first, c.first) << c.lower << " to " << c.upper;
        EXPECT_EQ(range.last, c.last) << c.lower << " to " << c.upper;
    }
}

TEST(TypedNumber, ReadsLikeATypedValue) {
    EXPECT_EQ(typedNumber("100  "), 100);
    EXPECT_EQ(typedNumber("     "), 0);
    // A letter in front ends the number before any digit, which leaves 0.
    EXPECT_EQ(typedNumber("d    "), 0);
    // Blanks between digits are skipped: 1, then 1 * 10 + 2.
    EXPECT_EQ(typedNumber(" 1 2 "), 12);
    // The letter ends the number, so the 4 behind it is not read.
    EXPECT_EQ(typedNumber("12a4 "), 12);
    EXPECT_EQ(typedNumber("-5   "), -5);
}

TEST(TextLimits, BlankLimitsAreNoTestAndABlankUpperNoBound) {
    EXPECT_FALSE(textLimits("  ", "  ").active);
    const TextLimits lowerOnly = textLimits("03", "  ");
    EXPECT_TRUE(lowerOnly.active);
    EXPECT_FALSE(lowerOnly.upperApplies);
    EXPECT_TRUE(lowerOnly.admits("99"));
    EXPECT_FALSE(lowerOnly.admits("02"));
    const TextLimits both = textLimits("B ", "C ");
    // '1' comes after a blank, so "B1" is above "B "; its B already puts it below "C ".
    EXPECT_TRUE(both.admits("B1"));
    EXPECT_FALSE(both.admits("C1"));  // "C1" comes after "C "
    EXPECT_FALSE(both.admits("b "));  // lower case comes after upper case
}

TEST(TextLimits, CompareCharacterCodesAboveOneHundredTwentySevenAsHigh) {
    const TextLimits limits = textLimits("A", "z");
    // The code is 130 when read as unsigned, above 'z' at 122. Read as a signed char it would be
    // negative and fail at the lower limit instead.
    EXPECT_FALSE(limits.admits("\x82"));  // code page 437's e acute sorts after z
}

// The limits as typed, a value from a record and whether it should pass.
struct DescriptionCase {
    const char* lower;
    const char* upper;
    const char* value;
    bool admitted;
};

TEST(DescriptionLimits, EqualLimitsFindTheTextAnywhereOtherwiseTheFirstCharactersCount) {
    const DescriptionCase cases[] = {
        {"SMITH    ", "SMITH    ", "JOHN SMITH", true},
        {"SMITH    ", "SMITH    ", "SMITHSON  ", true},
        {"SMITH    ", "SMITH    ", "SMYTHE    ", false},
        {"A        ", "C        ", "ACME      ", true},
        {"A        ", "C        ", "CASH      ", true},
        {"A        ", "C        ", "DELI      ", false},
        {"A        ", "C        ", "apple     ", false},  // a comes after C
        {"B        ", "         ", "ZOO       ", true},   // no upper bound
        {"B        ", "         ", "ACME      ", false},
        {"         ", "C        ", "          ", true},
        {"         ", "C        ", "DELI      ", false},
    };
    for (const DescriptionCase& c : cases) {
        // Limits "A" and "C" test one character of the value, so "CASH" passes on its C and "DELI"
        // fails on its D. A blank lower limit keeps its blanks, and a blank value passes because
        // it starts with the same blanks.
        const DescriptionLimits limits = descriptionLimits(c.lower, c.upper);
        // Holds for every row because each has at least one limit filled in; the pair of blank
        // limits is checked after the loop.
        EXPECT_TRUE(limits.active);
        EXPECT_EQ(limits.admits(c.value), c.admitted)
            << "'" << c.lower << "' to '" << c.upper << "' on '" << c.value << "'";
    }
    EXPECT_FALSE(descriptionLimits("    ", "    ").active);
}

TEST(MoneyLimits, ABlankLowerLimitIsBelowEveryAmount) {
    const MoneyLimits upTo50 = moneyLimits("        ", "   50.00");
    EXPECT_TRUE(upTo50.active);
    // The upper limit itself is admitted: 50.00 is 5000 cents, and one cent more fails.
    EXPECT_TRUE(upTo50.admits(5000));
    // This is -9999.99, well above the -100000.00 that stands in for a blank lower limit.
    EXPECT_TRUE(upTo50.admits(-999999));  // the lowest amount a record holds
    EXPECT_FALSE(upTo50.admits(5001));
    const MoneyLimits from10 = moneyLimits("   10.00", "        ");
    EXPECT_FALSE(from10.upperApplies);
    EXPECT_TRUE(from10.admits(9999999));
    EXPECT_FALSE(from10.admits(999));
    EXPECT_FALSE(moneyLimits("        ", "        ").active);
}

TEST(DateKey, AgreesWithTheSortKeyOfTheDates) {
    // The first four fall on both sides of the year window. The others are a blank date, a year
    // without digits and a text of four characters, which takes the path through dateKey() in
    // dateOrder().
    const char* dates[] = {"120186", "010187", "123199", "011501", "      ", "1231AB", "0704"};
    for (const char* date : dates) {
        EXPECT_EQ(std::string(keyText(dateKey(date))), dateSortKey(date)) << date;
        // Each date meets every other in both directions and also itself, where neither side may
        // come first.
        for (const char* other : dates)
            EXPECT_EQ(dateOrder(date) < dateOrder(other), dateSortKey(date) < dateSortKey(other))
                << date << " and " << other;
    }
}

// Limits are typed with slashes, the record date has none.
struct DateCase {
    const char* lower;
    const char* upper;
    const char* recordDate;
    bool admitted;
};

TEST(DateLimits, PutTwoDigitYearsInTimeOrder) {
    const DateCase cases[] = {
        {"12/01/86", "01/31/87", "121586", true},
        {"12/01/86", "01/31/87", "011587", true},
        {"12/01/86", "01/31/87", "020187", false},
        {"12/01/86", "01/31/87", "113086", false},
        // Across the turn of the century: 01/15/01 comes after 12/31/99.
        {"12/01/99", "02/01/00", "011500", true},
        {"12/31/99", "        ", "011501", true},
        {"        ", "12/31/99", "011501", false},
        // A record without a date fails a lower limit and passes an upper one alone.
        {"01/01/86", "        ", "      ", false},
        {"        ", "01/01/86", "      ", true},
    };
    for (const DateCase& c : cases) {
        // The first limits become 19861201 and 19870131, and "011587" becomes 19870115, which lies
        // between them. Compared as MMDDYY, January would come before December whatever the year.
        const DateLimits limits = dateLimits(c.lower, c.upper);
        EXPECT_TRUE(limits.active);
        EXPECT_EQ(limits.admits(c.recordDate), c.admitted)
            << c.lower << " to " << c.upper << " on " << c.recordDate;
    }
    // Two blank dates make no criterion, although admits() could still be called on them.
    EXPECT_FALSE(dateLimits("        ", "        ").active);
}

}  // namespace
}  // namespace homefin
