/*
 * Turns the text of a QIF export into statements, one for each account name. The lines are walked
 * once: a header line switches the section, a field line fills the current record, and "^" checks
 * that record and moves it into its statement. Whether 5/1 means May or January may be told only
 * by a later line, so dates wait in a list of their own. Once the last line is read, one walk over
 * that list settles the order and a second writes the days into the transactions. The first fault
 * ends the reading with its line number, and nothing read so far is returned.
 */
#include "importer/qif_reader.h"

#include <cctype>
#include <string>

#include "importer/statement_text.h"

namespace homefin {
namespace {

constexpr const char* kDateHint =
    ": QIF writes a date month or day first (12/24'26, 24/12/2026) or year first (2026-12-24)";

// Trailing spaces go as well as the carriage return, so field values never end in a space and a
// line of spaces alone counts as blank.
std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

// An empty value is tested first, because the loop would let it pass as all digits.
bool chequeNumberText(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A date as QIF writes it, its order not yet known: two numbers and a year ("12/24/26",
// "12/24'26", "1/10'2020", "23.10.2013", "12-24-2026", " 5/ 1/26") or a year first
// ("2026-12-24").
struct QifDate {
    int first = 0, second = 0, year = 0;
    bool yearFirst = false;
};

// Gives the numbers in the order written and checks the form only: "45/99/26" passes here and is
// refused by the caller's validDay.
std::optional<QifDate> qifDate(std::string_view text) {
    text = trimmedView(text);
    std::size_t at = 0;
    auto number = [&](std::size_t least, std::size_t most, int& value) {
        // One padding space is allowed where the width may vary, as before the 1 in "5/ 1/26". The
        // four-digit year of a year-first date takes none.
        if (least < most && at < text.size() && text[at] == ' ') ++at;
        std::size_t digits = 0;
        value = 0;
        // Stops after `most` digits without an error. A digit too many is caught by what follows:
        // in "123/4/26" the separator test meets the 3 and fails.
        while (digits < most && at < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        return digits >= least;
    };
    // Gives the character it consumed, or '\0', which the conditions below read as false.
    auto separator = [&](std::string_view allowed) {
        if (at < text.size() && allowed.find(text[at]) != std::string_view::npos) return text[at++];
        return '\0';
    };
    QifDate date;
    // The length keeps "1-12-2026" out: it too has a dash at index 4 but only nine characters. A
    // year-first date must therefore be written with its zeros, as 2026-01-05.
    if (text.size() >= 10 && text[4] == '-' && std::isdigit(static_cast<unsigned char>(text[0]))) {
        date.yearFirst = true;
        if (!number(4, 4, date.year) || !separator("-") || !number(1, 2, date.first) ||
            !separator("-") || !number(1, 2, date.second))
            return std::nullopt;
    } else {
        if (!number(1, 2, date.first) || !separator("/-.") || !number(1, 2, date.second) ||
            !separator("/-.'"))
            return std::nullopt;
        std::size_t start = at;
        // A year has two or four digits; three are refused.
        if (!number(2, 4, date.year) || at - start == 3) return std::nullopt;
        // Two digits turn at 50: 49 becomes 2049 and 50 becomes 1950. A four-digit year is kept as
        // written.
        if (at - start == 2) date.year += date.year < 50 ? 2000 : 1900;
    }
    // Text left after the year, such as a time, makes the whole value no date.
    if (at != text.size()) return std::nullopt;
    return date;
}

// A record's date text and where it stands, read once the order of the file is known.
struct PendingDate {
    // Indexes rather than pointers, since both vectors still grow while dates wait and growth
    // would move their elements.
    std::size_t statement = 0, transaction = 0;
    QifDate date;
    std::string text;
    int line = 0;
};

// Expects the type in lower case. `kind` is left alone when the answer is false.
bool bookedType(std::string_view type, StatementKind& kind) {
    if (type == "bank") kind = StatementKind::Bank;
    else if (type == "ccard") kind = StatementKind::CreditCard;
    else return false;
    return true;
}

}  // namespace

// `ambiguous` decides only when no date in the file can be read one way alone.
StatementResult readQif(std::string_view text, DateOrder ambiguous) {
    StatementResult result;
    enum class Section { None, Booked, Skipped, Accounts };
    Section section = Section::None;
    std::size_t statementIndex = 0;
    std::string headerAccount;  // the N line of the "!Account" block being read
    int headerAccounts = 0;     // its account records: one names the next section's account
    std::string pendingAccount; // the account the next section belongs to
    std::vector<PendingDate> dates;
    StatementTransaction current;
    // `open` is set by the first field of a record, the other two by its D and its T or U. All
    // three fall together at "^", so no record can borrow the date or amount of the one before.
    bool haveDate = false, haveAmount = false, open = false;
    PendingDate currentDate;
    int lineNumber = 0;
    // Reads lineNumber when called, so the checks after the main loop set it to the line they mean
    // first.
    auto refuse = [&](const std::string& why) {
        return refusedStatement("line " + std::to_string(lineNumber) + ": " + why);
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = withoutLineEnd(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        // A byte order mark would hide the "!" of the first header.
        if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (line.empty()) continue;
        if (line.front() == '!') {
            if (open) return refuse("a record before it has no \"^\" at its end");
            // The N line is kept only if the block held at most one record; a list of accounts
            // names none. The name then survives "!Option" and "!Clear" lines up to the next
            // "!Type".
            if (section == Section::Accounts)
                pendingAccount = headerAccounts <= 1 ? headerAccount : "";
            const std::string header = lowerText(trimmedView(line));
            if (header.rfind("!type:", 0) == 0) {
                const std::string type = trimmedText(header.substr(6));
                StatementKind kind = StatementKind::Bank;
                if (!bookedType(type, kind)) {
                    section = Section::Skipped;
                    // The header is kept as the file wrote it, not in lower case, so the caller
                    // can tell what was passed over.
                    result.skippedSections.push_back(trimmedText(line));
                    pendingAccount.clear();
                    continue;
                }
                section = Section::Booked;
                // A second section of the same account continues its statement.
                std::size_t found = 0;
                // Sections without an account share the empty name and so one statement; a bank
                // and a card section that both lack a name are refused below.
                while (found < result.statements.size() &&
                       result.statements[found].accountName != pendingAccount)
                    ++found;
                if (found < result.statements.size() && result.statements[found].kind != kind)
                    return refuse("a section of another type for the account of line " +
                                  std::to_string(result.statements[found].line));
                if (found == result.statements.size()) {
                    Statement statement;
                    statement.kind = kind;
                    statement.accountName = pendingAccount;
                    statement.line = lineNumber;
                    result.statements.push_back(std::move(statement));
                }
                statementIndex = found;
                // A name serves one section. The next needs its own "!Account" block or goes to
                // the unnamed statement.
                pendingAccount.clear();
            } else if (header.rfind("!account", 0) == 0) {
                // One account record names the section that follows; several are the list of
                // the accounts ("!Option:AutoSwitch" writes one before the sections).
                section = Section::Accounts;
                headerAccount.clear();
                headerAccounts = 0;
            } else if (header.rfind("!option", 0) == 0 || header.rfind("!clear", 0) == 0) {
                section = Section::None;
            } else {
                return refuse("an unknown header \"" + std::string(line) + "\"");
            }
            continue;
        }
        if (section == Section::Accounts) {
            // Only the first record's name is taken; after its "^" the count is no longer zero.
            if (line.front() == 'N' && headerAccounts == 0)
                headerAccount = trimmedText(line.substr(1));
            if (line.front() == '^') ++headerAccounts;
            continue;
        }
        // Lines before the first header and those of skipped sections are dropped unchecked, so
        // unknown field codes there do no harm.
        if (section != Section::Booked) continue;
        char code = line.front();
        std::string_view value = line.substr(1);
        // A lone "^" opens nothing, so an empty record is ignored rather than refused for lacking
        // a date.
        if (code != '^' && !open) {
            current = StatementTransaction{};
            current.line = lineNumber;
            open = true;
        }
        switch (code) {
            case 'D':
                // Inside a split, a date is the split's own: the record keeps its date.
                if (!current.splits.empty()) break;
                // The order is still unknown, so a date passes if either reading is a real day:
                // 24/12/26 does, 31/2/26 does not.
                if (auto date = qifDate(value);
                    date && (date->yearFirst
                                 ? validDay({date->year, date->first, date->second})
                                 : validDay({date->year, date->first, date->second}) ||
                                       validDay({date->year, date->second, date->first}))) {
                    // The transaction index is a placeholder until "^" knows the record's place.
                    currentDate = {statementIndex, 0, *date, std::string(value), lineNumber};
                    haveDate = true;
                } else {
                    return refuse("\"" + std::string(value) + "\" is not a date" + kDateHint);
                }
                break;
            // T and U fill the same amount; if both are present, the later line wins.
            case 'T':
            case 'U':
                if (auto cents = parseStatementAmount(value)) {
                    current.cents = *cents;
                    haveAmount = true;
                } else {
                    return refuse("\"" + std::string(value) + "\" is not an amount" + kAmountHint);
                }
                break;
            // An N value that is not all digits is dropped without refusing the file.
            case 'N':
                if (chequeNumberText(value)) current.chequeNumber = std::string(value);
                break;
            case 'P': current.payee = std::string(value); break;
            case 'M': current.memo = std::string(value); break;
            case 'L': current.category = std::string(value); break;
            // Starts a split at zero cents; the "$" line after it fills in the amount of the last
            // split.
            case 'S': current.splits.push_back({0, std::string(value)}); break;
            case 'E': case '%': break;
            case '$':
                // An amount before any S line gets a split without a category.
                if (current.splits.empty()) current.splits.push_back({0, ""});
                if (auto cents = parseStatementAmount(value)) {
                    current.splits.back().cents = *cents;
                } else {
                    return refuse("\"" + std::string(value) + "\" is not a split amount" +
                                  kAmountHint);
                }
                break;
            case 'C': case 'A': case 'I': case 'Q': case 'Y': case 'O': case 'F': case 'K':
                break;
            case '^': {
                if (!open) break;
                if (!haveDate) return refuse("the record that ends here has no date");
                if (!haveAmount) return refuse("the record that ends here has no amount");
                if (!current.splits.empty()) {
                    std::int64_t sum = 0;
                    for (const StatementSplit& split : current.splits) sum += split.cents;
                    // Whole cents allow an exact comparison, sign included: splits of -3000 and
                    // -1250 need an amount of -4250.
                    if (sum != current.cents)
                        return refuse("the splits of the record that ends here do not add up "
                                      "to its amount");
                }
                std::vector<StatementTransaction>& transactions =
                    result.statements[statementIndex].transactions;
                // Must be taken before the push_back below, when the size is still the index the
                // record will get.
                currentDate.transaction = transactions.size();
                dates.push_back(std::move(currentDate));
                transactions.push_back(std::move(current));
                open = haveDate = haveAmount = false;
                break;
            }
            default:
                return refuse("an unknown field \"" + std::string(1, code) + "\"");
        }
    }
    if (open) {
        lineNumber = current.line;
        return refuse("the record that starts here has no \"^\" at its end: the file is cut short");
    }
    // A booked section creates its statement at the header, so one without records is enough to
    // pass here.
    if (result.statements.empty())
        return refusedStatement("no \"!Type:Bank\" or \"!Type:CCard\" section");

    // The order of the file's dates: the first date that reads one way only sets it.
    const PendingDate* decided = nullptr;
    bool dayFirst = ambiguous == DateOrder::DayFirst;
    for (const PendingDate& pending : dates) {
        const QifDate& date = pending.date;
        if (date.yearFirst) continue;
        // 24/12 can only be day first and 12/24 only month first; 5/1 fits both and decides
        // nothing.
        const bool onlyDayFirst = date.first > 12 && date.second <= 12;
        const bool onlyMonthFirst = date.second > 12 && date.first <= 12;
        if (!onlyDayFirst && !onlyMonthFirst) continue;
        if (decided == nullptr) {
            decided = &pending;
            dayFirst = onlyDayFirst;
        } else if (dayFirst != onlyDayFirst) {
            lineNumber = pending.line;
            return refuse("\"" + pending.text + "\" can only be " +
                          (onlyDayFirst ? "day first" : "month first") + ", but \"" +
                          decided->text + "\" on line " + std::to_string(decided->line) +
                          " can only be " + (dayFirst ? "day first" : "month first") +
                          ": a file writes its dates in one order");
        }
    }
    // Runs after the order is settled, so ambiguous dates that stood before the deciding one
    // follow it too.
    for (const PendingDate& pending : dates) {
        const QifDate& date = pending.date;
        StatementDay day{date.year, date.first, date.second};
        // With day first, 5/1/26 becomes 5 January; otherwise it stays 1 May. Year-first dates are
        // never swapped.
        if (!date.yearFirst && dayFirst) day = {date.year, date.second, date.first};
        if (!validDay(day)) {
            lineNumber = pending.line;
            return refuse("\"" + pending.text + "\" is not a date" + kDateHint);
        }
        result.statements[pending.statement].transactions[pending.transaction].posted = day;
    }
    return result;
}

}  // namespace homefin
