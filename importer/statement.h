#pragma once
// Bank and card statements as the readers of the statement formats hand them over: the account
// each belongs to and its transactions, money in cents, dates as a calendar day.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace homefin {

struct StatementDay {
    int year = 0;  // four digits
    int month = 0;
    int day = 0;
    friend bool operator==(const StatementDay&, const StatementDay&) = default;
    friend auto operator<=>(const StatementDay&, const StatementDay&) = default;
};

struct StatementSplit {
    std::int64_t cents = 0;  // signed as the transaction's amount is
    std::string category;    // the statement's category text, or an index code
};

struct StatementTransaction {
    StatementDay posted;
    std::int64_t cents = 0;    // money into the account positive, money out negative
    std::string payee;         // as the statement spells it (UTF-8 or a single-byte code page)
    std::string chequeNumber;  // digits, or empty
    std::string memo;
    std::string category;      // the statement's category, or an index code from the rules
    std::vector<StatementSplit> splits;  // empty: the whole amount is one split
    std::string id;                      // the bank's transaction ID, or empty
    int line = 0;                        // where it starts in the file, for messages
};

enum class StatementKind { Bank, CreditCard };

struct Statement {
    StatementKind kind = StatementKind::Bank;
    std::string accountNumber;  // empty when the file does not say
    std::string accountName;    // a QIF section's account (its N line), else empty
    std::vector<StatementTransaction> transactions;
    std::optional<std::int64_t> closingBalance;  // the bank's ledger balance, when given
    int roundedAmounts = 0;  // amounts the file wrote finer than cents, rounded to cents
    int line = 0;            // where the statement starts in the file, for messages
};

// What a reader makes of a file: its statements (at least one), or the reason it refuses the
// whole file, with the line or element that is wrong.
struct StatementResult {
    std::vector<Statement> statements;
    std::string error;
    std::vector<std::string> skippedSections;  // sections of kinds the import does not book
};

// The result of a file that holds one statement.
inline StatementResult oneStatement(Statement statement) {
    StatementResult result;
    result.statements.push_back(std::move(statement));
    return result;
}

inline StatementResult refusedStatement(std::string why) {
    StatementResult result;
    result.error = std::move(why);
    return result;
}

}  // namespace homefin
