#include "importer/import_plan.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "common/register/balance_chain.h"
#include "formats/account_file.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"
#include "importer/statement_text.h"

namespace homefin {
namespace {

constexpr int kMaximumRecords = 32767;
constexpr int kMatchDays = 7;

std::string hexOf(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string compact(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '.') out += static_cast<char>(std::toupper(
                                                     static_cast<unsigned char>(c)));
    return out;
}

std::string trimmedField(std::string_view record, int field) {
    std::string text = transactionField(record, field);
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<StatementDay> recordDay(std::string_view record) {
    std::string date = transactionField(record, kDateField);
    if (date.size() != 6) return std::nullopt;
    for (char c : date)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    StatementDay day{calendarYear(std::stoi(date.substr(4, 2))), std::stoi(date.substr(0, 2)),
                     std::stoi(date.substr(2, 2))};
    return validDay(day) ? std::optional(day) : std::nullopt;
}

// The account the statement belongs to: the --account ID, else the one whose account number
// is the statement's (blanks, dashes and points left out of both).
int chooseAccount(const Statement& statement, const ImportInput& input, std::string& error) {
    if (!input.accountOption.empty()) {
        for (int slot = 1; slot <= 15; ++slot) {
            const std::string& record = input.accounts[slot - 1];
            if (!isEmptySlot(record) && accountId(record) == input.accountOption) return slot;
        }
        error = "no account has the ID \"" + input.accountOption + "\"";
        return 0;
    }
    std::string wanted = compact(statement.accountNumber);
    if (wanted.empty()) {
        error = "the statement names no account number: say which account with --account ID";
        return 0;
    }
    std::vector<int> found;
    for (int slot = 1; slot <= 15; ++slot) {
        const std::string& record = input.accounts[slot - 1];
        if (isEmptySlot(record)) continue;
        if (compact(record.substr(2, 20)) == wanted) found.push_back(slot);
    }
    if (found.size() == 1) return found.front();
    error = found.empty() ? "no account has the account number \"" + statement.accountNumber +
                                "\": say which account with --account ID"
                          : "several accounts have the account number \"" +
                                statement.accountNumber + "\": say which with --account ID";
    return 0;
}

std::string indexCodeFor(const std::string& category, const ImportInput& input) {
    if (category.size() == 4) {
        bool digits = true;
        for (char c : category) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) return category;
    }
    std::string wanted = compact(category);
    if (!wanted.empty())
        for (const auto& [code, name] : input.categories)
            if (compact(name) == wanted) return code;
    return "0000";
}

}  // namespace

std::vector<std::string> statementFingerprints(const Statement& statement) {
    std::vector<std::string> fingerprints;
    std::map<std::string, int> seen;
    for (const StatementTransaction& t : statement.transactions) {
        std::string key;
        if (!t.id.empty()) {
            key = "id|" + t.id;
        } else {
            key = "tx|" + recordDate(t.posted) + "|" + std::to_string(t.cents) + "|" +
                  t.chequeNumber + "|" + t.payee;
        }
        int occurrence = seen[key]++;
        fingerprints.push_back(hexOf(fnv1a(key + "|" + std::to_string(occurrence))));
    }
    return fingerprints;
}

ImportPlan planImport(const Statement& statement, const ImportInput& input) {
    ImportPlan plan;
    plan.slot = chooseAccount(statement, input, plan.error);
    if (plan.slot == 0) return plan;
    plan.accountId = accountId(input.accounts[plan.slot - 1]);
    const AccountKind kind = plan.slot <= 5 ? AccountKind::Checking : AccountKind::Charge;
    const bool checking = kind == AccountKind::Checking;

    // What earlier imports of this account did, as far as the register still shows it.
    std::set<std::string> known;
    std::set<int> claimedRecords;
    for (const ImportLogEntry& entry : input.log) {
        if (entry.accountId != plan.accountId || !entryHolds(entry, input.records)) continue;
        known.insert(entry.fingerprint);
        claimedRecords.insert(entry.record);
    }

    // The balance the new records continue: GENERAL.INF's, unless the account's last record is
    // one an import added whose balance GENERAL.INF never received (a kill between the two).
    plan.balanceBefore = accountBalance(input.accounts[plan.slot - 1], plan.slot);
    for (int n = static_cast<int>(input.records.size()); n >= 1; --n) {
        const std::string& record = input.records[n - 1];
        if (transactionField(record, kAccountIdField) != plan.accountId) continue;
        if (claimedRecords.count(n)) plan.balanceBefore = transactionMoney(record, kBalanceField);
        break;
    }
    std::int64_t balance = plan.balanceBefore;

    // Outstanding records of the account that a statement transaction may clear.
    std::vector<int> outstanding;
    for (int n = 1; n <= static_cast<int>(input.records.size()); ++n) {
        const std::string& record = input.records[n - 1];
        if (transactionField(record, kAccountIdField) == plan.accountId && !isCleared(record) &&
            !isBalanceForward(record))
            outstanding.push_back(n);
    }
    std::set<int> matched;

    const std::vector<std::string> fingerprints = statementFingerprints(statement);
    const int firstNew = static_cast<int>(input.records.size()) + 1;
    for (std::size_t i = 0; i < statement.transactions.size(); ++i) {
        const StatementTransaction& t = statement.transactions[i];
        if (known.count(fingerprints[i])) {
            ++plan.alreadyImported;
            continue;
        }
        // For a card, money into the account (positive) pays the debt; money out is a charge.
        const bool intoAccount = t.cents > 0 || (t.cents == 0 && checking);
        std::string reference;
        if (checking) reference = intoAccount ? "d" : (t.chequeNumber.empty() ? "w" : t.chequeNumber);
        else reference = intoAccount ? "p" : "";
        const std::int64_t amount = t.cents < 0 ? -t.cents : t.cents;
        if (!moneyFits(amount, 7)) {
            plan.refused.push_back({t.line, "the amount is larger than a record holds (99999.99)"});
            continue;
        }
        if (reference.size() > 5) {
            plan.refused.push_back({t.line, "the cheque number " + t.chequeNumber +
                                                " is longer than five digits"});
            continue;
        }
        const char code = reference.empty() ? ' ' : reference[0];

        // An outstanding record of the same cheque and amount, or without a number the same
        // amount in the same direction within a week: the bank has seen it.
        int match = 0;
        int bestDistance = kMatchDays + 1;
        for (int n : outstanding) {
            if (matched.count(n)) continue;
            const std::string& record = input.records[n - 1];
            if (transactionMoney(record, kAmountField) != amount) continue;
            if (signedAmountOf(record, kind) != signedAmount(kind, code, amount)) continue;
            std::string recordReference = trimmedField(record, kReferenceField);
            if (!t.chequeNumber.empty()) {
                if (recordReference == t.chequeNumber) {
                    match = n;
                    break;
                }
                continue;
            }
            auto day = recordDay(record);
            if (!day) continue;
            int distance = std::abs(daysBetween(t.posted, *day));
            if (distance < bestDistance) {
                bestDistance = distance;
                match = n;
            }
        }
        if (match != 0) {
            matched.insert(match);
            plan.clearedRecords.push_back(match);
            plan.logEntries.push_back({plan.accountId, fingerprints[i], 'M', match, amount});
            continue;
        }

        std::vector<StatementSplit> splits = t.splits;
        if (splits.size() > 6) {
            plan.refused.push_back({t.line, "it has more than six splits"});
            continue;
        }
        auto after = balanceAfter(balance, kind, code, amount);
        if (!after) {
            plan.refused.push_back({t.line, "the account's balance would pass what a record holds"});
            continue;
        }
        std::string record = blankTransaction(recordDate(t.posted));
        setClearanceFlag(record, kCleared);
        setTransactionField(record, kAccountIdField, plan.accountId);
        setTransactionField(record, kReferenceField, reference);
        setTransactionField(record, kPayeeField, payeeText(t.payee));
        setTransactionMoney(record, kAmountField, amount);
        setTransactionMoney(record, kBalanceField, *after);
        if (splits.empty()) {
            setTransactionMoney(record, splitAmountField(0), amount);
            setTransactionField(record, splitIndexField(0), indexCodeFor(t.category, input));
        } else {
            bool fits = true;
            for (std::size_t s = 0; s < splits.size(); ++s) {
                // Split amounts are parts of the amount as stored: a part against the direction
                // of the whole (a deduction from a salary) is negative.
                std::int64_t part = t.cents < 0 ? -splits[s].cents : splits[s].cents;
                fits = fits && moneyFits(part, 7);
                setTransactionMoney(record, splitAmountField(static_cast<int>(s)), part);
                setTransactionField(record, splitIndexField(static_cast<int>(s)),
                                    indexCodeFor(splits[s].category, input));
            }
            if (!fits) {
                plan.refused.push_back({t.line, "a split is larger than a record holds"});
                continue;
            }
        }
        balance = *after;
        const int number = firstNew + static_cast<int>(plan.newRecords.size());
        plan.newRecords.push_back(record);
        plan.logEntries.push_back({plan.accountId, fingerprints[i], 'A', number, amount});
    }
    plan.balanceAfter = balance;

    if (static_cast<long>(input.records.size() + plan.newRecords.size()) > kMaximumRecords) {
        plan.error = "the register would pass 32767 records (it holds " +
                     std::to_string(input.records.size()) + ", the statement adds " +
                     std::to_string(plan.newRecords.size()) + "): nothing was imported";
        return plan;
    }

    // The balance less what stays outstanding once the matches are marked.
    plan.clearedBalance = balance;
    for (int n : outstanding)
        if (!matched.count(n)) plan.clearedBalance -= signedAmountOf(input.records[n - 1], kind);
    if (statement.closingBalance)
        plan.statementClosing = checking ? *statement.closingBalance : -*statement.closingBalance;
    return plan;
}

}  // namespace homefin
