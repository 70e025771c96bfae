#pragma once
// The rules of the transaction entry form, apart from the screen: the form's values in their
// shown form and the record built from them, the checks of the account and reference fields,
// the balance of the transaction and the sharing of the amount among the splits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/register/account_table.h"
#include "formats/transaction_record.h"

namespace homefin {

// The 19 fields of a transaction (record fields 0 to 18) as the form shows them: the account
// field 4 characters (2 in REGFIND), dates with slashes, money with a decimal point (amounts
// 8 characters, the balance 10).
struct FormValues {
    std::array<std::string, kTransactionFieldCount> fields;

    std::string& operator[](int field) { return fields[static_cast<std::size_t>(field)]; }
    const std::string& operator[](int field) const {
        return fields[static_cast<std::size_t>(field)];
    }
};

constexpr std::size_t kShownAmountWidth = 8;
constexpr std::size_t kShownBalanceWidth = 10;
// The balance a template shows: it has none.
inline const std::string kTemplateBalance = "  ********";

FormValues formValuesFromRecord(std::string_view record, std::size_t accountWidth = 4);
// The record of the values: "U", the account ID, the reference, the date without slashes, the
// payee, the amount, the balance and the six splits without their points, two blanks. A
// balance that is no number (a template's) leaves the balance field blank.
std::string recordFromFormValues(const FormValues& values);

// Form field 1-19 edits record field k - 1; which of them hold what.
constexpr bool isSplitAmountFormField(int formField) {
    return formField >= 8 && formField <= 18 && formField % 2 == 0;
}
constexpr bool isIndexFormField(int formField) {
    return formField >= 9 && formField <= 19 && formField % 2 == 1;
}
constexpr bool isAmountFormField(int formField) {
    return formField == 6 || isSplitAmountFormField(formField);
}
// The next and previous form fields of the loop: 2 to 19 with wrap, the balance (7) skipped.
int nextFormField(int formField);
int previousFormField(int formField);

// The check of the account field. In a new entry of REGADD the last two characters may name
// the target of a transfer; elsewhere they are cleared.
enum class TransferTargets { Allowed, None };
struct AccountCheck {
    bool valid = false;
    std::string text;  // left-justified, as it is to be kept
    int slot = 0;
    int targetSlot = 0;
};
AccountCheck checkAccountField(std::string_view text, const AccountTable& accounts,
                               TransferTargets targets);

// The account field's help and explanation lines of the form description in a form that takes
// one account and no transfer target (a modification, a template, a search): what offers a
// transfer is left out. From the help, the clause from the last comma before "TRANSFER" up to
// the double blank that opens the keys ("ENTER THE ACCOUNT ID, OR TWO IDS FOR A TRANSFER  <F5>
// ACCOUNT LIST" gives "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST"), or the built-in help when no
// such clause holds it; from the lines, each "*" item (with the lines indented under it) that
// speaks of a transfer.
std::string singleAccountHelp(std::string_view help);
std::vector<std::string> singleAccountExplanation(const std::vector<std::string>& lines);

// The check of the reference field for the account (slot 0: any reference, or the checking
// rules where `noAccountKind` is given); with a transfer target a reference starting with a
// letter other than "t", "w" or "c" is cleared.
struct ReferenceCheck {
    bool valid = false;
    std::string text;
};
ReferenceCheck checkReferenceField(std::string_view text, int slot, bool transfer,
                                   std::optional<AccountKind> noAccountKind = std::nullopt);

// An amount typed into an amount field: its cents, or nothing when it lies outside -9999.99
// to 99999.99.
std::optional<std::int64_t> checkAmountField(std::string_view text);

// The balance of the account after the transaction: the balance before plus the signed amount.
// Without an account the balance is 0. When the result (or the transfer target's) leaves the
// range of the balance field, the amount is refused and the balance stays as it was before.
struct BalanceResult {
    std::int64_t balanceBefore = 0;
    std::int64_t newBalance = 0;
    bool amountRefused = false;
};
BalanceResult computeBalance(std::int64_t balanceBefore, int slot, char referenceCode,
                             std::int64_t amount, int targetSlot = 0,
                             std::int64_t targetBalance = 0);
// What the transfer target's balance becomes: plus the amount into a checking account, minus
// the amount from a charge account's balance owed.
std::int64_t transferTargetBalance(std::int64_t targetBalance, int targetSlot, std::int64_t amount);

// Shares the amount among the splits: each split with a category code (or none) in turn gets
// at most what is left; the asset/liability splits stand apart. What is left then goes into
// the first split of zero amount (at most 99999.99, and when it had to be cut the sharing runs
// once more).
struct Splits {
    std::array<std::int64_t, kSplitCount> amounts{};
    std::array<int, kSplitCount> codes{};
};
void redistributeSplits(std::int64_t amount, Splits& splits);
Splits splitsOf(const FormValues& values);
void putSplitAmounts(FormValues& values, const Splits& splits);

}  // namespace homefin
