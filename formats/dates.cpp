/*
 * Converts a date between its stored, shown and hand-over forms, builds a sortable key from it,
 * and decides whether typed or stored text names a real day. Text is read by character position,
 * so a short one is first padded with blanks or refused. Two-digit years pass through calendarYear
 * before a leap year or a century is decided, and daysInMonth is the shared upper bound for the
 * day. No function keeps state between calls.
 */
#include "formats/dates.h"

#include <algorithm>
#include <cstring>

#include "formats/fixed_fields.h"

namespace homefin {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number in a two-character part of a date, blanks ignored; reading stops at any other
// character.
int partValue(std::string_view part) {
    // Two blanks give 0, and " 5" and "5 " both give 5, because a blank adds no place value.
    int value = 0;
    for (char c : part) {
        if (isBlankChar(c)) continue;
        if (!isDigit(c)) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
    // With 0 days no day of 1 or more passes the upper bound, so readRecordDate and isCalendarDate
    // need no month check of their own.
    if (month < 1 || month > 12) return 0;
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return kDayTable[month - 1];
}

std::optional<CalendarDate> readRecordDate(std::string_view recordDateText) {
    if (recordDateText.size() < 6) return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i)
        if (!isDigit(recordDateText[i])) return std::nullopt;
    const CalendarDate date{calendarYear(partValue(recordDateText.substr(4, 2))),
                            partValue(recordDateText.substr(0, 2)),
                            partValue(recordDateText.substr(2, 2))};
    if (date.day < 1 || date.day > daysInMonth(date.month, date.year)) return std::nullopt;
    return date;
}

std::string recordDate(std::string_view shownDate) {
    // The padding keeps substr(6, 2) in range: substr throws when its start lies past the end of
    // the string.
    std::string shown = fitText(shownDate, 8);
    return shown.substr(0, 2) + shown.substr(3, 2) + shown.substr(6, 2);
}

std::string displayDate(std::string_view recordDateText) {
    std::string text(kDisplayDateLength, ' ');
    writeDisplayDate(text.data(), recordDateText);
    return text;
}

void writeDisplayDate(char* out, std::string_view recordDateText) {
    // Exactly eight characters go out, with no terminating NUL, so `out` must have room for them.
    char date[6];
    for (std::size_t i = 0; i < 6; ++i)
        date[i] = i < recordDateText.size() ? recordDateText[i] : ' ';
    const char separator = isBlankChar(date[2]) ? ' ' : '/';
    const char shown[kDisplayDateLength] = {date[0], date[1],   separator, date[2],
                                            date[3], separator, date[4],   date[5]};
    std::memcpy(out, shown, sizeof shown);
}

std::string displayDateFromHandover(std::string_view handoverDate) {
    return displayDate(recordDate(handoverDate));
}

// "123199" becomes century "19", year "99" and then "1231", so comparing keys as text compares
// year, month and day in that order.
std::string dateSortKey(std::string_view recordDateText) {
    std::string date = fitText(recordDateText, 6);
    if (isBlank(date)) return std::string(8, ' ');
    std::string year = date.substr(4, 2);
    std::string century = "  ";
    if (isDigit(year[0]) && isDigit(year[1]))
        century = std::to_string(calendarYear(partValue(year)) / 100);
    return century + year + date.substr(0, 4);
}

DateCheck checkDateField(std::string_view text, const DayTable& days, DateBlanks blanks) {
    DateCheck check{false, fitText(text, 8)};
    std::string& date = check.text;
    if (isBlank(date)) {
        check.valid = true;
        return check;
    }
    // The count refuses a third slash, as in "01/01/8/", which partValue would otherwise read as
    // year 8.
    if (date[2] != '/' || date[5] != '/' || std::count(date.begin(), date.end(), '/') != 2)
        return check;
    // Filling comes after the all-blank test, so an empty field stays blank instead of turning
    // into zeros.
    if (blanks == DateBlanks::Zero) {
        for (char& c : date)
            if (isBlankChar(c)) c = '0';
    }
    int month = partValue(std::string_view(date).substr(0, 2));
    int day = partValue(std::string_view(date).substr(3, 2));
    // This must precede the table lookup, where month 0 or 13 would index outside `days`.
    if (month < 1 || month > 12) return check;
    // The table may allow a day the calendar does not have (February 29 in every year): a
    // date that does not exist is refused, its year read through the year window.
    const int year = calendarYear(partValue(std::string_view(date).substr(6, 2)));
    check.valid = day >= 1 && day <= days[month - 1] && day <= daysInMonth(month, year);
    return check;
}

// No blank is filled or skipped here, so " 1/05/88" is refused although checkDateField accepts it.
bool isCalendarDate(std::string_view text) {
    std::string date = fitText(text, 8);
    if (date[2] != '/' || date[5] != '/') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!isDigit(date[i])) return false;
    int month = partValue(std::string_view(date).substr(0, 2));
    int day = partValue(std::string_view(date).substr(3, 2));
    int year = calendarYear(partValue(std::string_view(date).substr(6, 2)));
    return day >= 1 && day <= daysInMonth(month, year);
}

}  // namespace homefin
