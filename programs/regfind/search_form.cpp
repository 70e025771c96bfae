/*
 * Lets the user edit one set of limits, field by field, in a copy of the transaction form.
 * runSearchForm edits a criterion, checks and reformats it with acceptLimit, shows it again, and
 * then moves on or tells the caller why it stopped. The text is changed in place in the session's
 * limits, so what was typed remains there however the form is left. Both forms use the same field
 * positions and differ by their top row.
 */
#include "programs/regfind/search_form.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "common/register/transaction_form.h"
#include "common/register/transaction_form_rules.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/field_editor.h"
#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"
#include "platform/keys.h"

namespace homefin::regfind {
namespace {

// The form fields of the criteria, in the order the loop walks them.
constexpr std::array<int, kCriterionCount> kCriterionFormFields{1, 2, 3, 4, 5, 6, 10, 11};

// Form fields count from 1 and skip from 6 to 10: criterion 6, the split amount, is form field 10
// and so entry 9 of the form's arrays.
int formFieldOf(int criterion) {
    return kCriterionFormFields[static_cast<std::size_t>(criterion)];
}

struct Place {
    int row;
    int column;
};

Place placeOf(const Session& session, int criterion, int topRow) {
    const FormFieldPlace& place =
        session.form.fields[static_cast<std::size_t>(formFieldOf(criterion) - 1)];
    return {topRow + place.rowOffset, 1 + place.columnOffset};
}

void showLimit(Session& session, const SearchLimits& limits, int criterion, int topRow) {
    const Place place = placeOf(session, criterion, topRow);
    printAt(session.context, limits[static_cast<std::size_t>(criterion)], place.row, place.column,
            kNormal);
}

// Checks and formats a criterion just left; false when it is to be edited again.
bool acceptLimit(Session& session, std::string& text, int criterion, const std::string& before) {
    // The width on entry is kept through every change, because blank tests, display and later
    // editing work on text that fills its field.
    const std::size_t width = text.size();
    switch (criterion) {
        case kReferenceCriterion:
            text = fitRecord(normalizeReference(text), width);
            return true;
        case kDateCriterion: {
            // A blank date means no limit and must not reach the check. A wrong date stays as
            // typed, to be corrected after the explanation.
            if (isBlank(text)) return true;
            const DateCheck check = checkDateField(text, session.form.days);
            if (!check.valid) {
                showExplanationBox(session.context, session.form, kDateExplanation);
                return false;
            }
            text = fitRecord(check.text, width);
            return true;
        }
        case kAmountCriterion:
        case kSplitAmountCriterion: {
            if (isBlank(text)) return true;
            const std::optional<std::int64_t> cents = checkAmountField(text);
            if (!cents) {
                // Unlike a wrong date, a wrong amount is dropped and the value from before the
                // edit comes back.
                text = before;
                return false;
            }
            text = rightAlign(formatMoneyDisplay(*cents, kShownAmountWidth), width);
            return true;
        }
        case kIndexCriterion:
            // A blank index is left alone so that it goes on meaning no limit.
            if (!isBlank(text)) text = rightAlign(formatIndexCode(readIndexCode(text)), width);
            return true;
        default:
            return true;  // the record number, the account and the payee are taken as typed
    }
}

// F5: the account list in the account field, the index list in the index field.
void pickInto(Session& session, std::string& text, int criterion) {
    // When nothing is picked the text stays as it was.
    if (criterion == kAccountCriterion) {
        std::vector<std::string> lines;
        for (const AccountSlot& slot : session.accounts.slots) lines.push_back(slot.pickLine);
        if (std::optional<std::string> id = pickAccount(session.context, lines))
            text = fitRecord(*id, text.size());
        return;
    }
    // With the index list not enabled, F5 in this field changes nothing.
    if (criterion == kIndexCriterion && session.indexList.enabled()) {
        if (std::optional<std::string> code =
                pickIndexCode(session.context, session.indexList, session.indexPosition))
            text = fitRecord(*code, text.size());
    }
}

// A lower account or payee with a blank upper one becomes an exact account and a payee found
// anywhere.
void copyIntoBlankUpper(Session& session, const SearchLimits& limits, int criterion) {
    SearchLimits& upper = session.criteria.upper;
    // Compares addresses, not contents: `limits` has to be the session's own object, as a copy of
    // the upper limits would be taken for the lower ones.
    if (&limits == &upper) return;
    if (criterion != kAccountCriterion && criterion != kPayeeCriterion) return;
    std::string& target = upper[static_cast<std::size_t>(criterion)];
    // An upper limit already typed is never overwritten, so a range such as "A" to "C" survives a
    // return to the lower form.
    if (!isBlank(target)) return;
    target = fitRecord(limits[static_cast<std::size_t>(criterion)], target.size());
    showLimit(session, upper, criterion, kUpperFormRow);
}

}  // namespace

void showLimits(Session& session, const SearchLimits& limits, int topRow) {
    for (int criterion = 0; criterion < kCriterionCount; ++criterion)
        showLimit(session, limits, criterion, topRow);
}

// Starts at the record number and runs until Esc, F1 or a move past either end. `limits` must be
// the lower or upper set of the session's criteria.
SearchFormEnd runSearchForm(Session& session, SearchLimits& limits, int topRow) {
    ProgramContext& context = session.context;
    int criterion = 0;
    for (;;) {
        const int formField = formFieldOf(criterion);
        std::string& text = limits[static_cast<std::size_t>(criterion)];
        // A criterion names one account: the help offers no transfer.
        const std::string& help = fieldHelpText(session.form, formField);
        showMessage(context, criterion == kAccountCriterion ? singleAccountHelp(help) : help);

        const Place place = placeOf(session, criterion, topRow);
        Field field;
        field.row = place.row;
        field.column = place.column;
        field.text = text;
        // A type outside 1 to 4 in the form description is brought to the nearer end, 0 to 1 and 9
        // to 4, before it is cast.
        field.type = static_cast<FieldType>(
            std::clamp(session.form.fieldTypes[static_cast<std::size_t>(formField - 1)], 1, 4));
        field.formFieldNumber = formField;
        if (criterion == kAccountCriterion || criterion == kIndexCriterion)
            field.extraEndKeys = {key::F5};
        // Taken before the edited text is stored, since acceptLimit needs it to undo a wrong
        // amount.
        const std::string before = text;
        const std::string keyText = editField(context, field);
        text = field.text;

        // A picked value is shown and the same field edited again. Checking and copying to the
        // upper form wait until the field is left by another key.
        if (keyText == key::F5) {
            pickInto(session, text, criterion);
            showLimit(session, limits, criterion, topRow);
            continue;
        }
        // Runs before the key is looked at, so even Esc or F1 cannot leave a wrong date or amount
        // behind. The field is then printed again because the check may have reformatted or
        // restored it.
        const bool accepted = acceptLimit(session, text, criterion, before);
        showLimit(session, limits, criterion, topRow);
        if (!accepted) {
            // A program asked to end leaves the field as it is: the search is not run.
            if (context.state.terminating) return SearchFormEnd::Escape;
            continue;
        }
        // Comes before the keys are examined, so F1 pressed right after typing a lower account
        // still searches for that exact account.
        copyIntoBlankUpper(session, limits, criterion);

        if (leavesBack(keyText)) return SearchFormEnd::Escape;
        if (keyText == key::F1) return SearchFormEnd::Begin;
        if (keyText == key::Up) {
            if (criterion == 0) return SearchFormEnd::Above;
            // Any ending key other than those handled above moves down, not just the Down key.
            --criterion;
        } else {
            if (criterion == kCriterionCount - 1) return SearchFormEnd::Below;
            ++criterion;
        }
    }
}

}  // namespace homefin::regfind
