/*
 * Turns typed text into a checked transaction, one form field at a time. The loop copies the text
 * of the editor into the entry's values, has it checked and formatted, and derives the account
 * slot, the amount, the balance and the split amounts from it. The account table is only read
 * while the form runs; for a modification the caller takes the origin from the stored record first
 * and writes the balances with applyModifiedBalances after a Store. Form fields are numbered from
 * 1 and the values from 0, so form field n is values[n - 1].
 */
#include "common/register/transaction_form.h"

#include <algorithm>
#include <vector>

#include "common/register/balance_chain.h"
#include "common/register/record_display.h"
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

namespace homefin {
namespace {

constexpr int kFormTopRow = 14;
constexpr std::uint8_t kBoxAttribute = 112;

struct FieldPlace {
    int row;
    int column;
};

// Offsets count from row 14 and column 1: a row offset of 2 and a column offset of 10 give row 16,
// column 11.
FieldPlace placeOf(const FormDescription& description, int formField) {
    const FormFieldPlace& place = description.fields[static_cast<std::size_t>(formField - 1)];
    return {kFormTopRow + place.rowOffset, 1 + place.columnOffset};
}

void showValue(ProgramContext& context, const FormDescription& description,
               const TransactionEntry& entry, int formField) {
    const FieldPlace place = placeOf(description, formField);
    printAt(context, entry.values[formField - 1], place.row, place.column, kNormal);
}

void showSplitAmounts(ProgramContext& context, const FormDescription& description,
                      const TransactionEntry& entry) {
    for (int split = 0; split < kSplitCount; ++split)
        showValue(context, description, entry, splitAmountField(split) + 1);
}

// Shares entry.amount out over the splits and redraws them. The splits are read from the texts in
// the values each time, so entry.amount must be up to date before the call, while the text of the
// amount field plays no part.
void redistribute(ProgramContext& context, const FormDescription& description,
                  TransactionEntry& entry) {
    Splits splits = splitsOf(entry.values);
    redistributeSplits(entry.amount, splits);
    putSplitAmounts(entry.values, splits);
    showSplitAmounts(context, description, entry);
}

// A stored record whose account and signed amount stay as they were keeps its balance field:
// it is the balance just after the record as it was stored, and the correction does not move it.
bool modificationKeepsBalance(const TransactionFormSetup& setup, const TransactionEntry& entry) {
    const ModifyOrigin& origin = setup.origin;
    if (setup.mode != FormMode::Modify || origin.shownBalance.empty() || entry.slot != origin.slot)
        return false;
    // Without an account no kind gives the amount a sign, and the origin's signed amount stays 0,
    // so the plain amounts are compared.
    if (entry.slot == 0) return entry.amount == origin.amount;
    // A new reference alone can end the match: 2500 on a checking account is +2500 with "d" and
    // -2500 with a cheque number. From "d" to "b" the sign stays and so does the balance field.
    return signedAmount(accountKindOfSlot(entry.slot), referenceCode(entry.values[kReferenceField]),
                        entry.amount) == origin.signedAmount;
}

// The balance of the entry's account after it (5f of the entry rules): shown in the form and,
// through the caller, in the list line.
void updateBalance(ProgramContext& context, const TransactionFormSetup& setup,
                   TransactionEntry& entry) {
    if (setup.mode == FormMode::Template) return;
    const AccountTable& accounts = *setup.accounts;
    std::int64_t before = accounts.balance(entry.slot);
    // The table's balance already holds the record as it was stored, so its old amount comes out
    // first or it would count twice: a balance of 10000 with an origin of -2500 gives 12500 before
    // the entry. When the record moves to another account, that account's balance does not hold it
    // and is taken as it is.
    if (setup.mode == FormMode::Modify && entry.slot != 0 && entry.slot == setup.origin.slot)
        before -= setup.origin.signedAmount;
    const BalanceResult result =
        computeBalance(before, entry.slot, referenceCode(entry.values[kReferenceField]),
                       entry.amount, entry.targetSlot, accounts.balance(entry.targetSlot));
    // The number is set to zero as well as the text, because redistribute works from entry.amount.
    if (result.amountRefused) {
        entry.amount = 0;
        entry.values[kAmountField] = formatMoneyDisplay(0, kShownAmountWidth);
        showValue(context, *setup.description, entry, kAmountField + 1);
        // The splits follow the amount, so that a stored record never shares out more than it
        // holds.
        redistribute(context, *setup.description, entry);
    }
    // The computed balance is kept here even when the field goes on showing the record's old one;
    // applyModifiedBalances takes it from the entry and not from the text.
    entry.balanceBefore = result.balanceBefore;
    entry.newBalance = result.newBalance;
    entry.values[kBalanceField] = modificationKeepsBalance(setup, entry)
                                      ? setup.origin.shownBalance
                                      : formatMoneyDisplay(result.newBalance, kShownBalanceWidth);
    showValue(context, *setup.description, entry, kBalanceField + 1);
}

// Checks and formats the field just left; false when it is to be edited again.
bool acceptField(ProgramContext& context, const TransactionFormSetup& setup,
                 TransactionEntry& entry, int formField, const std::string& before) {
    const FormDescription& description = *setup.description;
    // A reference into the entry, so an assignment to text is seen at once by updateBalance, which
    // reads the values.
    std::string& text = entry.values[formField - 1];
    if (formField == 2) {
        const AccountCheck check = checkAccountField(
            text, *setup.accounts,
            setup.mode == FormMode::NewEntry ? TransferTargets::Allowed : TransferTargets::None);
        if (!check.valid) {
            // The other modes accept no transfer target, so their box shows the description's
            // lines as singleAccountExplanation returns them.
            if (setup.mode == FormMode::NewEntry) {
                showExplanationBox(context, description, kAccountExplanation);
            } else {
                showExplanationLines(
                    context,
                    singleAccountExplanation(description.explanations[kAccountExplanation]),
                    kExplanationBoxPlaces[kAccountExplanation]);
            }
            return false;
        }
        text = check.text;
        // Both slots are set before updateBalance, which takes the balances of the two accounts by
        // them.
        entry.slot = check.slot;
        entry.targetSlot = check.targetSlot;
        if (entry.targetSlot != 0) {
            // A reference typed before the target was named follows the transfer rule too,
            // so that no transfer is stored as a deposit into both accounts.
            entry.values[kReferenceField] = transferReference(entry.values[kReferenceField]);
            showValue(context, description, entry, kReferenceField + 1);
        }
        updateBalance(context, setup, entry);
        return true;
    }
    if (formField == 3) {
        const ReferenceCheck check = checkReferenceField(
            text, entry.slot, setup.mode == FormMode::NewEntry && entry.targetSlot != 0,
            setup.mode == FormMode::Template ? std::optional(AccountKind::Checking) : std::nullopt);
        if (!check.valid) {
            showExplanationBox(context, description, kReferenceExplanation);
            return false;
        }
        // The new reference has to be in the values before the balance is worked out, since its
        // first character decides the sign. With an amount of zero the sign makes no difference,
        // and without an account no balance depends on it.
        text = check.text;
        if (entry.slot != 0 && entry.amount != 0) updateBalance(context, setup, entry);
        return true;
    }
    if (formField == 4) {
        const DateCheck check = checkDateField(text, description.days);
        if (!check.valid) {
            showExplanationBox(context, description, kDateExplanation);
            return false;
        }
        text = check.text;
        return true;
    }
    if (isAmountFormField(formField)) {
        const std::optional<std::int64_t> cents = checkAmountField(text);
        if (!cents) {
            // An amount that cannot be read opens no box; the text from before the edit comes back
            // and the field is edited again.
            text = before;
            return false;
        }
        text = formatMoneyDisplay(*cents, kShownAmountWidth);
        // Form field 6 is the amount of the whole transaction. updateBalance comes first because
        // it may refuse the amount and set it to zero, and the splits then share out what is left.
        // A split amount is only formatted here; it is fitted to the total when the loop next
        // opens a split amount field or F1 is pressed.
        if (formField == 6) {
            entry.amount = *cents;
            updateBalance(context, setup, entry);
            redistribute(context, description, entry);
        }
        return true;
    }
    if (isIndexFormField(formField)) text = formatIndexCode(readIndexCode(text));
    return true;
}

// F2: the previous transaction's value of the field, a cheque number one higher.
void carryOver(const TransactionFormSetup& setup, TransactionEntry& entry, int formField) {
    if (setup.previous == nullptr) return;
    const std::string& previous = (*setup.previous)[formField - 1];
    if (isBlank(previous)) return;
    std::string& text = entry.values[formField - 1];
    const std::string value = formField == 3 ? nextReference(previous) : previous;
    // The value is fitted to the present length of the text, so the field keeps its width. It is
    // not checked here but when the field is left.
    text = fitText(value, text.size());
}

// F5: the account list in the account field, the index list in the index fields.
void pickIntoField(ProgramContext& context, const TransactionFormSetup& setup,
                   TransactionEntry& entry, int formField) {
    std::string& text = entry.values[formField - 1];
    if (formField == 2) {
        std::vector<std::string> lines;
        for (const AccountSlot& slot : setup.accounts->slots) lines.push_back(slot.pickLine);
        // At most the first two characters give way to the ID and the rest of the field stays:
        // picking "BK" over "AA/CC" leaves "BK/CC".
        if (std::optional<std::string> id = pickAccount(context, lines))
            text.replace(0, std::min<std::size_t>(2, text.size()), id->substr(0, text.size()));
        return;
    }
    if (!isIndexFormField(formField) || setup.indexList == nullptr || !setup.indexList->enabled() ||
        setup.indexPosition == nullptr)
        return;
    if (std::optional<std::string> code =
            pickIndexCode(context, *setup.indexList, *setup.indexPosition))
        text = fitText(*code, text.size());
}

// Starts at form field 2 because form field 1 is the record number, which showFormValues draws
// itself.
void showFields(ProgramContext& context, const FormDescription& description,
                const FormValues& values) {
    for (int formField = 2; formField <= kFormFieldCount; ++formField) {
        const FieldPlace place = placeOf(description, formField);
        printAt(context, values[formField - 1], place.row, place.column, kNormal);
    }
}

// The message-line help of a field; the account field of a form that takes no transfer does
// not offer one.
std::string fieldHelp(const TransactionFormSetup& setup, int formField) {
    const std::string& help = fieldHelpText(*setup.description, formField);
    if (formField != 2) return help;
    if (!setup.accountHelp.empty()) return setup.accountHelp;
    return setup.mode == FormMode::NewEntry ? help : singleAccountHelp(help);
}

}  // namespace

// The slots and balances stay 0 until the account field is left, which is why the entry starts
// there: by the time another field is reached, acceptField has set the slot. An entry started on a
// later field would be reckoned without an account.
TransactionEntry startEntry(const FormValues& values) {
    TransactionEntry entry;
    entry.values = values;
    entry.amount = readMoney(values[kAmountField]);
    entry.formField = 2;
    return entry;
}

void showFormValues(ProgramContext& context, const FormDescription& description, int recordNumber,
                    const FormValues& values) {
    const FieldPlace number = placeOf(description, 1);
    // The space wipes a "*" left by a record shown before.
    printAt(context, recordNumberText(recordNumber) + (values[kClearanceFlag] == "R" ? "*" : " "),
            number.row, number.column, kNormal);
    showFields(context, description, values);
}

FormEnd runTransactionForm(ProgramContext& context, const TransactionFormSetup& setup,
                           TransactionEntry& entry) {
    const FormDescription& description = *setup.description;
    for (;;) {
        // Keeps the loop off form field 1, the record number, and within the fields whatever the
        // caller set.
        const int formField = std::clamp(entry.formField, 2, kFormFieldCount);
        entry.formField = formField;
        // Done before the text is handed to the editor, so that the field opens with the share
        // that fits the current amount.
        if (isSplitAmountFormField(formField)) redistribute(context, description, entry);
        showMessage(context, fieldHelp(setup, formField));

        const FieldPlace place = placeOf(description, formField);
        Field field;
        field.row = place.row;
        field.column = place.column;
        field.text = entry.values[formField - 1];
        field.type = static_cast<FieldType>(
            std::clamp(description.fieldTypes[static_cast<std::size_t>(formField - 1)], 1, 4));
        field.formFieldNumber = formField;
        field.extraEndKeys = {key::F2, key::F3, key::F5};
        // Copied before the editor changes the text; Esc and a refused amount put it back.
        const std::string before = field.text;
        const std::string keyText = editField(context, field);
        entry.values[formField - 1] = field.text;

        if (leavesBack(keyText)) {
            // An amount typed before Esc is neither formatted nor taken into entry.amount, so the
            // old text returns to keep the two in step. Other fields keep what was typed.
            if (isAmountFormField(formField)) {
                entry.values[formField - 1] = before;
                showValue(context, description, entry, formField);
            }
            return FormEnd::Escape;
        }
        if (keyText == key::F3) {
            // When one of these conditions fails, F3 only reopens the field with the text typed so
            // far.
            if (setup.mode == FormMode::NewEntry && setup.canBypass && setup.canBypass() &&
                setup.bypass) {
                FormValues next = entry.values;
                setup.bypass(next);
                // A fresh entry drops the slots, target and balances of the old values and goes
                // back to the account field, so that they are worked out again for the template.
                entry = startEntry(next);
                showFields(context, description, entry.values);
                if (setup.showInList) setup.showInList(entry.values);
            }
            continue;
        }
        if (keyText == key::F5 || keyText == key::F2) {
            if (keyText == key::F5)
                pickIntoField(context, setup, entry, formField);
            else
                carryOver(setup, entry, formField);
            showValue(context, description, entry, formField);
            // The same field opens again with the new value, which goes through acceptField like
            // typed text once the field is left.
            continue;
        }
        if (!acceptField(context, setup, entry, formField, before)) {
            showValue(context, description, entry, formField);
            continue;
        }
        if (keyText == key::F1) {
            // A split typed last (or a template's or stored record's splits) may not share
            // out the amount yet; what is stored always does.
            redistribute(context, description, entry);
        }
        showValue(context, description, entry, formField);
        if (setup.showInList) setup.showInList(entry.values);
        if (keyText == key::F1) return FormEnd::Store;
        // Up goes back; every other key that gets this far moves on to the next field.
        entry.formField =
            keyText == key::Up ? previousFormField(formField) : nextFormField(formField);
    }
}

// Must be taken while the record still holds its stored values, as the later balance corrections
// undo exactly this amount.
ModifyOrigin modifyOrigin(std::string_view record, const AccountTable& accounts) {
    ModifyOrigin origin;
    origin.slot = accounts.find(transactionField(record, kAccountIdField));
    if (origin.slot != 0)
        origin.signedAmount = signedAmountOf(record, accountKindOfSlot(origin.slot));
    origin.amount = transactionMoney(record, kAmountField);
    // Taken through the form values so that it has the shown form in which updateBalance puts it
    // back.
    origin.shownBalance = formValuesFromRecord(record)[kBalanceField];
    return origin;
}

void applyModifiedBalances(AccountTable& accounts, const ModifyOrigin& origin,
                           const TransactionEntry& entry) {
    if (entry.slot != 0) accounts.setBalance(entry.slot, entry.newBalance);
    // If the account is the same, updateBalance has already taken the old amount out of the new
    // balance, and doing it here again would count it twice. For a record of -2500 moved away, an
    // old account at 10000 goes to 12500. A second call would take the amount off once more.
    if (origin.slot != 0 && origin.slot != entry.slot)
        accounts.setBalance(origin.slot, accounts.balance(origin.slot) - origin.signedAmount);
}

void showExplanationBox(ProgramContext& context, const FormDescription& description,
                        ExplanationBox box) {
    showExplanationLines(context, description.explanations[static_cast<std::size_t>(box)],
                         kExplanationBoxPlaces[static_cast<std::size_t>(box)]);
}

void showExplanationLines(ProgramContext& context, const std::vector<std::string>& lines,
                          BoxPlace place) {
    // Without lines there is no box and no wait for a key.
    if (lines.empty()) return;
    const int textWidth = static_cast<int>(lines.front().size());
    // The first line sets the width for all lines; the 3 are the two borders and the space after
    // the left one, so 30 characters of text make a box 33 wide.
    const int width = textWidth + 3;
    // The saved area stops at row 24: a box from row 20 saves at most 5 rows, however many lines
    // it has.
    const int height = std::min(static_cast<int>(lines.size()) + 2, 25 - place.row);
    const SavedRect saved = saveRect(context, place.row, place.column, width, height);

    printAt(context, boxTop(textWidth + 1), place.row, place.column, kBoxAttribute);
    int row = place.row + 1;
    for (const std::string& line : lines) {
        // Lines that do not fit are dropped, which leaves kLastWorkRow free for the bottom border
        // drawn at row after the loop.
        if (row > kLastWorkRow - 1) break;
        printAt(context, "\xB3 " + fitText(line, static_cast<std::size_t>(textWidth)) + "\xB3",
                row++, place.column, kBoxAttribute);
    }
    printAt(context, boxBottom(textWidth + 1), row, place.column, kBoxAttribute);

    // An empty result means that no key has come yet; whichever key comes closes the box and is
    // not handed on to the form.
    while (waitKey(context).empty()) {
    }
    restoreRect(context, saved);
}

}  // namespace homefin
