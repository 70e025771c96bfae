#pragma once
// A bank or card statement as the readers of the statement formats hand it over: the account it
// belongs to and its transactions, money in cents, dates as a calendar day.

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
    std::vector<StatementTransaction> transactions;
    std::optional<std::int64_t> closingBalance;  // the bank's ledger balance, when given
};

// What a reader makes of a file: a statement, or the reason it refuses the whole file, with the
// line or element that is wrong.
struct StatementResult {
    std::optional<Statement> statement;
    std::string error;
};

}  // namespace homefin
