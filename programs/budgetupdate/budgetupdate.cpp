#include "programs/budgetupdate/budgetupdate.h"

#include <memory>
#include <optional>
#include <string>

#include "common/disk/disk_access.h"
#include "common/program/handover.h"
#include "common/program/program_start.h"
#include "common/register/account_table.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/statements/budget_store.h"
#include "common/statements/statement_pass.h"
#include "common/widgets/menu_bar.h"
#include "formats/dates.h"
#include "platform/keys.h"
#include "programs/budgetupdate/actual_amounts.h"

namespace homefin {
namespace {

using namespace statements;
using namespace budgetupdate;

constexpr int kRegisterChannel = 1;
constexpr int kFileChannel = 2;

const std::string kYearQuestion = "UPDATE THE ACTUAL AMOUNTS OF WHICH YEAR?";

NextProgram leave(ProgramContext& context) {
    // FINHUB opens on FUNCTIONS, where Budgeting is.
    context.block.handoverMenu = 2;
    context.block.handoverItem = 2;
    return returnToMenu(context);
}

NextProgram sayAndLeave(ProgramContext& context, const std::string& message) {
    context.block.handoverMenu = 2;
    context.block.handoverItem = 2;
    return sayAndReturnToMenu(context, message);
}

// The year's records of the transaction disk in the data drive added to `total`; false when the
// user gave up at the disk prompt.
bool countDisk(ProgramContext& context, const StatementPeriod& period, MonthlyStatement& total,
               int& transactions) {
    RecordCounters counters;
    if (!openTransactionDisk(context, kFileChannel, counters)) return false;
    standBy(context);
    RecordSource source;
    source.recordCount = registerRecordCount(context, kRegisterChannel, counters);
    const AccountTable accounts = loadAccountTable(context, kFileChannel);
    auto disk = std::make_unique<MonthlyStatement>();
    collectMonthlyStatement(context, kRegisterChannel, source, accounts, period, *disk);
    addMonths(total.months, disk->months);
    transactions += disk->statement.transactions;
    return true;
}

// HOLDRPT's questions for another disk: true once one is in and Enter pressed.
bool anotherDisk(ProgramContext& context) {
    showHelpLine(context, "");
    showMessage(context, kAnotherTransactionFileQuestion);
    std::string answer;
    while ((answer = getAnswerKey(context)) != "Y" && answer != "N" && !leavesBack(answer)) {
    }
    if (answer != "Y") return false;
    return enterPressedAt(
        context, anotherTransactionDiskPrompt(disk::driveLetter(context, DriveIndex::Data)));
}

// The budget the actual amounts go into. The last transaction disk may still be in the drive:
// where the year has no budget, the user may create one there or put the budget disk in.
// Nothing after Esc, or for a damaged file (said).
std::optional<BudgetYear> budgetToUpdate(ProgramContext& context, int year) {
    for (;;) {
        standBy(context);
        std::optional<LoadedBudget> loaded = loadBudget(context, kFileChannel, year);
        if (!loaded) return std::nullopt;
        switch (loaded->state) {
            case BudgetFileState::Read:
                return std::move(loaded->budget);
            case BudgetFileState::Damaged:
                showHelpLine(context, help::kMenu);
                showMessage(context, damagedBudgetMessage(year, loaded->problem));
                getAnswerKey(context);
                return std::nullopt;
            case BudgetFileState::Missing:
                break;
        }
        if (answeredYes(context, createBudgetQuestion(year))) return std::move(loaded->budget);
        if (!enterPressedAt(context, budgetDiskPrompt(context))) return std::nullopt;
    }
}

NextProgram updateActualAmounts(ProgramContext& context) {
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, " Update Actual Amounts ");
    const int today = calendarYear(std::atoi(context.state.displayDate.substr(6, 2).c_str()));
    const std::optional<int> year = askBudgetYear(context, kYearQuestion, today);
    if (!year) return leave(context);
    const std::string yy = budgetFileName(*year).substr(6, 2);
    const std::optional<StatementPeriod> period = statementPeriod("01/01/" + yy, "12/31/" + yy);

    auto total = std::make_unique<MonthlyStatement>();
    int transactions = 0;
    for (bool first = true;; first = false) {
        if (!countDisk(context, *period, *total, transactions)) {
            // Given up at the first disk nothing was read; at a later one, the disks read
            // before count.
            if (first) return leave(context);
            break;
        }
        if (context.state.terminating || !anotherDisk(context)) break;
    }
    if (context.state.terminating) return leave(context);

    std::optional<BudgetYear> found = budgetToUpdate(context, *year);
    if (!found) return leave(context);
    BudgetYear budget = std::move(*found);
    setActualAmounts(budget, total->months, recordDate(context.state.displayDate));
    standBy(context);
    if (!storeBudget(context, kFileChannel, budget)) {
        context.state.errorFlag = 0;
        return sayAndLeave(context, "THE ACTUAL AMOUNTS WERE NOT WRITTEN - PRESS ANY KEY");
    }
    return sayAndLeave(context, "ACTUAL AMOUNTS OF " + std::to_string(*year) + " UPDATED FROM " +
                                    groupedCount(transactions) + " TRANSACTIONS - PRESS ANY KEY");
}

}  // namespace

NextProgram runBudgetUpdate(ProgramContext& context) {
    return startProgram(context, updateActualAmounts);
}

}  // namespace homefin
