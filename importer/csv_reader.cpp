/*
 * Reads a CSV export in two stages. libcsv splits the text and reports fields and rows to two
 * callbacks, which collect them in one buffer with offsets; after a complete parse, readCsv walks
 * the rows and builds transactions from the columns the rules name. A row that cannot be read
 * refuses the whole statement and names the row, so a caller never gets a part of one.
 */
#include "importer/csv_reader.h"

#include <csv.h>

#include <cctype>
#include <string>
#include <vector>

#include "importer/statement_text.h"

namespace homefin {
namespace {

// Every field of every row, one after the other in one text.
struct Rows {
    // Grows during the parse and may move, which is why `fields` holds offsets and not pointers.
    std::string bytes;
    std::vector<std::pair<std::size_t, std::size_t>> fields;  // offset and length in `bytes`
    // Row r runs from the end of row r - 1, or 0 for the first, up to its own end: rows of 3 and 2
    // fields give 3 and 5.
    std::vector<std::size_t> rowEnds;                         // the end of each row in `fields`
};

// CSV_EMPTY_IS_NULL makes libcsv pass null for an empty field without quotes. It is still
// recorded, with length 0, or the later columns of the row would shift.
void fieldEnded(void* field, std::size_t length, void* data) {
    auto* rows = static_cast<Rows*>(data);
    rows->fields.emplace_back(rows->bytes.size(), field ? length : 0);
    if (field) rows->bytes.append(static_cast<const char*>(field), length);
}

void rowEnded(int, void* data) {
    auto* rows = static_cast<Rows*>(data);
    rows->rowEnds.push_back(rows->fields.size());
}

bool digitsOnly(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The date of a field that may hold a time after it ("2021-02-03 13:12", "02/03/2021
// 1:12:09 PM", "2021-02-03T13:12:09Z"): the text before the time.
std::string_view withoutTime(std::string_view text) {
    // Whenever the rest is not a complete time, the text comes back unchanged.
    const std::size_t split = text.find_first_of(" T");
    if (split == std::string_view::npos || split == 0) return text;
    std::string_view time = trimmedView(text.substr(split + 1));
    // Both helpers eat from the front of `time`. For "1:12:09 PM" they take 1, 12 and 09 with the
    // colons between, and PM is left for the zone check.
    auto digits = [&](std::size_t least, std::size_t most) {
        std::size_t count = 0;
        while (count < most && count < time.size() &&
               std::isdigit(static_cast<unsigned char>(time[count])))
            ++count;
        time.remove_prefix(count);
        return count >= least;
    };
    auto take = [&](char c) {
        if (time.empty() || time.front() != c) return false;
        time.remove_prefix(1);
        return true;
    };
    if (!digits(1, 2) || !take(':') || !digits(2, 2)) return text;
    // Seconds and fractions are optional: take() removes nothing when its character is not there.
    if (take(':') && !digits(2, 2)) return text;
    if (take('.') && !digits(1, 9)) return text;
    time = trimmedView(time);
    const std::string zone = upperText(time);
    // Six characters are enough for an offset such as "+02:00". The test for empty comes first
    // because front() needs a character.
    if (!(zone.empty() || zone == "AM" || zone == "PM" || zone == "Z" ||
          ((zone.front() == '+' || zone.front() == '-') && zone.size() <= 6)))
        return text;
    return trimmedView(text.substr(0, split));
}

}  // namespace

StatementResult readCsv(std::string_view text, const CsvRules& rules) {
    csv_parser parser;
    // The strict flags turn a misplaced quote, or one still open at the end, into an error instead
    // of a guess at the field.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL | CSV_EMPTY_IS_NULL) != 0)
        return refusedStatement("the CSV reader could not start");
    csv_set_delim(&parser, static_cast<unsigned char>(rules.separator));
    Rows rows;
    std::size_t parsed = csv_parse(&parser, text.data(), text.size(), fieldEnded, rowEnded, &rows);
    // csv_parse returns fewer bytes than it was given when it fails. csv_fini delivers a last row
    // that has no line end, so it runs only after a full parse.
    int status = parsed == text.size() ? csv_fini(&parser, fieldEnded, rowEnded, &rows) : -1;
    int failure = csv_error(&parser);
    csv_free(&parser);
    if (parsed != text.size() || status != 0) {
        // rowEnds counts the finished rows, so the failure is in the next one: after 4 whole rows
        // it is row 5.
        return refusedStatement("row " + std::to_string(rows.rowEnds.size() + 1) + ": " +
                                (failure == CSV_EPARSE ? "a quoted field is not closed"
                                                       : csv_strerror(failure)));
    }

    Statement statement;
    statement.kind = rules.creditCard ? StatementKind::CreditCard : StatementKind::Bank;
    statement.accountNumber = rules.accountNumber;
    statement.transactions.reserve(rows.rowEnds.size());
    // Skipping counts parsed rows, and the row numbers in messages include the skipped ones.
    for (std::size_t r = static_cast<std::size_t>(rules.skipLines); r < rows.rowEnds.size(); ++r) {
        const std::size_t first = r == 0 ? 0 : rows.rowEnds[r - 1];
        const std::size_t columns = rows.rowEnds[r] - first;
        auto field = [&](std::size_t index) {
            const auto [offset, length] = rows.fields[first + index];
            return std::string_view(rows.bytes).substr(offset, length);
        };
        int rowNumber = static_cast<int>(r) + 1;
        auto refuse = [&](const std::string& why) {
            return refusedStatement("row " + std::to_string(rowNumber) + ": " + why);
        };
        if (columns == 1 && trimmedView(field(0)).empty()) continue;  // a blank line
        // Columns count from 1. Column 0, which the rules use for "not named", and a column past
        // the end of the row both give an empty text.
        auto cell = [&](int column) -> std::string_view {
            return column >= 1 && static_cast<std::size_t>(column) <= columns
                       ? trimmedView(field(static_cast<std::size_t>(column) - 1))
                       : std::string_view();
        };
        // Column 0 passes because the rules do not name it. The number and ID columns are not
        // checked below, so a row too short for them is still accepted.
        auto needed = [&](int column) {
            return column == 0 || static_cast<std::size_t>(column) <= columns;
        };
        for (int column : {rules.dateColumn, rules.payeeColumn, rules.amountColumn,
                           rules.debitColumn, rules.creditColumn})
            if (!needed(column)) return refuse("it has no column " + std::to_string(column));

        StatementTransaction transaction;
        transaction.line = rowNumber;
        auto day = parseStatementDay(cell(rules.dateColumn), rules.dateFormat);
        // The full text is tried first, so a date format that contains blanks itself is not cut at
        // one of them.
        if (!day) day = parseStatementDay(withoutTime(cell(rules.dateColumn)), rules.dateFormat);
        if (!day)
            return refuse("\"" + std::string(cell(rules.dateColumn)) + "\" is not a date of the " +
                          "form " + rules.dateFormat + " the rules give");
        transaction.posted = *day;
        if (rules.amountColumn != 0) {
            auto cents = parseStatementAmount(cell(rules.amountColumn));
            if (!cents)
                return refuse("\"" + std::string(cell(rules.amountColumn)) + "\" is not an amount" +
                              kAmountHint);
            // With chargesPositive a charge of "25.00" becomes -2500, the sign that money out has
            // elsewhere.
            transaction.cents = rules.chargesPositive ? -*cents : *cents;
        } else {
            std::string_view debit = cell(rules.debitColumn), credit = cell(rules.creditColumn);
            // An empty cell counts as 0, so a row normally fills one of the two: a debit of
            // "12.00" alone gives -1200. Both empty is refused below.
            auto out = debit.empty() ? std::optional<std::int64_t>(0) : parseStatementAmount(debit);
            auto in = credit.empty() ? std::optional<std::int64_t>(0) : parseStatementAmount(credit);
            if (!out)
                return refuse("\"" + std::string(debit) + "\" is not an amount" + kAmountHint);
            if (!in)
                return refuse("\"" + std::string(credit) + "\" is not an amount" + kAmountHint);
            if (debit.empty() && credit.empty()) return refuse("it has no amount");
            // A debit column holds money out whether or not the bank writes it negative.
            transaction.cents = *in - (*out < 0 ? -*out : *out);
        }
        transaction.payee = cell(rules.payeeColumn);
        // Other text in the number column is left out and does not refuse the row.
        if (rules.numberColumn != 0 && digitsOnly(cell(rules.numberColumn)))
            transaction.chequeNumber = cell(rules.numberColumn);
        if (rules.idColumn != 0) transaction.id = cell(rules.idColumn);
        // Stays empty when no payee rule matches.
        transaction.category = indexCodeForPayee(rules, transaction.payee);
        statement.transactions.push_back(std::move(transaction));
    }
    return oneStatement(std::move(statement));
}

}  // namespace homefin
