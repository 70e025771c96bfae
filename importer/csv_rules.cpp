/*
 * Reads a rules file into a CsvRules and looks up the index code its payee rules give. Each line
 * loses its comment and is split into a key and a value, and the key decides which setting the
 * value goes to. The first bad line ends the reading with a message; whether the named columns fit
 * together is checked after the last line. Patterns are stored in upper case, and
 * indexCodeForPayee depends on that when it searches the upper-cased payee.
 */
#include "importer/csv_rules.h"

#include <cctype>
#include <sstream>

#include "importer/statement_text.h"

namespace homefin {
namespace {

// Accepts 1 to 999. The limit of three digits also keeps std::stoi from throwing on a number too
// large for an int.
bool column(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = std::stoi(text);
    return value >= 1;
}

// The code stays text, which keeps leading zeros such as those of "0203".
bool indexCode(const std::string& text) {
    if (text.size() != 4) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

CsvRulesResult readCsvRules(std::string_view text) {
    CsvRules rules;
    int lineNumber = 0;
    std::istringstream in{std::string(text)};
    std::string line;
    // Sees lineNumber by reference, so a message names the line being read; 0 means the message
    // concerns the whole file.
    auto refuse = [&](const std::string& why) {
        std::string where = lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : "";
        return CsvRulesResult{std::nullopt, where + why};
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // A "#" starts a comment wherever it stands, so a payee pattern cannot contain one.
        std::size_t hash = line.find('#');
        std::string body = trimmedText(hash == std::string::npos ? line : line.substr(0, hash));
        if (body.empty()) continue;
        // "date 1 %d/%m/%Y" splits into the key "date" and the value "1 %d/%m/%Y". A key alone has
        // an empty value.
        std::size_t blank = body.find_first_of(" \t");
        std::string key = body.substr(0, blank);
        std::string value = blank == std::string::npos ? "" : trimmedText(body.substr(blank));
        if (key == "skip") {
            int lines = 0;
            // Zero is handled apart because column() refuses it.
            if (value == "0") lines = 0;
            else if (!column(value, lines)) return refuse("skip takes a number of lines");
            rules.skipLines = lines;
        } else if (key == "separator") {
            // The word becomes the character before the length is checked, or its three letters
            // would be refused.
            if (value == "tab") value = "\t";
            if (value.size() != 1) return refuse("the separator is one character (or \"tab\")");
            rules.separator = value[0];
        } else if (key == "date") {
            std::size_t space = value.find_first_of(" \t");
            std::string number = value.substr(0, space);
            if (!column(number, rules.dateColumn)) return refuse("date takes a column number");
            // Without a format on the line, the one already in `rules` stays, and the check below
            // applies to it as well.
            if (space != std::string::npos) rules.dateFormat = trimmedText(value.substr(space));
            if (rules.dateFormat.find("%d") == std::string::npos ||
                rules.dateFormat.find("%m") == std::string::npos ||
                (rules.dateFormat.find("%y") == std::string::npos &&
                 rules.dateFormat.find("%Y") == std::string::npos))
                return refuse("a date format needs %d, %m and %y or %Y");
        } else if (key == "amount" && value.find_first_of(" \t") != std::string::npos) {
            // This branch has to stand before the general one, which would pass "3
            // charges-positive" to column() as a whole and refuse it.
            const std::size_t space = value.find_first_of(" \t");
            if (trimmedText(value.substr(space)) != "charges-positive")
                return refuse("amount takes a column number and, when charges are written "
                              "positive, \"charges-positive\"");
            if (!column(value.substr(0, space), rules.amountColumn))
                return refuse("amount takes a column number");
            rules.chargesPositive = true;
        } else if (key == "amount" || key == "debit" || key == "credit" || key == "payee" ||
                   key == "number" || key == "id") {
            // The reference lets one check fill whichever of the six columns the key names. A key
            // given twice keeps the later number.
            int& target = key == "amount"   ? rules.amountColumn
                          : key == "debit"  ? rules.debitColumn
                          : key == "credit" ? rules.creditColumn
                          : key == "payee"  ? rules.payeeColumn
                          : key == "number" ? rules.numberColumn
                                            : rules.idColumn;
            if (!column(value, target)) return refuse(key + " takes a column number");
        } else if (key == "account") {
            if (value.empty()) return refuse("account takes the account number");
            rules.accountNumber = value;
        } else if (key == "card") {
            rules.creditCard = true;
        } else if (key == "if") {
            // Blanks around the arrow are optional: "shell=>0203" gives the pattern SHELL and the
            // code 0203.
            std::size_t arrow = value.find("=>");
            if (arrow == std::string::npos) return refuse("a payee rule reads: if PATTERN => CODE");
            std::string pattern = upperText(trimmedText(value.substr(0, arrow)));
            std::string code = trimmedText(value.substr(arrow + 2));
            // An empty pattern would be found in every payee and hide all the rules after it.
            if (pattern.empty()) return refuse("the payee pattern is empty");
            if (!indexCode(code)) return refuse("\"" + code + "\" is not a four-digit index code");
            rules.payeeRules.push_back({pattern, code});
        } else {
            return refuse("unknown rule \"" + key + "\"");
        }
    }
    // The refusals below concern the file as a whole, so they must not name its last line.
    lineNumber = 0;
    if (rules.dateColumn == 0) return refuse("the rules name no date column");
    if (rules.payeeColumn == 0) return refuse("the rules name no payee column");
    bool signedAmount = rules.amountColumn != 0;
    bool debitCredit = rules.debitColumn != 0 && rules.creditColumn != 0;
    // Equal means that both forms are given or neither is. A debit column without a credit column
    // does not count as the second form.
    if (signedAmount == debitCredit)
        return refuse("the rules name either an amount column or a debit and a credit column");
    return {rules, ""};
}

std::string indexCodeForPayee(const CsvRules& rules, std::string_view payee) {
    std::string upperPayee = upperText(payee);
    // Finds the pattern anywhere in the payee, so SHELL matches "Shell Oil 123". The rules are
    // tried in file order and the first match wins, so a narrow pattern must stand before a wide
    // one.
    for (const PayeeRule& rule : rules.payeeRules)
        if (upperPayee.find(rule.pattern) != std::string::npos) return rule.indexCode;
    return "";
}

}  // namespace homefin
