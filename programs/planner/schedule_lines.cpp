/*
 * Lays out loan payments in fixed columns and works out their dates. The body walks the schedule
 * once, taking each date from the first payment's date and the payment's number, and keeps running
 * sums that are written out and cleared when the calendar year changes. The heads and the lines
 * share the same widths: 15 columns for number and date, then 14 for each amount.
 */
#include "programs/planner/schedule_lines.h"

#include <algorithm>
#include <cstdlib>

#include "formats/dates.h"
#include "formats/money_text.h"

namespace homefin::planner {
namespace {

std::string twoDigits(int value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

// The size is compared before subtracting because it is unsigned; text wider than the column is
// returned whole.
std::string rightAligned(const std::string& text, std::size_t width) {
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

std::string amounts(std::int64_t payment, std::int64_t interest, std::int64_t principal) {
    return formatGroupedMoney(payment, 14) + formatGroupedMoney(interest, 14) +
           formatGroupedMoney(principal, 14);
}

}  // namespace

PaymentDay paymentDay(const std::string& firstDate, int number) {
    const int month = std::atoi(firstDate.substr(0, 2).c_str());
    const int day = std::atoi(firstDate.substr(3, 2).c_str());
    const int year = calendarYear(std::atoi(firstDate.substr(6, 2).c_str()));
    // Counting in months carries over year ends. From 01/31/25, read as 2025, payment 2 gives
    // month 24301, which is February 2025, and day 31 becomes 28. Payment 3 is back on 03/31,
    // because the day comes from the first date and not from the payment before.
    const int months = year * 12 + month - 1 + number - 1;
    PaymentDay shown{months / 12, months % 12 + 1, 0};
    shown.day = std::min(day, daysInMonth(shown.month, shown.year));
    return shown;
}

std::string paymentDate(const std::string& firstDate, int number) {
    const PaymentDay shown = paymentDay(firstDate, number);
    return twoDigits(shown.month) + "/" + twoDigits(shown.day) + "/" + twoDigits(shown.year % 100);
}

std::vector<std::string> scheduleHeader(const std::string& title) {
    std::string heads = rightAligned("NO.", 5) + "  DATE    ";
    std::string rule = " ----  --------";
    for (const char* head : {"PAYMENT", "INTEREST", "PRINCIPAL", "BALANCE"}) {
        heads += rightAligned(head, 14);
        rule += "  " + std::string(12, '-');
    }
    return {title, "", heads, rule};
}

std::vector<std::string> scheduleBody(const std::vector<SchedulePayment>& schedule,
                                      const std::string& firstDate) {
    std::vector<std::string> lines;
    std::int64_t payments = 0, interest = 0, principal = 0;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const SchedulePayment& line = schedule[i];
        const std::string date = paymentDate(firstDate, line.number);
        const int year = paymentDay(firstDate, line.number).year;
        lines.push_back(rightAligned(std::to_string(line.number), 5) + "  " + date +
                        amounts(line.payment, line.interest, line.principal) +
                        formatGroupedMoney(line.balance, 14));
        payments += line.payment;
        interest += line.interest;
        principal += line.principal;
        // The last payment closes its year even in mid-year. Otherwise the next payment's date
        // decides, which relies on the payments being numbered consecutively.
        if (i + 1 == schedule.size() || paymentDay(firstDate, line.number + 1).year != year) {
            std::string label = "  " + std::to_string(year) + " TOTAL";
            // Padding to 15 puts the totals under the payment, interest and principal columns; the
            // balance has no total.
            label.resize(15, ' ');
            lines.push_back(label + amounts(payments, interest, principal));
            lines.push_back("");
            // The sums start again at zero, so each subtotal holds its own year's payments.
            payments = interest = principal = 0;
        }
    }
    return lines;
}

}  // namespace homefin::planner
