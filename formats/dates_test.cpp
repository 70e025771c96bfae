/*
 * Pins the date rules with worked cases: which typed dates are accepted and what text is kept, how
 * stored dates parse, where the two-digit year window turns, how sort keys order, and how the text
 * forms convert. The typed-date check runs as one parameterized test over a table of rows, so a
 * new case is a new row. The other tests call the functions directly and share no state.
 */
#include "formats/dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace homefin {
namespace {

// One typed date, the blank handling to apply and the outcome expected. `kept` is compared for
// accepted dates alone, which is why refused rows leave it empty.
struct DateCase {
    const char* typed;
    DateBlanks blanks;
    bool valid;
    const char* kept;
};

class DateFieldCheck : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFieldCheck, FollowsTheDayTable) {
    const DateCase& c = GetParam();
    DateCheck check = checkDateField(c.typed, kDayTable, c.blanks);
    EXPECT_EQ(check.valid, c.valid) << c.typed;
    if (c.valid) {
        EXPECT_EQ(check.text, c.kept);
    }
}

constexpr DateBlanks Zero = DateBlanks::Zero;
constexpr DateBlanks Keep = DateBlanks::Keep;

// In "02/29/  " the year blanks turn to 00, hence 2000, a leap year, while "02/29/50" falls in
// 1950, which is not one. "0101/88 " has a digit where the first slash belongs, and "1" is padded
// to eight characters without any slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateFieldCheck,
    ::testing::Values(
        DateCase{"03/05/88", Zero, true, "03/05/88"}, DateCase{"        ", Zero, true, "        "},
        DateCase{"        ", Keep, true, "        "},
        // The table allows February 29; the calendar only in a leap year, by the year window.
        DateCase{"02/29/88", Zero, true, "02/29/88"}, DateCase{"02/29/00", Keep, true, "02/29/00"},
        DateCase{"02/29/89", Zero, false, ""}, DateCase{"02/29/89", Keep, false, ""},
        DateCase{"02/29/27", Zero, false, ""}, DateCase{"02/29/50", Zero, false, ""},
        DateCase{"02/29/  ", Zero, true, "02/29/00"}, DateCase{"02/28/27", Zero, true, "02/28/27"},
        DateCase{"02/30/88", Zero, false, ""}, DateCase{"13/01/88", Zero, false, ""},
        DateCase{"00/10/88", Keep, false, ""}, DateCase{"04/31/88", Keep, false, ""},
        DateCase{"12/00/88", Zero, false, ""}, DateCase{"01-01-88", Zero, false, ""},
        DateCase{"01/01/8/", Zero, false, ""}, DateCase{"0101/88 ", Zero, false, ""},
        // Blanks among the digits: zeros in the transaction form...
        DateCase{" 1/ 5/88", Zero, true, "01/05/88"}, DateCase{"12/31/  ", Zero, true, "12/31/00"},
        // ... kept by the account form, which reads " 5" as 5.
        DateCase{" 1/ 5/88", Keep, true, " 1/ 5/88"}, DateCase{"1", Zero, false, ""}));

// A form description's table may shorten a month, never lengthen it past the calendar.
TEST(DateFieldCheck, TheTableShortensAMonthButTheCalendarBoundsIt) {
    DayTable days = kDayTable;
    // Index 1 is February. The table now allows 30 days, yet 1988 has 29, so the smaller limit
    // decides.
    days[1] = 30;
    EXPECT_TRUE(checkDateField("02/29/88", days).valid);
    EXPECT_FALSE(checkDateField("02/30/88", days).valid);
    // April drops to 29 in the table, so the 30th fails though the calendar has it.
    days[3] = 29;
    EXPECT_FALSE(checkDateField("04/30/88", days).valid);
    EXPECT_TRUE(checkDateField("04/29/88", days).valid);
}

TEST(CalendarDate, KnowsLeapYearsThroughTheYearWindow) {
    EXPECT_TRUE(isCalendarDate("02/29/88"));
    EXPECT_FALSE(isCalendarDate("02/29/89"));
    EXPECT_TRUE(isCalendarDate("02/29/00"));   // 2000
    EXPECT_TRUE(isCalendarDate("02/29/48"));   // 2048
    EXPECT_FALSE(isCalendarDate("02/29/50"));  // 1950
    EXPECT_FALSE(isCalendarDate("04/31/88"));
    EXPECT_FALSE(isCalendarDate("13/01/88"));
    EXPECT_FALSE(isCalendarDate("        "));
    EXPECT_FALSE(isCalendarDate(" 1/05/88"));
    EXPECT_TRUE(isCalendarDate("12/31/99"));
}

// A record's date read for a worksheet's date cell: the year in full through the window, and
// nothing for a day the calendar does not have or a field that is not six digits.
TEST(CalendarDate, ARecordDateReadsAsYearMonthAndDay) {
    struct Case {
        std::string recordDate;
        std::optional<CalendarDate> date;
    };
    // "130126" fails because month 13 has 0 days, "010026" because day 0 is below 1, and "0101"
    // because it is shorter than six characters.
    const Case cases[] = {
        {"122226", CalendarDate{2026, 12, 22}},
        {"010186", CalendarDate{1986, 1, 1}},
        {"022988", CalendarDate{1988, 2, 29}},
        {"022986", std::nullopt},
        {"123199", CalendarDate{1999, 12, 31}},
        {"130126", std::nullopt},
        {"010026", std::nullopt},
        {"      ", std::nullopt},
        {" 10126", std::nullopt},
        {"0101", std::nullopt},
        {"1?2x26", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CalendarDate> date = readRecordDate(c.recordDate);
        // ASSERT leaves the test on a mismatch, so the dereferences below are reached only when
        // both sides hold a date; when both are empty the loop moves on.
        ASSERT_EQ(date.has_value(), c.date.has_value()) << c.recordDate;
        if (!date) continue;
        EXPECT_EQ(date->year, c.date->year) << c.recordDate;
        EXPECT_EQ(date->month, c.date->month) << c.recordDate;
        EXPECT_EQ(date->day, c.date->day) << c.recordDate;
    }
}

// The window turns between 49 and 50, so both neighbours are checked along with the two ends of
// the range.
TEST(YearWindow, ZeroToFortyNineIsThisCentury) {
    EXPECT_EQ(calendarYear(0), 2000);
    EXPECT_EQ(calendarYear(49), 2049);
    EXPECT_EQ(calendarYear(50), 1950);
    EXPECT_EQ(calendarYear(99), 1999);
}

TEST(DateSortKey, ARegisterAcrossTheCenturySortsInTimeOrder) {
    // Sorted as raw MMDDYY text, "010100" would come before "061587"; the keys put the year first.
    // The blank date leads because a blank has a lower character code than a digit.
    std::vector<std::string> dates{"010100", "123199", "061587", "      ", "022925", "070449"};
    std::vector<std::string> keys;
    for (const std::string& date : dates) keys.push_back(dateSortKey(date));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"        ", "19870615", "19991231", "20000101",
                                              "20250229", "20490704"}));
}

TEST(DateSortKey, AYearThatIsNoNumberSortsBeforeEveryDate) {
    // Two blanks stand for the century and the record's own two blank year characters follow,
    // which makes four before the month and day.
    EXPECT_EQ(dateSortKey("0101  "), "    0101");
    EXPECT_LT(dateSortKey("0101  "), dateSortKey("010150"));
}

TEST(DateForms, RecordShownAndHandOverForms) {
    EXPECT_EQ(displayDate("123199"), "12/31/99");
    EXPECT_EQ(displayDate("      "), "        ");
    EXPECT_EQ(displayDate(""), "        ");
    EXPECT_EQ(displayDate("12 199"), "12  1 99");  // separators follow the first day character
    EXPECT_EQ(recordDate("12/31/99"), "123199");
    EXPECT_EQ(recordDate("06-15-25"), "061525");
    EXPECT_EQ(recordDate("        "), "      ");
    // The single character is padded to eight, and dropping the two separator positions leaves
    // six.
    EXPECT_EQ(recordDate("1"), "1     ");
    EXPECT_EQ(displayDateFromHandover("06-15-25"), "06/15/25");
    EXPECT_EQ(recordDate(displayDate("031588")), "031588");
}

}  // namespace
}  // namespace homefin
