#include "programs/regacct/account_editing.h"

#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/widgets/field_editor.h"
#include "formats/account_file.h"
#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "platform/keys.h"
#include "programs/regacct/account_checks.h"
#include "programs/regacct/account_form.h"

namespace homefin::regacct {
namespace {

// The editable field before or after `index`, wrapping at the ends of the form.
int stepField(const std::vector<AccountFormField>& form, int first, int index, int step) {
    int last = static_cast<int>(form.size()) - 1;
    do {
        index += step;
        if (index > last) index = first;
        if (index < first) index = last;
    } while (!form[index].editable);
    return index;
}

// The checked text of an edited field, or nothing when it is refused (after its box, where it
// has one).
std::optional<std::string> checkedField(ProgramContext& context, const AccountRecords& table,
                                        int slot, int index, const std::string& text) {
    switch (fieldRole(slot, index)) {
        case AccountFieldRole::Id:
            if (idStartsWithBlank(text)) {
                showIdStartsWithBlankBox(context);
                return std::nullopt;
            }
            if (!idInUse(table, text)) return text;
            showIdInUseBox(context);
            return std::nullopt;
        case AccountFieldRole::Date: {
            DateCheck date = checkDateField(text, kDayTable, DateBlanks::Keep);
            if (date.valid) return date.text;
            showInvalidDateBox(context);
            return std::nullopt;
        }
        case AccountFieldRole::CreditLimit:
            return creditLimitText(text);
        default:
            return text;
    }
}

}  // namespace

bool editAccount(ProgramContext& context, AccountRecords& table, int slot) {
    StoredAccount& account = table.slot(slot);
    std::vector<AccountFormField> form = accountForm(slot);
    std::vector<std::string> fields = accountFormFields(account.record, slot);
    showHelpLine(context, editHelpText());
    // An existing account keeps its ID.
    int first = account.id.empty() ? 0 : 1;
    int index = first;
    for (;;) {
        const AccountFormField& described = form[index];
        showMessage(context, described.prompt);
        Field field{described.row, described.column, fields[index], described.type, index + 1, {}};
        if (fieldRole(slot, index) == AccountFieldRole::CreditLimit)
            field.text = leftJustify(field.text);
        std::string ending = editField(context, field);
        // Every ending key, Esc too, first has the field checked: a refused value is put back
        // and edited again before the form can be left.
        std::optional<std::string> checked = checkedField(context, table, slot, index, field.text);
        if (!checked) {
            printAt(context, fields[index], described.row, described.column, 7);
            continue;  // the field is edited again with its value from before
        }
        fields[index] = *checked;
        printAt(context, fields[index], described.row, described.column, 7);
        if (leavesBack(ending)) return false;
        if (ending == key::F1) break;
        index = stepField(form, first, index, ending == key::Up ? -1 : 1);
    }
    account.record = accountRecordFromFields(fields, slot, account.record);
    account.changed = true;
    if (!isEmptySlot(account.record)) account.id = accountId(account.record);
    return true;
}

}  // namespace homefin::regacct
