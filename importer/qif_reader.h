#pragma once
// Statements in the Quicken interchange format: "!Type:Bank" and "!Type:CCard" sections of
// records, each a line per field (D date, T or U amount, N number, P payee, M memo, L category,
// C cleared status, A address; S, E, $ and % for each split, whose own D line is the split's)
// and "^" at its end.
//
// A section that follows an "!Account" header belongs to the account its N line names (the
// statement's `accountName`); one without it names no account. Sections of other types
// (investments, other assets and liabilities, cash, securities, prices) and the lists
// (categories, classes, memorized transactions, the account list of "!Option:AutoSwitch") are
// passed over; the sections passed over are named in the result.
//
// Dates are month first or day first: a date that can only be read one way ("23/10/2013") sets
// the order of the whole file, a file of dates that read either way follows `ambiguous`, and a
// file whose dates contradict one another is refused at the first that does.

#include <string_view>

#include "importer/statement.h"

namespace homefin {

enum class DateOrder { MonthFirst, DayFirst };

StatementResult readQif(std::string_view text, DateOrder ambiguous = DateOrder::MonthFirst);

}  // namespace homefin
