/*
 * Reads the text in one pass, line by line: a header line decides whether the lines after it
 * count, and any other line fills one field of the current record by its first character. A record
 * opens at its first field, gathers its values in `current` and joins the statement at "^", once
 * it has a date, an amount and splits that add up. The first problem ends the reading with a line
 * number and no statement, so a caller never gets half a file.
 */
#include "importer/qif_reader.h"

#include <cctype>
#include <string>

#include "importer/statement_text.h"

namespace homefin {
namespace {

// The "\n" is already gone, as the reader splits there. A line of blanks becomes empty here and is
// then skipped.
std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

// The date forms the format is written with: 12/24/26, 12/24'26, 12/24/2026, 12-24-2026,
// 2026-12-24.
std::optional<StatementDay> qifDay(std::string_view text) {
    // A format has to use up the whole text, so "12/24/26" fails %Y, which wants four digits, and
    // goes on to "%m/%d/%y". The month comes before the day in the slash forms: "13/01/26" is
    // refused, not read as 13 January.
    for (std::string_view format :
         {"%m/%d/%Y", "%m/%d'%y", "%m/%d/%y", "%m/%d'%Y", "%m-%d-%Y", "%m-%d-%y", "%Y-%m-%d"}) {
        if (auto day = parseStatementDay(text, format)) return day;
    }
    return std::nullopt;
}

// Digits only, so a word in the number field leaves the cheque number empty and is no error.
bool chequeNumberText(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

StatementResult readQif(std::string_view text) {
    Statement statement;
    bool inSection = false;
    bool sectionSeen = false;
    StatementTransaction current;
    // Default values cannot tell a missing field from a zero one: "T0.00" is a valid amount, so
    // presence is kept in flags of its own.
    bool haveDate = false, haveAmount = false, open = false;
    int lineNumber = 0;
    // Takes lineNumber by reference, so the message names the line that is current when it is
    // called.
    auto refuse = [&](const std::string& why) {
        return StatementResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its "\n"; `at` then ends one past the size and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = withoutLineEnd(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        // Left in place, the byte order mark would hide the "!" of the first header, and its
        // section would be skipped.
        if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (line.empty()) continue;
        if (line.front() == '!') {
            std::string header = lowerText(line);
            if (header.rfind("!type:", 0) == 0) {
                if (open) return refuse("a record before it has no \"^\" at its end");
                std::string type = header.substr(6);
                if (type == "bank" || type == "cash") {
                    inSection = true;
                    statement.kind = StatementKind::Bank;
                } else if (type == "ccard") {
                    inSection = true;
                    statement.kind = StatementKind::CreditCard;
                } else {
                    inSection = false;  // categories, classes, investments: not a register
                }
                if (inSection) {
                    // A Statement has one kind and one list of transactions, so two registers
                    // cannot share it. Skipped sections do not count.
                    if (sectionSeen) return refuse("a second account section in one statement");
                    sectionSeen = true;
                }
            } else if (header.rfind("!account", 0) == 0 || header.rfind("!option", 0) == 0 ||
                       header.rfind("!clear", 0) == 0) {
                // What follows these headers is passed over until a "!Type:" header opens a
                // register, so account list entries are not taken for transactions.
                inSection = false;
            } else {
                return refuse("an unknown header \"" + std::string(line) + "\"");
            }
            continue;
        }
        if (!inSection) continue;
        char code = line.front();
        std::string_view value = line.substr(1);
        // Any field can open a record, but "^" cannot, so a stray "^" adds no empty transaction.
        if (code != '^' && !open) {
            current = StatementTransaction{};
            current.line = lineNumber;
            open = true;
        }
        switch (code) {
            case 'D':
                if (auto day = qifDay(value)) {
                    current.posted = *day;
                    haveDate = true;
                } else {
                    return refuse("\"" + std::string(value) + "\" is not a date");
                }
                break;
            case 'T':
            case 'U':
                if (auto cents = parseStatementAmount(value)) {
                    current.cents = *cents;
                    haveAmount = true;
                } else {
                    return refuse("\"" + std::string(value) + "\" is not an amount");
                }
                break;
            case 'N':
                if (chequeNumberText(value)) current.chequeNumber = std::string(value);
                break;
            case 'P': current.payee = std::string(value); break;
            case 'M': current.memo = std::string(value); break;
            case 'L': current.category = std::string(value); break;
            case 'S': current.splits.push_back({0, std::string(value)}); break;
            case 'E': break;
            case '$':
                // "S" adds a split of zero cents and "$" fills in the last one; a "$" with no "S"
                // before it gets a split without a category.
                if (current.splits.empty()) current.splits.push_back({0, ""});
                if (auto cents = parseStatementAmount(value)) {
                    current.splits.back().cents = *cents;
                } else {
                    return refuse("\"" + std::string(value) + "\" is not a split amount");
                }
                break;
            // Known codes whose values are not kept; without this list they would be refused as
            // unknown.
            case 'C': case 'A': case 'I': case 'Q': case 'Y': case 'O': case 'F': case 'K':
                break;
            case '^':
                if (!open) break;
                if (!haveDate) return refuse("the record that ends here has no date");
                if (!haveAmount) return refuse("the record that ends here has no amount");
                if (!current.splits.empty()) {
                    std::int64_t sum = 0;
                    // Signed sum: 280000 and -30000 match an amount of 250000.
                    for (const StatementSplit& split : current.splits) sum += split.cents;
                    if (sum != current.cents)
                        return refuse("the splits of the record that ends here do not add up "
                                      "to its amount");
                }
                statement.transactions.push_back(std::move(current));
                open = haveDate = haveAmount = false;
                break;
            default:
                return refuse("an unknown field \"" + std::string(1, code) + "\"");
        }
    }
    if (open) {
        // Points the message at the record's first line instead of the last line read.
        lineNumber = current.line;
        return refuse("the record that starts here has no \"^\" at its end: the file is cut short");
    }
    // A register section without records still gives a statement, with an empty list; only a text
    // with no such section is refused here.
    if (!sectionSeen) return {std::nullopt, "no \"!Type:Bank\" or \"!Type:CCard\" section"};
    return {std::move(statement), ""};
}

}  // namespace homefin
