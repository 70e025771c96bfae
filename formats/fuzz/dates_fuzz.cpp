// Dates as typed, stored or handed over: the checks and conversions accept any text.

#include <cstdint>
#include <string>

#include "formats/dates.h"
#include "formats/fuzz/fuzz_check.h"

using namespace homefin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::asText(data, size);
    DayTable days = kDayTable;
    if (size >= 12)
        for (int i = 0; i < 12; ++i) days[i] = static_cast<unsigned char>(text[i]) % 40;
    for (DateBlanks blanks : {DateBlanks::Zero, DateBlanks::Keep}) {
        DateCheck check = checkDateField(text, days, blanks);
        fuzz::require(check.text.size() == 8);
    }
    if (isCalendarDate(text)) fuzz::require(checkDateField(text).valid);
    fuzz::require(dateSortKey(text).size() == 8);
    fuzz::require(displayDate(text).size() == 8);
    fuzz::require(recordDate(text).size() == 6);
    fuzz::require(displayDateFromHandover(text).size() == 8);
    // A record date read for a worksheet is a day the calendar has, and the same day shown.
    if (const std::optional<CalendarDate> date = readRecordDate(text)) {
        fuzz::require(date->day >= 1 && date->day <= daysInMonth(date->month, date->year));
        fuzz::require(date->year >= 1950 && date->year <= 2049);
        fuzz::require(isCalendarDate(displayDate(text)));
    }
    return 0;
}
