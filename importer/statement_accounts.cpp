/*
 * Matches each statement against the fifteen account records and ends with either a list of
 * bookings or a message and no bookings. chooseStatementAccounts first turns the account option
 * into a slot, then sorts the statements into booked, left out, unknown, ambiguous and nameless,
 * and only after that loop decides which message to give. namedSlots does the matching, on text
 * that compact or upperText has brought to one form. Slots count from 1 and the array from 0,
 * hence the slot - 1 at each lookup.
 */
#include "importer/statement_accounts.h"

#include "formats/account_file.h"
#include "importer/statement_text.h"

namespace homefin {
namespace {

// Upper case without blanks, dashes and points: how account numbers are compared.
std::string compact(std::string_view text) {
    // "12-3456-78" and "12 3456.78" both become "12345678". Text made only of blanks, dashes and
    // points becomes empty, so a caller has to test for that before it compares.
    std::string out;
    for (char c : upperText(text))
        if (c != ' ' && c != '-' && c != '.') out += c;
    return out;
}

// The raw text counts here: a name of blanks alone makes a statement named, although namedSlots
// then finds nothing for it.
bool named(const Statement& statement) {
    return !statement.accountNumber.empty() || !statement.accountName.empty();
}

// The slots whose account the statement names.
std::vector<int> namedSlots(const Statement& statement,
                            const std::array<std::string, 15>& accounts) {
    std::vector<int> found;
    // A number decides alone: when it matches no account, the name is not tried. The name counts
    // only if the number is empty after compacting.
    const std::string number = compact(statement.accountNumber);
    const std::string name = upperText(trimmedView(statement.accountName));
    for (int slot = 1; slot <= 15; ++slot) {
        const std::string& record = accounts[static_cast<std::size_t>(slot - 1)];
        if (isEmptySlot(record)) continue;
        // The account's own number may be blank. The name test below skips it then, because a name
        // such as "-" also compacts to nothing and would match every account without a number.
        const std::string ownNumber = compact(record.substr(2, 20));
        const bool matches =
            !number.empty()
                ? ownNumber == number
                : !name.empty() && (upperText(trimmedView(accountId(record))) == name ||
                                    (!ownNumber.empty() && ownNumber == compact(name)) ||
                                    upperText(trimmedView(accountName(record))) == name);
        if (matches) found.push_back(slot);
    }
    return found;
}

// How a refusal names a statement whose account is not in the account list.
std::string unknownAccount(const Statement& statement) {
    // Worded to follow "no account has" in the refusal, which is why it does not reuse
    // statementName.
    const std::string where = " (line " + std::to_string(statement.line) + ")";
    return !statement.accountNumber.empty()
               ? "the account number \"" + statement.accountNumber + "\" of the statement" + where
               : "the ID, number or name \"" + statement.accountName + "\" of the section" + where;
}

std::string namedAs(const Statement& statement) {
    return !statement.accountNumber.empty() ? "account number \"" + statement.accountNumber + "\""
                                            : "account \"" + statement.accountName + "\"";
}

}  // namespace

std::string statementName(const Statement& statement) {
    const std::string where =
        statement.line > 0 ? " (line " + std::to_string(statement.line) + ")" : "";
    return named(statement) ? "the statement of " + namedAs(statement) + where
                            : "the statement" + where;
}

StatementAccounts chooseStatementAccounts(const std::vector<Statement>& statements,
                                          const std::array<std::string, 15>& accounts,
                                          const std::string& accountOption) {
    StatementAccounts chosen;
    int optionSlot = 0;
    if (!accountOption.empty()) {
        for (int slot = 1; slot <= 15 && optionSlot == 0; ++slot) {
            const std::string& record = accounts[static_cast<std::size_t>(slot - 1)];
            // The option must equal the ID exactly, case included, unlike a name inside a
            // statement.
            if (!isEmptySlot(record) && accountId(record) == accountOption) optionSlot = slot;
        }
        if (optionSlot == 0) {
            chosen.error = "no account has the ID \"" + accountOption + "\"";
            return chosen;
        }
    }
    // Decided before any matching, so a lone statement is booked here even if it names another
    // account or an unknown one.
    if (statements.size() == 1 && optionSlot != 0) {
        chosen.booked.push_back({0, optionSlot});
        return chosen;
    }
    bool everyNamed = true;
    for (const Statement& statement : statements) everyNamed = everyNamed && named(statement);

    std::vector<std::string> unknown, several;
    std::string unnamed;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Statement& statement = statements[i];
        if (!named(statement)) {
            // In a file that mixes both kinds, the option serves the nameless statements while the
            // named ones still go to their own accounts.
            if (optionSlot != 0)
                chosen.booked.push_back({i, optionSlot});
            else if (unnamed.empty())
                unnamed = statementName(statement);
            continue;
        }
        const std::vector<int> slots = namedSlots(statement, accounts);
        // Only when every statement is named can the option act as a filter. A statement that
        // matches no account is then left out, not refused.
        if (optionSlot != 0 && everyNamed) {
            // --account picks the statement of its account out of the file.
            if (slots.size() == 1 && slots.front() == optionSlot)
                chosen.booked.push_back({i, optionSlot});
            else
                chosen.leftOut.push_back(i);
            continue;
        }
        if (slots.size() == 1)
            chosen.booked.push_back({i, slots.front()});
        else if (slots.empty())
            unknown.push_back(unknownAccount(statement));
        else
            several.push_back(statementName(statement));
    }
    // One name gives "a", two give "a and b", three give "a, b and c".
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return text;
    };
    if (optionSlot != 0 && everyNamed && chosen.booked.empty()) {
        std::vector<std::string> names;
        for (const Statement& statement : statements) names.push_back(namedAs(statement));
        chosen.error = "no statement of the file is of the account " + accountOption +
                       "; it holds the statements of " + list(names);
        chosen.leftOut.clear();
        return chosen;
    }
    // One kind of problem is reported at a time: unknown accounts first, then ambiguous ones, then
    // a nameless statement.
    if (!unknown.empty()) {
        chosen.error = "no account has " + list(unknown) +
                       ": give the account that number in the account list" +
                       (statements.size() == 1 ? ", or say which account with --account ID"
                                               : ", or import one statement with --account ID");
    } else if (!several.empty()) {
        chosen.error = "several accounts have the number of " + list(several) +
                       ": say which with --account ID";
    } else if (!unnamed.empty()) {
        chosen.error = (statements.size() == 1 ? "the statement names no account number"
                                               : unnamed + " names no account") +
                       std::string(": say which account with --account ID");
    }
    if (chosen.error.empty()) {
        // Each booking is compared with those before it, so the message names the earlier
        // statement first.
        for (std::size_t a = 0; a < chosen.booked.size(); ++a)
            for (std::size_t b = 0; b < a; ++b)
                if (chosen.booked[a].slot == chosen.booked[b].slot) {
                    chosen.error =
                        statementName(statements[chosen.booked[b].statement]) + " and " +
                        statementName(statements[chosen.booked[a].statement]) +
                        " go to one account (" +
                        accountId(accounts[static_cast<std::size_t>(chosen.booked[a].slot - 1)]) +
                        "): import them one at a time";
                    break;
                }
    }
    // A refusal can come after some statements were booked; clearing them keeps a caller from
    // importing part of a file.
    if (!chosen.error.empty()) chosen.booked.clear();
    return chosen;
}

}  // namespace homefin
