#pragma once
// Dates as the files hold them: MMDDYY in records, MM/DD/YY on screen and in GENERAL.INF,
// MM-DD-YY in the hand-over block. Records keep the two-digit year as entered; wherever two
// years are compared or a calendar year is needed, 00-49 are 2000-2049 and 50-99 are
// 1950-1999, so that a register running from 1999 into 2000 stays in time order.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace homefin {

// Days per month for the date checks of the entry forms, as the form description shipped with
// the suite and the account form have them. February's 29 holds in a leap year only: the
// checks refuse a day the calendar does not have.
using DayTable = std::array<int, 12>;
constexpr DayTable kDayTable{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

inline int calendarYear(int twoDigitYear) {
    const int yy = ((twoDigitYear % 100) + 100) % 100;
    return yy < 50 ? 2000 + yy : 1900 + yy;
}
bool isLeapYear(int year);
int daysInMonth(int month, int year);  // 0 for a month outside 1-12

// A date of the calendar: the year in full (1986, 2026), the month 1-12 and the day.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
// A record's "MMDDYY" as a calendar date, its year by the year window; nullopt unless the six
// characters are digits of a day the calendar has.
std::optional<CalendarDate> readRecordDate(std::string_view recordDate);

// "MM/DD/YY" (or "MM-DD-YY") to the record's "MMDDYY": the separators are dropped, a short
// text reads as padded with blanks.
std::string recordDate(std::string_view shownDate);
// "MMDDYY" to the 8 characters shown: "/" separators, or blanks when the first day character
// is a blank (so a blank date shows as 8 blanks).
std::string displayDate(std::string_view recordDate);
// The same written to `out` (kDisplayDateLength characters).
constexpr std::size_t kDisplayDateLength = 8;
void writeDisplayDate(char* out, std::string_view recordDate);
// The hand-over block's "MM-DD-YY" as shown ("MM/DD/YY").
std::string displayDateFromHandover(std::string_view handoverDate);

// A key that orders record dates in time: "YYYYMMDD" with the year window, 8 blanks for a
// blank date (so an undated record sorts before every date). A year that is not two digits
// keeps its characters behind two blanks.
std::string dateSortKey(std::string_view recordDate);

// What the checks of a typed MM/DD/YY do with blanks among the digits: the transaction form
// writes zeros in their place, the account form keeps them.
enum class DateBlanks { Zero, Keep };

struct DateCheck {
    bool valid = false;
    std::string text;  // the field as it is to be kept (8 characters)
};

// The check of the entry forms: all blanks are accepted; otherwise "/" must stand at
// positions 3 and 6 and nowhere else, the month must be 1-12 and the day 1 to the table's
// value for the month and no more than the month has in the year by the year window (month,
// day and year read as numbers, blanks ignored: a blank year is 2000).
DateCheck checkDateField(std::string_view text, const DayTable& days = kDayTable,
                         DateBlanks blanks = DateBlanks::Zero);
// A real calendar date MM/DD/YY, all six digits present, leap years by the year window.
bool isCalendarDate(std::string_view text);

}  // namespace homefin
