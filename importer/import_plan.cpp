#include "importer/import_plan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "common/register/balance_chain.h"
#include "common/register/transaction_classes.h"
#include "formats/account_file.h"
#include "formats/code_lists.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/reference_codes.h"
#include "formats/transaction_record.h"
#include "importer/register_view.h"
#include "importer/statement_text.h"

namespace homefin {
namespace {

constexpr int kMaximumRecords = 32767;
// Counted in either direction and inclusive: a record dated seven days before or after the posting
// day can match, one eight days away cannot.
constexpr int kMatchDays = 7;

// 16 lower-case hexadecimal digits.
std::string hexOf(std::uint64_t value) {
    std::string text(16, '0');
    // Filled from the right, so the leading zeros of a small value stay: 255 gives fourteen zeros
    // and then "ff".
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return text;
}

// 64-bit FNV-1a: XOR the byte, then multiply, wrapping modulo 2^64. The results end up in the
// import log, so another constant or order of steps would make earlier entries unrecognizable and
// their transactions would be imported again.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A field of a whole record without the blanks around it.
std::string_view trimmedField(std::string_view record, int field) {
    std::string_view text = recordField(record, field);
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<StatementDay> recordDay(std::string_view record) {
    std::string_view date = recordField(record, kDateField);
    // Digits are checked first because two() does plain arithmetic on the characters. The order is
    // month, day, year: "053199" gives month 5, day 31 and the year calendarYear makes of 99.
    for (char c : date)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto two = [&](std::size_t at) { return (date[at] - '0') * 10 + (date[at + 1] - '0'); };
    StatementDay day{calendarYear(two(4)), two(0), two(2)};
    return validDay(day) ? std::optional(day) : std::nullopt;
}

// The signed amount of a whole record for an account of `kind`, read in place.
std::int64_t signedAmountIn(std::string_view record, AccountKind kind) {
    return signedAmount(kind, referenceCode(recordField(record, kReferenceField)),
                        transactionMoney(record, kAmountField));
}

// The index codes of the category list by name without blanks, dashes and points, in upper
// case; of two names that read the same the first counts.
using CategoryCodes = std::unordered_map<std::string, std::string>;

CategoryCodes categoryCodes(const ImportInput& input) {
    CategoryCodes codes;
    for (const auto& [code, name] : input.categories) {
        std::string wanted = categoryNameKey(name);
        if (!wanted.empty()) codes.emplace(std::move(wanted), code);
    }
    return codes;
}

std::string indexCodeFor(const std::string& category, const CategoryCodes& codes) {
    if (category.size() == 4) {
        bool digits = true;
        for (char c : category) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) return category;
    }
    std::string wanted = categoryNameKey(category);
    if (!wanted.empty()) {
        auto found = codes.find(wanted);
        if (found != codes.end()) return found->second;
    }
    return "0000";
}

// Tells a refusal, or only counts it once kRefusalsShown of its kind are told; `why` gives
// the text of a refusal that is told.
template <typename Why>
void refuse(ImportPlan& plan, int line, RefusalKind kind, Why why) {
    int& ofKind = plan.refusedOfKind[static_cast<std::size_t>(kind)];
    if (ofKind++ < kRefusalsShown) plan.refused.push_back({line, kind, std::string(why(kind))});
}

// How a statement transaction is stored: its reference (cheque number, "d", "w", "p" or none),
// its amount as a record holds it (no sign) and the reference's code.
struct StoredTerms {
    std::string reference;
    std::int64_t amount = 0;
    char code = ' ';
};

StoredTerms storedTerms(const StatementTransaction& t, bool checking) {
    // For a card, money into the account (positive) pays the debt; money out is a charge.
    const bool intoAccount = t.cents > 0;
    StoredTerms terms;
    if (checking)
        terms.reference = intoAccount ? "d" : (t.chequeNumber.empty() ? "w" : t.chequeNumber);
    else
        terms.reference = intoAccount ? "p" : "";
    terms.amount = t.cents < 0 ? -t.cents : t.cents;
    terms.code = terms.reference.empty() ? ' ' : terms.reference[0];
    return terms;
}

// A statement transaction that may clear an outstanding record: one of an amount a record
// holds, not taken by an earlier import.
struct MatchLine {
    StatementDay posted;
    std::string_view chequeNumber;
    std::int64_t amount = 0;       // as a record stores it
    std::int64_t signedCents = 0;  // in the account's sign
};

// An outstanding record a line without a cheque number may clear.
struct WaitingRecord {
    std::int64_t signedCents = 0;
    long day = 0;
    int record = 0;
    friend auto operator<=>(const WaitingRecord&, const WaitingRecord&) = default;
};

// The outstanding record each line clears (0 for none), the lines in booking order and the
// records in the register's order; each line and record is used once. A cheque number names one
// cheque, so lines with a number clear the record of that number and amount first. The lines
// without a number then clear records of the same amount in the same direction within a week,
// over the whole statement the line and record fewest days apart first: on equal distance the
// earlier line, then the earlier record. So a line on a record's day clears it even when a line
// days away comes first.
std::vector<int> matchOutstanding(const std::vector<MatchLine>& lines, std::string_view records,
                                  const std::vector<int>& outstanding, AccountKind kind) {
    std::vector<int> clears(lines.size(), 0);
    std::vector<char> taken(static_cast<std::size_t>(registerSize(records)) + 1, 0);
    auto take = [&](std::size_t line, int n) {
        clears[line] = n;
        taken[static_cast<std::size_t>(n)] = 1;
    };

    std::unordered_map<std::int64_t, std::vector<int>> byAmount;
    for (int n : outstanding)
        byAmount[transactionMoney(registerRecord(records, n), kAmountField)].push_back(n);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const MatchLine& line = lines[k];
        if (line.chequeNumber.empty()) continue;
        auto sameAmount = byAmount.find(line.amount);
        if (sameAmount == byAmount.end()) continue;
        for (int n : sameAmount->second) {
            const std::string_view record = registerRecord(records, n);
            if (!taken[static_cast<std::size_t>(n)] &&
                signedAmountIn(record, kind) == line.signedCents &&
                trimmedField(record, kReferenceField) == line.chequeNumber) {
                take(k, n);
                break;
            }
        }
    }

    // The records left by amount and day, each day's in the register's order; for the first
    // record of a day, `untakenFrom` holds where its records not yet taken begin.
    std::vector<WaitingRecord> waiting;
    for (int n : outstanding) {
        const std::string_view record = registerRecord(records, n);
        const auto day = recordDay(record);
        if (!taken[static_cast<std::size_t>(n)] && day)
            waiting.push_back({signedAmountIn(record, kind), dayNumber(*day), n});
    }
    std::sort(waiting.begin(), waiting.end());
    std::vector<std::size_t> untakenFrom(waiting.size());
    for (std::size_t at = 0; at < waiting.size(); ++at) untakenFrom[at] = at;
    // The first record not yet taken of the amount on the day, 0 for none.
    auto firstWaiting = [&](std::int64_t signedCents, long day) {
        const auto sameDay = [&](std::size_t at) {
            return at < waiting.size() && waiting[at].signedCents == signedCents &&
                   waiting[at].day == day;
        };
        const std::size_t first = static_cast<std::size_t>(
            std::lower_bound(waiting.begin(), waiting.end(), WaitingRecord{signedCents, day, 0}) -
            waiting.begin());
        if (!sameDay(first)) return 0;
        std::size_t& at = untakenFrom[first];
        while (sameDay(at) && taken[static_cast<std::size_t>(waiting[at].record)]) ++at;
        return sameDay(at) ? waiting[at].record : 0;
    };
    // The lines without a number that have a record of their amount within a week, and their
    // days.
    std::vector<std::pair<std::size_t, long>> near;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const MatchLine& line = lines[k];
        if (!line.chequeNumber.empty()) continue;
        const long day = dayNumber(line.posted);
        auto first = std::lower_bound(waiting.begin(), waiting.end(),
                                      WaitingRecord{line.signedCents, day - kMatchDays, 0});
        if (first != waiting.end() && *first < WaitingRecord{line.signedCents, day + kMatchDays + 1, 0})
            near.push_back({k, day});
    }
    for (int days = 0; days <= kMatchDays; ++days) {
        for (const auto& [k, day] : near) {
            if (clears[k] != 0) continue;
            const std::int64_t signedCents = lines[k].signedCents;
            const int before = firstWaiting(signedCents, day - days);
            const int after = days == 0 ? 0 : firstWaiting(signedCents, day + days);
            const int n = before != 0 && after != 0 ? std::min(before, after) : before + after;
            if (n != 0) take(k, n);
        }
    }
    return clears;
}

}  // namespace

std::vector<std::string> statementFingerprints(const Statement& statement) {
    std::vector<std::string> fingerprints;
    fingerprints.reserve(statement.transactions.size());
    std::unordered_map<std::string, int> seen;
    seen.reserve(statement.transactions.size());
    std::string key;
    for (const StatementTransaction& t : statement.transactions) {
        // The prefixes keep a bank ID from ever equalling a key made of date, amount, number and
        // payee. The layout of this text is part of what the log stores in hashed form, so
        // changing it would orphan older entries.
        key.clear();
        if (!t.id.empty()) {
            key.append("id|").append(t.id);
        } else {
            key.append("tx|").append(recordDate(t.posted)).append("|");
            key.append(std::to_string(t.cents)).append("|").append(t.chequeNumber).append("|");
            key.append(t.payee);
        }
        // The count is taken under the key without its suffix, so it must come before the append:
        // two equal payments end in "|0" and "|1".
        int occurrence = seen[key]++;
        key.append("|").append(std::to_string(occurrence));
        fingerprints.push_back(hexOf(fnv1a(key)));
    }
    return fingerprints;
}

const char* refusalReason(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::AmountTooLarge:
            return "the amount is larger than a record holds (99999.99)";
        case RefusalKind::ChequeNumberTooLong:
            return "the cheque number is longer than five digits";
        case RefusalKind::TooManySplits:
            return "it has more than six splits";
        case RefusalKind::BalancePastRecord:
            return "the account's balance would pass what a record holds";
        case RefusalKind::SplitTooLarge:
            return "a split is larger than a record holds";
    }
    return "";
}

int ImportPlan::refusedCount() const {
    int count = 0;
    for (int ofKind : refusedOfKind) count += ofKind;
    return count;
}

ImportPlan planImport(const Statement& statement, const ImportInput& input, int slot) {
    ImportPlan plan;
    plan.slot = slot;
    plan.accountId = accountId(input.accounts[plan.slot - 1]);
    const AccountKind kind = plan.slot <= 5 ? AccountKind::Checking : AccountKind::Charge;
    const bool checking = kind == AccountKind::Checking;

    // What earlier imports of this account did, as far as the register still shows it.
    const std::string_view records = input.records;
    const int recordCount = registerSize(records);
    std::unordered_set<std::string> known;
    std::vector<char> claimed(static_cast<std::size_t>(recordCount) + 1, 0);
    for (const ImportLogEntry& entry : input.log) {
        if (entry.accountId != plan.accountId || !entryHolds(entry, records)) continue;
        known.insert(entry.fingerprint);
        claimed[static_cast<std::size_t>(entry.record)] = 1;
    }

    // The balance the new records continue: GENERAL.INF's, unless the account's last record is
    // one an import added whose balance GENERAL.INF never received (a kill between the two).
    plan.balanceBefore = accountBalance(input.accounts[plan.slot - 1], plan.slot);
    for (int n = recordCount; n >= 1; --n) {
        const std::string_view record = registerRecord(records, n);
        if (recordField(record, kAccountIdField) != plan.accountId) continue;
        if (claimed[static_cast<std::size_t>(n)])
            plan.balanceBefore = transactionMoney(record, kBalanceField);
        break;
    }
    std::int64_t balance = plan.balanceBefore;

    // Outstanding records of the account that a statement transaction may clear, in the
    // register's order.
    std::vector<int> outstanding;
    for (int n = 1; n <= recordCount; ++n) {
        const std::string_view record = registerRecord(records, n);
        if (recordField(record, kAccountIdField) == plan.accountId && !isCleared(record) &&
            !isBalanceForward(record))
            outstanding.push_back(n);
    }
    std::vector<char> matched(static_cast<std::size_t>(recordCount) + 1, 0);
    const CategoryCodes codes = categoryCodes(input);
    // A new record starts as the entry program starts one; the date is the transaction's.
    const std::string blankRecord = blankTransaction("");

    std::vector<std::string> fingerprints = statementFingerprints(statement);
    const int firstNew = recordCount + 1;
    plan.newRecords.reserve(statement.transactions.size());
    plan.logEntries.reserve(statement.transactions.size());
    // Oldest first, whatever order the bank writes: transactions of one day keep the file's
    // order, so that equal ones keep their fingerprints.
    std::vector<std::size_t> order(statement.transactions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return statement.transactions[a].posted < statement.transactions[b].posted;
    });

    // Which outstanding record each transaction clears, worked out over the whole statement
    // before anything is added. Zeros, transactions an earlier import took and those refused
    // for their amount or cheque number take no part.
    std::vector<MatchLine> matchLines;
    std::vector<std::size_t> matchLineOf;  // the transaction of each
    for (const std::size_t i : order) {
        const StatementTransaction& t = statement.transactions[i];
        if (t.cents == 0 || known.count(fingerprints[i])) continue;
        const StoredTerms terms = storedTerms(t, checking);
        if (!moneyFits(terms.amount, 7) || terms.reference.size() > 5) continue;
        matchLines.push_back({t.posted, t.chequeNumber, terms.amount,
                              signedAmount(kind, terms.code, terms.amount)});
        matchLineOf.push_back(i);
    }
    const std::vector<int> clears = matchOutstanding(matchLines, records, outstanding, kind);
    std::vector<int> clearedBy(statement.transactions.size(), 0);
    for (std::size_t k = 0; k < clears.size(); ++k) clearedBy[matchLineOf[k]] = clears[k];

    for (const std::size_t i : order) {
        const StatementTransaction& t = statement.transactions[i];
        if (t.cents == 0) {
            ++plan.zeroAmounts;  // nothing moved: no record
            continue;
        }
        if (known.count(fingerprints[i])) {
            ++plan.alreadyImported;
            continue;
        }
        const auto [reference, amount, code] = storedTerms(t, checking);
        if (!moneyFits(amount, 7)) {
            refuse(plan, t.line, RefusalKind::AmountTooLarge, refusalReason);
            continue;
        }
        if (reference.size() > 5) {
            refuse(plan, t.line, RefusalKind::ChequeNumberTooLong, [&](RefusalKind) {
                return "the cheque number " + t.chequeNumber + " is longer than five digits";
            });
            continue;
        }

        // The bank has seen an outstanding record: it is cleared, not added again.
        if (const int match = clearedBy[i]; match != 0) {
            matched[static_cast<std::size_t>(match)] = 1;
            plan.clearedRecords.push_back(match);
            plan.logEntries.push_back(
                {plan.accountId, std::move(fingerprints[i]), 'M', match, amount});
            continue;
        }

        const std::vector<StatementSplit>& splits = t.splits;
        if (splits.size() > 6) {
            refuse(plan, t.line, RefusalKind::TooManySplits, refusalReason);
            continue;
        }
        auto after = balanceAfter(balance, kind, code, amount);
        if (!after) {
            refuse(plan, t.line, RefusalKind::BalancePastRecord, refusalReason);
            continue;
        }
        std::string record = blankRecord;
        setTransactionField(record, kDateField, recordDate(t.posted));
        setClearanceFlag(record, kCleared);
        setTransactionField(record, kAccountIdField, plan.accountId);
        setTransactionField(record, kReferenceField, reference);
        setTransactionField(record, kPayeeField, payeeText(t.payee));
        setTransactionMoney(record, kAmountField, amount);
        setTransactionMoney(record, kBalanceField, *after);
        if (splits.empty()) {
            setTransactionMoney(record, splitAmountField(0), amount);
            setTransactionField(record, splitIndexField(0), indexCodeFor(t.category, codes));
        } else {
            bool fits = true;
            for (std::size_t s = 0; s < splits.size(); ++s) {
                // Split amounts are parts of the amount as stored: a part against the direction
                // of the whole (a deduction from a salary) is negative.
                std::int64_t part = t.cents < 0 ? -splits[s].cents : splits[s].cents;
                fits = fits && moneyFits(part, 7);
                setTransactionMoney(record, splitAmountField(static_cast<int>(s)), part);
                setTransactionField(record, splitIndexField(static_cast<int>(s)),
                               indexCodeFor(splits[s].category, codes));
            }
            if (!fits) {
                refuse(plan, t.line, RefusalKind::SplitTooLarge, refusalReason);
                continue;
            }
        }
        balance = *after;
        const int number = firstNew + static_cast<int>(plan.newRecords.size());
        plan.newRecords.push_back(std::move(record));
        plan.logEntries.push_back(
            {plan.accountId, std::move(fingerprints[i]), 'A', number, amount});
    }
    plan.balanceAfter = balance;

    if (static_cast<long>(recordCount) + static_cast<long>(plan.newRecords.size()) >
        kMaximumRecords) {
        plan.error = "the register would pass 32767 records (it holds " +
                     std::to_string(recordCount) + ", the statement adds " +
                     std::to_string(plan.newRecords.size()) + "): nothing was imported";
        return plan;
    }

    // The balance less what stays outstanding once the matches are marked.
    plan.clearedBalance = balance;
    for (int n : outstanding)
        if (!matched[static_cast<std::size_t>(n)])
            plan.clearedBalance -= signedAmountIn(registerRecord(records, n), kind);
    if (statement.closingBalance)
        plan.statementClosing = checking ? *statement.closingBalance : -*statement.closingBalance;
    return plan;
}

}  // namespace homefin
