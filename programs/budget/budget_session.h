#pragma once
// What BU.PRG works with once the year is chosen: the budget as the disk holds it, the names
// of the category list and the index pick list made from it.

#include <optional>
#include <string>

#include "common/context/next_program.h"
#include "common/context/program_context.h"
#include "common/widgets/pick_list.h"
#include "formats/budget_file.h"
#include "formats/code_lists.h"

namespace homefin::budget {

struct BudgetSession {
    BudgetYear stored;  // as the budget file holds it
    CategoryNames names;
    IndexPickList pickList;
    IndexPickPosition pickPosition;
};

// "Enter/Change Budget": the categories one at a time, each a form of its twelve months.
void enterBudget(ProgramContext& context, BudgetSession& session);

// "Copy A Year's Budget" and "Budget From Actual Amounts".
void copyYearBudget(ProgramContext& context, BudgetSession& session);
void budgetFromActualAmounts(ProgramContext& context, BudgetSession& session);

// The three reports, to the screen or the printer.
enum class ReportKind { OneMonth, YearToDate, ByMonth };
void budgetReport(ProgramContext& context, const BudgetSession& session, ReportKind kind);

// Today's year (four digits) and month (1 to 12), from the date the suite works with.
int currentYear(const ProgramContext& context);
int currentMonth(const ProgramContext& context);

// Back to FINHUB, its bar on FUNCTIONS.
NextProgram leaveBudget(ProgramContext& context);

}  // namespace homefin::budget
