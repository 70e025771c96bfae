/*
 * Runs the budget program: it checks the data disk, asks for a year, loads or creates that year's
 * budget and hands the session to a menu of commands. The session's stored budget stands for what
 * is on the disk, so a command that replaces amounts works on a copy, and storeAndSay takes the
 * copy over only after it was written. Disk failures are told on the message line and the user
 * stays in the program, except where the budget can't be loaded at the start. Leaving goes through
 * leaveBudget.
 */
#include "programs/budget/budget.h"

#include <optional>
#include <string>
#include <vector>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/program/handover.h"
#include "common/program/module_menu.h"
#include "common/program/program_start.h"
#include "common/register/register_files.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "common/statements/budget_store.h"
#include "common/widgets/field_editor.h"
#include "common/widgets/menu_bar.h"
#include "formats/dates.h"
#include "platform/keys.h"
#include "programs/budget/budget_plans.h"
#include "programs/budget/budget_session.h"

namespace homefin {
namespace budget {
namespace {

using namespace statements;

constexpr int kChannel = 1;
const std::string kYearQuestion = "BUDGET FOR WHICH YEAR?";
const std::string kSureQuestion = "ARE YOU SURE?(Y/N)";
const std::string kPercentQuestion = "RAISED BY WHAT PERCENTAGE?";

// The budget of another year read for a copy; nothing (with the reason said) when there is
// none to read.
std::optional<BudgetYear> otherYear(ProgramContext& context, int year) {
    // There are two levels of failure. No value means the load itself did not go through, and the
    // function returns without a message of its own; a value whose state is Missing or Damaged is
    // explained to the user first.
    std::optional<LoadedBudget> loaded = loadBudget(context, kChannel, year);
    if (!loaded) return std::nullopt;
    if (loaded->state == BudgetFileState::Read) return loaded->budget;
    showHelpLine(context, help::kMenu);
    showMessage(context, loaded->state == BudgetFileState::Missing
                             ? "NO BUDGET FOR " + std::to_string(year) + " - PRESS ANY KEY"
                             : damagedBudgetMessage(year, loaded->problem));
    getAnswerKey(context);
    return std::nullopt;
}

// The working budget stored and said, or the failure said; the session keeps what the disk
// holds.
void storeAndSay(ProgramContext& context, BudgetSession& session, const BudgetYear& working,
                 const std::string& done) {
    // The session is changed only after storeBudget succeeds. On a failure it keeps the old
    // budget, so the menu goes on showing what the disk still holds.
    standBy(context);
    std::string message = "THE BUDGET WAS NOT STORED - PRESS ANY KEY";
    if (storeBudget(context, kChannel, working)) {
        session.stored = working;
        message = done + " - PRESS ANY KEY";
    }
    // Cleared after success and failure alike: the outcome is told here, and a flag left set would
    // be carried on in the shared context.
    context.state.errorFlag = 0;
    showHelpLine(context, help::kMenu);
    showMessage(context, message);
    getAnswerKey(context);
}

// The entries hold a reference to the session, so the session must outlive the table.
HubTable budgetMenus(BudgetSession& session) {
    auto report = [&session](ReportKind kind) {
        return does([&session, kind](ProgramContext& c) { budgetReport(c, session, kind); });
    };
    // The numbers 3, 13 and 24 are the places, counted from 0, where BUDGET, REPORTS and EXIT
    // begin in the bar text below; moving a word there means changing its number too. The year in
    // the bar is put in once, which is enough because the commands in this file keep the session's
    // year.
    return {{{3,
              " BUDGET ",
              {{"Enter/Change Budget", does([&](ProgramContext& c) { enterBudget(c, session); })},
               {"Copy A Year's Budget",
                does([&](ProgramContext& c) { copyYearBudget(c, session); })},
               {"Budget From Actual Amounts",
                does([&](ProgramContext& c) { budgetFromActualAmounts(c, session); })}}},
             {13,
              " REPORTS ",
              {{"Budget vs Actual, One Month", report(ReportKind::OneMonth)},
               {"Budget vs Actual, Year To Date", report(ReportKind::YearToDate)},
               {"The Year By Month", report(ReportKind::ByMonth)}}},
             {24,
              " EXIT ",
              {{"Main Menu", [](ProgramContext& c) -> std::optional<NextProgram> {
                    // The only entry written without `does`, as it has to return the next program
                    // and so end the menu.
                    return leaveBudget(c);
                }}}}},
            "   BUDGET    REPORTS    EXIT             YEAR " + std::to_string(session.stored.year),
            " Budget ",
            {}};
}

// The budget of the year the user names, created on a yes where there is none; nothing after
// Esc.
std::optional<BudgetYear> chooseYear(ProgramContext& context) {
    // Starts with the current year. After a wrong entry the user's own text is offered again for
    // correction.
    std::string text = std::to_string(currentYear(context));
    // Goes round again after a bad year, a damaged file, a no to creating the budget or a failed
    // store. It ends with a budget, with Esc, or when the load itself fails.
    for (;;) {
        clearWorkArea(context);
        showHelpLine(context, help::kMenu);
        const LineAnswer answer = askLine(context, kYearQuestion, 4, text, FieldType::Digits);
        if (leavesBack(answer.key)) return std::nullopt;
        text = answer.text;
        const int year = budgetYearOf(text);
        // A result of 0 means the text names no usable year, so the disk is not touched.
        if (year == 0) {
            errorTone(context);
            continue;
        }
        standBy(context);
        std::optional<LoadedBudget> loaded = loadBudget(context, kChannel, year);
        if (!loaded) return std::nullopt;
        if (loaded->state == BudgetFileState::Read) return loaded->budget;
        if (loaded->state == BudgetFileState::Damaged) {
            showHelpLine(context, help::kMenu);
            showMessage(context, damagedBudgetMessage(year, loaded->problem));
            getAnswerKey(context);
            continue;
        }
        // Only a missing budget gets this far: one that was read has been returned, and a damaged
        // one is never overwritten by creating a new one.
        if (!answeredYes(context, createBudgetQuestion(year))) continue;
        standBy(context);
        // The new budget is handed on only once it is on the disk, so the session starts equal to
        // the stored file.
        if (storeBudget(context, kChannel, loaded->budget)) return loaded->budget;
        context.state.errorFlag = 0;
        showMessage(context, "THE BUDGET COULD NOT BE CREATED - PRESS ANY KEY");
        getAnswerKey(context);
    }
}

NextProgram budgetProgram(ProgramContext& context) {
    scrollWindow(context, 6, 0, 0, 0, 23, 79);
    drawTitleFrame(context, " Budget ");
    // The budget disk is in when its drive can be read.
    const char letter = disk::driveLetter(context, DriveIndex::Data);
    std::vector<std::string> entries;
    // Only whether the listing works matters; the entries themselves are not used. This comes
    // before the year question, so that a missing disk is asked for first.
    if (!openDataFiles(
            context, [&] { return disk::list(context, letter, entries); },
            [&] { return budgetDiskPrompt(context); }))
        return leaveBudget(context);
    // Declared ahead of the menu table, which refers to it, and so destroyed after it.
    BudgetSession session;
    std::optional<BudgetYear> chosen = chooseYear(context);
    if (!chosen) return leaveBudget(context);
    session.stored = std::move(*chosen);
    standBy(context);
    session.names = loadCategoryNames(context, kChannel);
    std::string categories;
    const TextFileRead read =
        readTextFile(context, kChannel, DriveIndex::Data, kCategoryFile, categories);
    // A category file that can't be read is no reason to stop: the flag is cleared and the pick
    // list is built without the file's text.
    context.state.errorFlag = 0;
    session.pickList = loadIndexPickList(
        read == TextFileRead::Read ? std::optional<std::string_view>(categories) : std::nullopt,
        std::nullopt);
    const HubTable table = budgetMenus(session);
    const MenuBar bar = buildMenus(menuDescription(table));
    clearWorkArea(context);
    return runModuleMenu(context, bar, table);
}

}  // namespace

// Takes the two year digits from a date such as 07/04/26: position 6 gives "26", which
// calendarYear turns into a full year. The date must have this fixed layout.
int currentYear(const ProgramContext& context) {
    return calendarYear(std::atoi(context.state.displayDate.substr(6, 2).c_str()));
}

// The month is the first two digits, so 07/04/26 gives 7.
int currentMonth(const ProgramContext& context) {
    return std::atoi(context.state.displayDate.substr(0, 2).c_str());
}

// Offers the year before as the source. Nothing is changed until the source was read and the user
// has said yes; Esc, a missing source or a no leaves the session as it was.
void copyYearBudget(ProgramContext& context, BudgetSession& session) {
    const int year = session.stored.year;
    const std::optional<int> from = askBudgetYear(context, "COPY THE BUDGET OF WHICH YEAR?", year - 1);
    if (!from) return;
    standBy(context);
    const std::optional<BudgetYear> source = otherYear(context, *from);
    if (!source || !answeredYes(context, kSureQuestion)) return;
    // A copy, so that a failed store can't leave the session ahead of the disk.
    BudgetYear working = session.stored;
    copyBudget(working, *source);
    storeAndSay(context, session, working,
                "THE BUDGET OF " + std::to_string(*from) + " COPIED TO " + std::to_string(year));
}

// The percentage is asked for before the source year is read, so a year without a budget is
// reported only after both answers.
void budgetFromActualAmounts(ProgramContext& context, BudgetSession& session) {
    const int year = session.stored.year;
    const std::optional<int> from = askBudgetYear(context, "ACTUAL AMOUNTS OF WHICH YEAR?", year - 1);
    if (!from) return;
    std::string text = "  0.00";
    std::int64_t basisPoints = 0;
    for (;;) {
        showHelpLine(context, help::kMenu);
        const LineAnswer answer = askLine(context, kPercentQuestion, 6, text, FieldType::Amount);
        if (leavesBack(answer.key)) return;
        text = answer.text;
        // The loop ends only with a percentage that could be read, so basisPoints is set when it
        // is used below.
        if (readPercentage(text, basisPoints)) break;
        errorTone(context);
    }
    standBy(context);
    const std::optional<BudgetYear> source = otherYear(context, *from);
    if (!source || !answeredYes(context, kSureQuestion)) return;
    BudgetYear working = session.stored;
    // When an amount would be too large, the working copy is dropped whole, and neither the disk
    // nor the session sees a partly raised budget.
    if (!budgetFromActual(working, *source, basisPoints)) {
        showMessage(context, "AN AMOUNT WOULD BE TOO LARGE - PRESS ANY KEY");
        getAnswerKey(context);
        return;
    }
    storeAndSay(context, session, working,
                "THE BUDGET OF " + std::to_string(year) + " MADE FROM THE ACTUAL AMOUNTS OF " +
                    std::to_string(*from));
}

// The menu position has to be set before returnToMenu makes the handover. Both Esc at the year
// question and the Main Menu entry come through here, so FINHUB opens at the same place.
NextProgram leaveBudget(ProgramContext& context) {
    // FINHUB opens on FUNCTIONS, where Budgeting is.
    context.block.handoverMenu = 2;
    context.block.handoverItem = 2;
    return returnToMenu(context);
}

}  // namespace budget

NextProgram runBudget(ProgramContext& context) {
    return startProgram(context, budget::budgetProgram);
}

}  // namespace homefin
