/*
 * Converts a transaction between its stored record and the text a form shows, checks what was
 * typed into the account, reference and amount fields, and works out balances and splits. A record
 * becomes form text in formValuesFromRecord, the checks work on single fields, and
 * recordFromFormValues builds a record again. No state is kept between calls; redistributeSplits
 * and putSplitAmounts change only the object handed to them. Money is calculated in whole cents,
 * so form text is read into cents before arithmetic and formatted again afterwards.
 */
#include "common/register/transaction_form_rules.h"

#include <cctype>

#include "common/register/balance_chain.h"
#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "formats/index_codes.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"

namespace homefin {
namespace {

constexpr std::size_t kPayeeWidth = 30;

// Outer blanks are removed first, so a minus counts only at the very start of the remaining text
// and an all-blank field is no number. recordFromFormValues uses this to tell a balance from a
// template's asterisks.
bool isNumberText(std::string_view text) {
    std::string trimmed = trimRight(leftJustify(text));
    if (trimmed.empty()) return false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (!((c >= '0' && c <= '9') || c == '.' || (i == 0 && c == '-'))) return false;
    }
    return true;
}

std::string upperText(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char above 127 can have.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool mentionsTransfer(std::string_view text) {
    return upperText(text).find("TRANSFER") != std::string::npos;
}

}  // namespace

FormValues formValuesFromRecord(std::string_view record, std::size_t accountWidth) {
    FormValues values;
    values[kClearanceFlag] = transactionField(record, kClearanceFlag);
    values[kAccountIdField] = fitText(transactionField(record, kAccountIdField), accountWidth);
    values[kReferenceField] = transactionField(record, kReferenceField);
    values[kDateField] = displayDate(transactionField(record, kDateField));
    values[kPayeeField] = transactionField(record, kPayeeField);
    values[kAmountField] =
        formatMoneyDisplay(transactionMoney(record, kAmountField), kShownAmountWidth);
    // A blank balance stays blank instead of turning into a shown amount. It also survives the way
    // back, since blanks fail isNumberText and leave the record's field untouched.
    const std::string balance = transactionField(record, kBalanceField);
    values[kBalanceField] = isBlank(balance)
                                ? std::string(kShownBalanceWidth, ' ')
                                : formatMoneyDisplay(readMoney(balance), kShownBalanceWidth);
    for (int split = 0; split < kSplitCount; ++split) {
        values[splitAmountField(split)] = formatMoneyDisplay(
            transactionMoney(record, splitAmountField(split)), kShownAmountWidth);
        values[splitIndexField(split)] = formatIndexCode(splitIndex(record, split));
    }
    return values;
}

std::string recordFromFormValues(const FormValues& values) {
    std::string record(kTransactionLength, ' ');
    // The flag is set without looking at the values, so a caller rebuilding a cleared transaction
    // must put its flag back afterwards.
    setClearanceFlag(record, kOutstanding);
    // Only the account itself is stored: "0102" gives "01", and the transfer target has to be
    // carried separately.
    setTransactionField(record, kAccountIdField, fitText(values[kAccountIdField], 2));
    setTransactionField(record, kReferenceField, values[kReferenceField]);
    setTransactionField(record, kDateField, recordDate(values[kDateField]));
    setTransactionField(record, kPayeeField, fitText(values[kPayeeField], kPayeeWidth));
    setTransactionMoney(record, kAmountField, readMoney(values[kAmountField]));
    if (isNumberText(values[kBalanceField]))
        setTransactionMoney(record, kBalanceField, readMoney(values[kBalanceField]));
    for (int split = 0; split < kSplitCount; ++split) {
        setTransactionMoney(record, splitAmountField(split),
                            readMoney(values[splitAmountField(split)]));
        setSplitIndex(record, split, readIndexCode(values[splitIndexField(split)]));
    }
    return record;
}

// The balance is stepped over in both directions. Should the position be 7 all the same, this
// leads to 8 and previousFormField to 6.
int nextFormField(int formField) {
    if (formField == 6) return 8;
    return formField >= 19 ? 2 : formField + 1;
}

int previousFormField(int formField) {
    if (formField == 8) return 6;
    return formField <= 2 ? 19 : formField - 1;
}

AccountCheck checkAccountField(std::string_view text, const AccountTable& accounts,
                               TransferTargets targets) {
    AccountCheck check;
    check.text = leftJustify(text);
    // No account is a valid answer; both slots stay 0, which the other rules here take as "none".
    if (isBlank(check.text)) {
        check.valid = true;
        return check;
    }
    const std::string id = fitText(check.text, 2);
    check.slot = accounts.find(id);
    // Slot 0 means the ID is unknown. The typed text stays in the result, and valid keeps its
    // initial false.
    if (check.slot == 0) return check;
    const std::string target = check.text.size() > 2 ? check.text.substr(2, 2) : "";
    if (targets == TransferTargets::None || isBlank(target)) {
        // Refitting the bare ID to the old length blanks whatever followed it without shortening
        // the field: "0102" becomes "01  ".
        check.text = fitText(id, check.text.size());
        check.valid = true;
        return check;
    }
    check.targetSlot = accounts.find(target);
    // An unknown target fails the whole field although slot is already filled in, so callers must
    // look at valid before using the slots.
    check.valid = check.targetSlot != 0;
    return check;
}

ReferenceCheck checkReferenceField(std::string_view text, int slot, bool transfer,
                                   std::optional<AccountKind> noAccountKind) {
    ReferenceCheck check;
    check.text = normalizeReference(text);
    // Clearing comes before the acceptance test, so a deposit code "d" in a transfer is judged as
    // an empty reference, not as a deposit.
    if (transfer) check.text = transferReference(check.text);
    std::optional<AccountKind> kind = noAccountKind;
    // A real account overrides noAccountKind. With neither of them, kind stays empty and the
    // reference is accepted.
    if (slot != 0) kind = accountKindOfSlot(slot);
    check.valid = !kind || referenceAccepted(*kind, referenceCode(check.text));
    return check;
}

std::optional<std::int64_t> checkAmountField(std::string_view text) {
    const std::int64_t cents = typedAmountCents(text);
    // The limits are uneven because the minus takes one of the field's characters: 9999999 cents
    // fit, but below zero only -999999.
    if (!moneyFits(cents, kAmountWidth)) return std::nullopt;
    return cents;
}

std::int64_t transferTargetBalance(std::int64_t targetBalance, int targetSlot,
                                   std::int64_t amount) {
    return accountKindOfSlot(targetSlot) == AccountKind::Checking ? targetBalance + amount
                                                                  : targetBalance - amount;
}

BalanceResult computeBalance(std::int64_t balanceBefore, int slot, char code, std::int64_t amount,
                             int targetSlot, std::int64_t targetBalance) {
    BalanceResult result;
    // Without an account even balanceBefore is dropped, so both balances in the result are 0.
    if (slot == 0) return result;
    result.balanceBefore = balanceBefore;
    const std::int64_t balance =
        balanceBefore + signedAmount(accountKindOfSlot(slot), code, amount);
    // Both accounts are tested before anything is accepted, so a transfer that overflows only the
    // target is refused as well.
    const bool targetFits =
        targetSlot == 0 || balanceFits(transferTargetBalance(targetBalance, targetSlot, amount));
    if (!balanceFits(balance) || !targetFits) {
        result.amountRefused = true;
        result.newBalance = balanceBefore;
        return result;
    }
    result.newBalance = balance;
    return result;
}

// Traced for 10000 with splits 6000 and 7000: the first keeps 6000, the second is cut to the
// remaining 4000, and nothing is left over. With no zero split, a remainder is simply not placed.
void redistributeSplits(std::int64_t amount, Splits& splits) {
    const std::int64_t most = moneyFieldMax(kAmountWidth);
    for (int pass = 0; pass < 2; ++pass) {
        std::int64_t rest = amount;
        for (int split = 0; split < kSplitCount; ++split) {
            if (!countsAgainstAmount(splits.codes[split])) continue;
            // A negative split passes this test and makes the rest larger. For a negative amount
            // the first counted zero split is above the rest, so it takes the whole amount.
            if (splits.amounts[split] > rest) splits.amounts[split] = rest;
            rest -= splits.amounts[split];
        }
        const bool cut = rest > most;
        // The rest can exceed one field when a split is negative: 9999999 with a split of -500000
        // leaves 10499999. The first pass puts 9999999 into a zero split, the second puts the
        // other 500000 into the next one.
        if (cut) rest = most;
        for (int split = 0; split < kSplitCount; ++split) {
            if (splits.amounts[split] == 0) {
                splits.amounts[split] = rest;
                break;
            }
        }
        if (!cut) return;
    }
}

Splits splitsOf(const FormValues& values) {
    Splits splits;
    for (int split = 0; split < kSplitCount; ++split) {
        splits.amounts[split] = readMoney(values[splitAmountField(split)]);
        splits.codes[split] = readIndexCode(values[splitIndexField(split)]);
    }
    return splits;
}

// Only the amounts are written back, since sharing never alters the codes.
void putSplitAmounts(FormValues& values, const Splits& splits) {
    for (int split = 0; split < kSplitCount; ++split)
        values[splitAmountField(split)] =
            formatMoneyDisplay(splits.amounts[split], kShownAmountWidth);
}

std::string singleAccountHelp(std::string_view help) {
    // Upper-casing changes no lengths, so a position found in the upper-case copy is also valid in
    // the original help.
    const std::size_t word = upperText(help).find("TRANSFER");
    if (word == std::string::npos) return std::string(help);
    const std::size_t start = help.rfind(',', word);
    if (start != std::string_view::npos) {
        std::size_t end = help.find("  ", word);
        // Without a double blank there are no keys to keep, and the cut runs to the end of the
        // text.
        if (end == std::string_view::npos) end = help.size();
        std::string cut = std::string(help.substr(0, start)) + std::string(help.substr(end));
        // The part after the cut may speak of a transfer too, as in "<F5> TRANSFER LIST"; then the
        // fixed text below is used.
        if (!mentionsTransfer(cut)) return cut;
    }
    return "ENTER THE ACCOUNT ID  <F5> ACCOUNT LIST";
}

std::vector<std::string> singleAccountExplanation(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    std::size_t first = 0;
    while (first < lines.size()) {
        // An item: a line whose text starts with "*" and the lines indented further under it.
        const std::size_t indent = lines[first].find_first_not_of(' ');
        std::size_t end = first + 1;
        if (indent != std::string::npos && lines[first][indent] == '*') {
            for (; end < lines.size(); ++end) {
                const std::size_t next = lines[end].find_first_not_of(' ');
                // A blank line, a line indented no deeper or another "*" ends the item. A deeper
                // "*" line is therefore judged by itself, even when the item above it is dropped.
                if (next == std::string::npos || next <= indent || lines[end][next] == '*') break;
            }
        }
        bool offersTransfer = false;
        for (std::size_t i = first; i < end; ++i) offersTransfer |= mentionsTransfer(lines[i]);
        // An item is kept or dropped whole, so no continuation line is left without its "*" line.
        // A line outside an item forms a group of one.
        if (!offersTransfer) kept.insert(kept.end(), lines.begin() + first, lines.begin() + end);
        first = end;
    }
    return kept;
}

}  // namespace homefin
