/*
 * Asks for a category code and lets the budget of that category be edited in a form of twelve
 * monthly amounts and an income or expense kind. The form holds text; takeForm checks it and turns
 * it into cents in a working copy of the whole year, which F1 writes to disk. The session's stored
 * budget is replaced after a successful write and not before, so it stays in step with the file.
 * Esc drops what was typed since the last F1.
 */
#include <array>
#include <optional>
#include <string>

#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/screen/tones.h"
#include "common/statements/budget_store.h"
#include "common/widgets/field_editor.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"
#include "platform/keys.h"
#include "programs/budget/budget_lines.h"
#include "programs/budget/budget_session.h"

namespace homefin::budget {
namespace {

constexpr int kChannel = 1;
constexpr int kNormal = 7;
constexpr int kCategoryRow = 5;
constexpr int kHeadingRow = 7;
constexpr int kFirstMonthRow = 8;
constexpr int kTotalRow = 21;
constexpr int kKindRow = 23;
constexpr int kBudgetColumn = 17;
constexpr int kActualColumn = 33;
constexpr int kAmountLength = 12;
// Fields are numbered 0 to 11 for the months and 12 for the kind; this number also marks the end
// of the form when the cursor wraps round.
constexpr int kKindField = kBudgetMonths;  // after the twelve months

const std::string kCodeQuestion = "CATEGORY CODE?";
const std::string kCodeHelp = "<Esc> MENU  <F5> LIST  <Enter> CONTINUE";
const std::string kFormHelp =
    "<Esc> MENU  <F1> STORE  <F2> COPY JANUARY  <PgUp/PgDn> CATEGORY";
const std::string kNotStored = "THE BUDGET WAS NOT STORED - PRESS ANY KEY";

std::string amountText(std::int64_t cents) {
    return formatMoneyDisplay(cents, kAmountLength);
}

// The code typed or chosen from the list; nothing after Esc.
std::optional<int> askCategory(ProgramContext& context, BudgetSession& session, std::string& code) {
    // Asks again until Esc or a code that belongs to a category. The caller's code is updated on
    // each round, so a refused code is offered again for correction and the last one typed comes
    // back after the form is left.
    for (;;) {
        showHelpLine(context, session.pickList.enabled() ? kCodeHelp : help::kMenu);
        showMessage(context, kCodeQuestion);
        Field field{2, static_cast<int>(kCodeQuestion.size()) + 5, code, FieldType::Digits, 0,
                    {key::F5}};
        const std::string ended = editField(context, field);
        code = field.text;
        if (leavesBack(ended)) return std::nullopt;
        if (ended == key::F5) {
            // F5 does nothing without a pick list, and the help line then does not offer it.
            if (!session.pickList.enabled()) continue;
            if (std::optional<std::string> picked =
                    pickIndexCode(context, session.pickList, session.pickPosition))
                code = *picked;
            // A picked code is put in the field and not accepted at once: Enter still has to
            // confirm it.
            continue;
        }
        // Sequence 0 means that the code is no category; valid sequences start at 1.
        if (const int sequence = categorySequence(readIndexCode(code)); sequence != 0)
            return sequence;
        errorTone(context);
    }
}

// One category as typed. The sequence counts from 1, while the lines of a budget are indexed from
// 0, hence the "sequence - 1" wherever the two meet.
struct Form {
    int sequence = 0;
    std::array<std::string, kBudgetMonths> amounts;
    std::string kind;  // "I" or "E"
};

Form formOf(const BudgetYear& budget, int sequence) {
    const BudgetLine& line = budget.lines[static_cast<std::size_t>(sequence - 1)];
    Form form;
    form.sequence = sequence;
    for (std::size_t month = 0; month < kBudgetMonths; ++month)
        form.amounts[month] = amountText(line.budget[month]);
    form.kind = line.income ? "I" : "E";
    return form;
}

// The typed amounts in the working budget: false, at the field that does not hold a budget
// (below zero or too large), when one does not.
bool takeForm(const Form& form, BudgetYear& working, int& badField) {
    BudgetLine& line = working.lines[static_cast<std::size_t>(form.sequence - 1)];
    // The amounts are gathered in a copy and assigned once all twelve and the kind have passed, so
    // that a refused form leaves the working budget as it was. The copy also carries the line's
    // actual amounts through unchanged.
    BudgetLine taken = line;
    for (int month = 0; month < kBudgetMonths; ++month) {
        const std::int64_t cents = typedAmountCents(form.amounts[static_cast<std::size_t>(month)]);
        if (cents < 0 || cents > budgetAmountMax()) {
            badField = month;
            return false;
        }
        taken.budget[static_cast<std::size_t>(month)] = cents;
    }
    if (form.kind != "I" && form.kind != "E") {
        badField = kKindField;
        return false;
    }
    taken.income = form.kind == "I";
    line = taken;
    return true;
}

void drawForm(ProgramContext& context, const BudgetSession& session, const BudgetYear& working,
              const Form& form) {
    clearWorkArea(context);
    // The actual amounts come from the working budget because the form cannot change them; the
    // budget column and its total come from the form's text, so they show amounts that takeForm
    // has not yet taken.
    const BudgetLine& line = working.lines[static_cast<std::size_t>(form.sequence - 1)];
    printAt(context, "CATEGORY " + categoryLabel(session.names, form.sequence), kCategoryRow, 3,
            kNormal);
    printAt(context, "BUDGET " + std::to_string(working.year), kCategoryRow, 60, kNormal);
    printAt(context, "MONTH", kHeadingRow, 3, kNormal);
    printAt(context, "      BUDGET", kHeadingRow, kBudgetColumn, kNormal);
    printAt(context, "      ACTUAL", kHeadingRow, kActualColumn, kNormal);
    std::int64_t budgetTotal = 0;
    std::int64_t actualTotal = 0;
    for (int month = 0; month < kBudgetMonths; ++month) {
        const auto m = static_cast<std::size_t>(month);
        printAt(context, monthName(month), kFirstMonthRow + month, 3, kNormal);
        printAt(context, form.amounts[m], kFirstMonthRow + month, kBudgetColumn, kNormal);
        printAt(context, amountText(line.actual[m]), kFirstMonthRow + month, kActualColumn,
                kNormal);
        budgetTotal += typedAmountCents(form.amounts[m]);
        actualTotal += line.actual[m];
    }
    printAt(context, "YEAR TOTAL", kTotalRow, 3, kNormal);
    printAt(context, formatGroupedMoney(budgetTotal, kAmountLength), kTotalRow, kBudgetColumn,
            kNormal);
    printAt(context, formatGroupedMoney(actualTotal, kAmountLength), kTotalRow, kActualColumn,
            kNormal);
    printAt(context, "KIND (I INCOME, E EXPENSE):", kKindRow, 3, kNormal);
    printAt(context, form.kind, kKindRow, 31, kNormal);
}

// The field number picks both the place and the text: number 0 is January on row 8, number 11
// December on row 19, and 12 the kind. F2, PgUp and PgDn are named as keys that end the editing,
// so that editCategories gets to act on them.
Field fieldOf(const Form& form, int number) {
    if (number == kKindField)
        return Field{kKindRow, 31, form.kind, FieldType::Text, number,
                     {key::F2, key::PgUp, key::PgDn}};
    return Field{kFirstMonthRow + number, kBudgetColumn,
                 form.amounts[static_cast<std::size_t>(number)], FieldType::Amount, number,
                 {key::F2, key::PgUp, key::PgDn}};
}

void putField(Form& form, int number, const std::string& text) {
    if (number == kKindField) {
        form.kind = text;
        // The cast matters: toupper is undefined for a negative char, which a character above 127
        // can be.
        for (char& c : form.kind) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else {
        // Shown in the form's picture at once, so that F2 copies the amount and not the keys.
        form.amounts[static_cast<std::size_t>(number)] = amountText(typedAmountCents(text));
    }
}

// The form of one category and the ones PgDn and PgUp move to, until Esc. What F1 stores is the
// working budget of every category typed since the last F1.
void editCategories(ProgramContext& context, BudgetSession& session, int sequence) {
    // A copy of the whole year, so that paging through categories can gather changes in memory and
    // one F1 stores them together.
    BudgetYear working = session.stored;
    Form form = formOf(working, sequence);
    int number = 0;
    drawForm(context, session, working, form);
    for (;;) {
        showHelpLine(context, kFormHelp);
        Field field = fieldOf(form, number);
        const std::string ended = editField(context, field);
        // The field is put back before any key is acted on, so F2 copies and F1 stores what was
        // typed last, even when the cursor has not left the field.
        putField(form, number, field.text);
        if (leavesBack(ended)) return;
        // Clears the STORED message at the first key that follows it.
        clearMessage(context);
        if (ended == key::F2) {
            // Starts at February, January being the amount copied; it works from whichever field
            // the cursor is on.
            for (std::size_t month = 1; month < kBudgetMonths; ++month)
                form.amounts[month] = form.amounts[0];
            drawForm(context, session, working, form);
            continue;
        }
        if (ended == key::Up) {
            number = number == 0 ? kKindField : number - 1;
            continue;
        }
        if (ended == key::Enter || ended == key::Down) {
            // Redrawn so that the year total takes in the amount just typed.
            drawForm(context, session, working, form);
            number = number == kKindField ? 0 : number + 1;
            continue;
        }
        int badField = 0;
        // F1, PgUp and PgDn come this far, and each needs a valid form: a bad amount or kind
        // sounds the tone and puts the cursor on the field at fault, with the category unchanged.
        if (!takeForm(form, working, badField)) {
            errorTone(context);
            number = badField;
            continue;
        }
        if (ended == key::F1) {
            standBy(context);
            if (statements::storeBudget(context, kChannel, working)) {
                session.stored = working;
                showMessage(context, categoryLabel(session.names, form.sequence).substr(0, 4) +
                                         " STORED");
            } else {
                // The failure is dealt with here, so the flag is cleared. The working budget is
                // kept, and F1 can be tried again without retyping.
                context.state.errorFlag = 0;
                showMessage(context, kNotStored);
                getAnswerKey(context);
                clearMessage(context);
            }
        } else if (ended == key::PgDn || ended == key::PgUp) {
            const int step = ended == key::PgDn ? 1 : -1;
            // Counts round from 0 and back to 1: PgUp from sequence 1 gives (0 - 1 +
            // kCategoryCount) % kCategoryCount + 1, the last category, and PgDn from the last
            // gives 1. Adding the count keeps the left side of % from going below zero.
            form = formOf(working, (form.sequence - 1 + step + kCategoryCount) % kCategoryCount + 1);
            number = 0;
        }
        drawForm(context, session, working, form);
    }
}

}  // namespace

// Alternates between the question and the form: Esc in the form comes back to the question, Esc at
// the question ends the entry.
void enterBudget(ProgramContext& context, BudgetSession& session) {
    std::string code = "    ";
    for (;;) {
        clearWorkArea(context);
        const std::optional<int> sequence = askCategory(context, session, code);
        if (!sequence) return;
        editCategories(context, session, *sequence);
        clearMessage(context);
    }
}

}  // namespace homefin::budget
