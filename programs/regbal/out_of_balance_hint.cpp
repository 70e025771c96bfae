/*
 * Searches an account's transactions for changes that would bring a given difference to zero, and
 * words the finds for two screen rows. explainDifference runs three searches in turn; all append
 * to one list and stop once it holds `most` entries, so an earlier search can leave the later ones
 * no room. Each walks from the end of the vector, which puts later transactions first. The finds
 * hold indexes, not copies, so hintRows must be given the same unchanged vector. Amounts are whole
 * cents throughout.
 */
#include "programs/regbal/out_of_balance_hint.h"

#include <algorithm>
#include <unordered_map>

#include "formats/dates.h"
#include "formats/fixed_fields.h"
#include "formats/money_text.h"

namespace homefin::regbal {
namespace {

constexpr std::size_t kRowLength = 78;

// What a transaction adds to the calculated balance while it is outstanding.
std::int64_t outstandingEffect(const AccountTransaction& transaction) {
    return transaction.bucket == ReconciliationBucket::Deposits ? transaction.amount
                                                                : -transaction.amount;
}

// How the difference changes when the transaction's mark is switched.
std::int64_t markSwitchEffect(const AccountTransaction& transaction) {
    // The difference subtracts the calculated balance. Unmarking brings the amount into that
    // balance, so the effect is negated; marking takes it out. An outstanding cheque of 25.50
    // gives -2550, which cancels a difference of 2550.
    return transaction.cleared ? -outstandingEffect(transaction) : outstandingEffect(transaction);
}

// True when `other` is `amount` with two of its digits swapped.
bool swappedDigits(std::int64_t amount, std::int64_t other) {
    // Zero and negative amounts are ruled out here, so the text below holds digits alone, without
    // a minus sign.
    if (amount <= 0 || other < 0 || amount == other) return false;
    std::string digits = std::to_string(amount);
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
        for (std::size_t j = i + 1; j < digits.size(); ++j) {
            if (digits[i] == digits[j]) continue;
            std::string swapped = digits;
            std::swap(swapped[i], swapped[j]);
            // A zero swapped to the front drops out when the text is read as a number: 30000 can
            // become 03000, which is 3000.
            if (std::stoll(swapped) == other) return true;
        }
    }
    return false;
}

void singleMarks(const std::vector<AccountTransaction>& transactions, std::int64_t difference,
                 std::size_t most, std::vector<Explanation>& found) {
    // The index is unsigned, so it is tested before it is decremented; an empty vector ends the
    // loop at once.
    for (std::size_t i = transactions.size(); i-- > 0 && found.size() < most;) {
        if (transactions[i].amount != 0 && markSwitchEffect(transactions[i]) == -difference)
            found.push_back({ExplanationKind::WrongMark, {i}, 0});
    }
}

void transpositions(const std::vector<AccountTransaction>& transactions, std::int64_t difference,
                    std::size_t most, std::vector<Explanation>& found) {
    // Two swapped digits change an amount by a multiple of 9 cents.
    if (difference % 9 != 0) return;
    for (std::size_t i = transactions.size(); i-- > 0 && found.size() < most;) {
        const AccountTransaction& transaction = transactions[i];
        if (!transaction.cleared) continue;  // an outstanding amount is on neither side yet
        // The checkbook holds the amount as entered, the bank balance the amount it cleared.
        const std::int64_t sign = outstandingEffect(transaction) < 0 ? -1 : 1;
        // The sign turns with the side of the entry. With a difference of 900, a cheque entered as
        // 1234 gives a bank amount of 2134, while a deposit gives one 900 below the entered
        // amount.
        const std::int64_t bankAmount = transaction.amount - sign * difference;
        if (swappedDigits(transaction.amount, bankAmount))
            found.push_back({ExplanationKind::Transposed, {i}, bankAmount});
    }
}

void pairedMarks(const std::vector<AccountTransaction>& transactions, std::int64_t difference,
                 std::size_t most, std::vector<Explanation>& found) {
    // The latest transaction with each effect: pairs are looked for from the latest on.
    std::unordered_map<std::int64_t, std::size_t> byEffect;
    for (std::size_t i = transactions.size(); i-- > 0 && found.size() < most;) {
        // A zero amount has no effect, so it would only pad out a pair that one transaction
        // explains alone.
        if (transactions[i].amount == 0) continue;
        const std::int64_t effect = markSwitchEffect(transactions[i]);
        // The map holds only transactions after this one. For 7550, a cheque with effect -5000
        // needs a partner with -2550.
        if (auto partner = byEffect.find(-difference - effect); partner != byEffect.end())
            found.push_back({ExplanationKind::WrongMark, {partner->second, i}, 0});
        // Stored after the lookup, so a transaction cannot pair with itself. emplace keeps an
        // existing entry, which leaves the latest of several equal effects in place.
        byEffect.emplace(effect, i);
    }
}

std::string shownAmount(std::int64_t cents) {
    return trimRight(leftJustify(formatMoneyDisplay(cents, 11)));
}

// "0012 1001 03/04/26 25.50": number, reference, date (each left out when blank), amount.
std::string transactionText(const AccountTransaction& transaction, std::int64_t amount) {
    std::string text = std::to_string(transaction.recordNumber);
    // Numbers of more than four digits are shown whole.
    if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
    const std::string reference = trimRight(leftJustify(transaction.referenceText()));
    if (!reference.empty()) text += " " + reference;
    if (!isBlank(transaction.dateText())) text += " " + displayDate(transaction.dateText());
    return text + " " + shownAmount(amount);
}

std::string markText(const AccountTransaction& transaction) {
    return (transaction.cleared ? "UNMARK " : "MARK ") +
           transactionText(transaction, transaction.amount);
}

std::string explanationText(const std::vector<AccountTransaction>& transactions,
                            const Explanation& explanation) {
    if (explanation.kind == ExplanationKind::Transposed) {
        const AccountTransaction& transaction = transactions[explanation.transactions[0]];
        return transactionText(transaction, transaction.amount) + " MAY BE " +
               shownAmount(explanation.bankAmount);
    }
    std::string text;
    for (std::size_t index : explanation.transactions) {
        if (!text.empty()) text += " AND ";
        text += markText(transactions[index]);
    }
    return text;
}

}  // namespace

std::vector<Explanation> explainDifference(const std::vector<AccountTransaction>& transactions,
                                           std::int64_t difference, std::size_t most) {
    std::vector<Explanation> found;
    // Without this return, a pair whose effects cancel each other, such as an outstanding deposit
    // and cheque of equal amount, would be reported for a checkbook that balances.
    if (difference == 0) return found;
    singleMarks(transactions, difference, most, found);
    transpositions(transactions, difference, most, found);
    pairedMarks(transactions, difference, most, found);
    return found;
}

std::array<std::string, 2> hintRows(const std::vector<AccountTransaction>& transactions,
                                    const std::vector<Explanation>& explanations) {
    std::array<std::string, 2> rows;
    if (explanations.empty()) {
        rows[0] = kNothingExplains;
        return rows;
    }
    std::size_t row = 0;
    int number = 1;
    for (const Explanation& explanation : explanations) {
        const std::string clause =
            std::to_string(number) + " " + explanationText(transactions, explanation);
        // The 3 is the gap between clauses: after 35 characters a clause of 40 just fills the row,
        // and one of 41 moves to the next. An empty row is never skipped.
        while (row < rows.size() && !rows[row].empty() &&
               rows[row].size() + 3 + clause.size() > kRowLength)
            ++row;
        // The first clause that finds no place ends the list, so the numbers shown have no gaps.
        if (row == rows.size() || clause.size() > kRowLength) break;
        rows[row] += (rows[row].empty() ? "" : "   ") + clause;
        ++number;
    }
    return rows;
}

}  // namespace homefin::regbal
