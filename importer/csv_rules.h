#pragma once
// The rules file that says how to read a bank's CSV export: one rule a line, "#" starts a
// comment.
//
//   skip 1                  lines to leave out at the top (a heading)
//   separator ;             the field separator (default ",")
//   date 1 %d.%m.%Y         the column of the posting date and its format (%d %m %y %Y); a
//                           time after the date ("2021-02-03 13:12") is allowed
//   amount 4                one signed amount column (money in positive) ...
//   amount 4 charges-positive   ... or one that writes charges and money out positive
//   debit 3                 ... or a column of money out and one of money in
//   credit 4
//   payee 2                 the payee's column
//   number 5                the cheque number's column (optional)
//   id 6                    the bank's transaction ID column (optional)
//   account 12-3456-78      the account number the statement belongs to (optional)
//   card                    the statement is a credit card's (default: a bank account)
//   if GROCER => 0305       a payee holding GROCER (any case) gets the index code 0305
//
// Columns count from 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace homefin {

struct PayeeRule {
    std::string pattern;  // upper case
    std::string indexCode;
};

struct CsvRules {
    int skipLines = 0;
    char separator = ',';
    int dateColumn = 0;
    std::string dateFormat = "%m/%d/%Y";
    int amountColumn = 0;
    bool chargesPositive = false;  // the amount column writes money out positive
    int debitColumn = 0;
    int creditColumn = 0;
    int payeeColumn = 0;
    int numberColumn = 0;
    int idColumn = 0;
    std::string accountNumber;
    bool creditCard = false;
    std::vector<PayeeRule> payeeRules;
};

struct CsvRulesResult {
    std::optional<CsvRules> rules;
    std::string error;  // "line N: why"
};

CsvRulesResult readCsvRules(std::string_view text);

// The index code of the first rule whose pattern the payee holds; empty when none does.
std::string indexCodeForPayee(const CsvRules& rules, std::string_view payee);

}  // namespace homefin
