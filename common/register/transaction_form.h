#pragma once
// The transaction entry form below the list (rows 14 to 23) and its loop: each field is edited
// in turn with its help text on the message line, checked and put into its shown form when it
// is left; Up and Down go to the previous and next field with wrap, the balance is never
// edited. REGADD (new entries and modifications), REGFIND (modifications) and REGAUTO
// (templates, without balances) run it with their own setup.

#include <cstdint>
#include <functional>
#include <string>

#include "common/context/program_context.h"
#include "common/register/account_table.h"
#include "common/register/transaction_form_rules.h"
#include "common/widgets/pick_list.h"
#include "formats/code_lists.h"
#include "formats/form_description.h"

namespace homefin {

enum class FormMode {
    NewEntry,  // REGADD's new transaction: transfers, carry-over (F2), templates (F3)
    Modify,    // a stored transaction: no transfer target, no templates
    Template,  // REGAUTO: no balance, the checking rules for a reference without account
};

// Where the record being modified came from: its account, its amounts and its balance field
// (as shown) then.
struct ModifyOrigin {
    int slot = 0;
    std::int64_t signedAmount = 0;
    std::int64_t amount = 0;
    std::string shownBalance;  // empty: not known, the balance is always computed
};

// The origin of a stored record: its account's slot (0 when its ID names no account), its
// signed amount for that account, its amount and its balance field.
ModifyOrigin modifyOrigin(std::string_view record, const AccountTable& accounts);

struct TransactionFormSetup {
    FormMode mode = FormMode::NewEntry;
    const FormDescription* description = nullptr;
    const AccountTable* accounts = nullptr;
    const IndexPickList* indexList = nullptr;    // F5 in the index fields when enabled
    IndexPickPosition* indexPosition = nullptr;  // the page the index list shows first
    ModifyOrigin origin;                         // FormMode::Modify
    // F2: the values of the transaction stored before (nothing: F2 does nothing).
    const FormValues* previous = nullptr;
    // F3: true while a next template can be taken; `bypass` puts it into the values (the
    // caller also sets its help line).
    std::function<bool()> canBypass;
    std::function<void(FormValues&)> bypass;
    // Shows the values in the list line of the transaction being edited.
    std::function<void(const FormValues&)> showInList;
    // The message-line help of the account field when it is not the form description's
    // (without it, a form that takes no transfer shows the description's without the offer).
    std::string accountHelp;
};

// The transaction being edited: its values and what the form worked out from them.
struct TransactionEntry {
    FormValues values;
    int formField = 2;   // the form field being edited (2 to 19)
    int slot = 0;        // its account, 0 for none
    int targetSlot = 0;  // the target of a transfer, 0 for none
    std::int64_t amount = 0;
    std::int64_t balanceBefore = 0;
    std::int64_t newBalance = 0;
};

// The entry at the start: the values, the amount taken from them, on the account field.
TransactionEntry startEntry(const FormValues& values);

// Writes the values into the form (the record number, "*" when cleared, then form fields 2 to
// 19 at the places of the form description).
void showFormValues(ProgramContext& context, const FormDescription& description, int recordNumber,
                    const FormValues& values);

enum class FormEnd { Store, Escape };

// Runs the loop from entry.formField until F1 (with the field it was pressed in checked) or
// Esc. On Store the entry holds the checked values and the balances computed for them. A
// modification that leaves the account and the signed amount as they were keeps the record's
// balance field: only a change of either puts the account's current balance there.
FormEnd runTransactionForm(ProgramContext& context, const TransactionFormSetup& setup,
                           TransactionEntry& entry);

// The balances after a stored modification: the entry's account gets the balance the form
// computed; a record moved to another account takes its old signed amount off the old one.
// Both are marked changed.
void applyModifiedBalances(AccountTable& accounts, const ModifyOrigin& origin,
                           const TransactionEntry& entry);

// The explanation box of the account, reference or date field: opens, waits for a key, and
// leaves the screen as it was.
void showExplanationBox(ProgramContext& context, const FormDescription& description,
                        ExplanationBox box);
// The same box for lines of the caller's (a box's lines with some left out).
void showExplanationLines(ProgramContext& context, const std::vector<std::string>& lines,
                          BoxPlace place);

}  // namespace homefin
