#pragma once
// The amortization schedule as lines of at most 76 characters, for the screen, the printer and
// a text file alike: a line a payment (number, date, payment, interest, principal, balance)
// and after the last payment of each calendar year a subtotal of the year's payments.

#include <string>
#include <vector>

#include "programs/planner/loan_math.h"

namespace homefin::planner {

// The day of payment `number` (1 for the first) a month after another: the first payment's
// day, or the month's last day where the month is shorter; the year in full.
struct PaymentDay {
    int year = 0;
    int month = 0;
    int day = 0;
};
PaymentDay paymentDay(const std::string& firstDate, int number);
// The same as MM/DD/YY.
std::string paymentDate(const std::string& firstDate, int number);

// The title and the column heads; `title` names the loan.
std::vector<std::string> scheduleHeader(const std::string& title);
std::vector<std::string> scheduleBody(const std::vector<SchedulePayment>& schedule,
                                      const std::string& firstDate);

}  // namespace homefin::planner
