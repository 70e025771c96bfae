/*
 * Jumps from one '<' to the next with flags for the aggregate that is open and for what has been
 * seen, and builds no tree. The coding of the text is settled first, because every value decoded
 * later depends on it; small parsers then turn a decoded value into cents or a day. A value they
 * cannot take comes back as an empty optional, which ends the read, so the caller gets a whole
 * statement or nothing. No state outlives a call, but the posting days depend on the time zone of
 * the process.
 */
#include "importer/plain_ofx_reader.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <unordered_map>

#include "importer/statement_text.h"

namespace homefin {
namespace {

// libofx keeps this much of a value; a longer one goes to libofx, which cuts it in its way.
constexpr std::size_t kNameLength = 96;
constexpr std::size_t kAccountLength = 22;
constexpr std::size_t kChequeLength = 12;
constexpr std::size_t kLongValue = 200;  // an ID or a memo

// A range test, because std::isdigit is undefined for the negative values that a char beyond ASCII
// can have.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Empty text is not a number. The parsers below rely on this to refuse "5." and a zone without
// hours.
bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c)) return false;
    return !text.empty();
}

// Takes digits already checked, and at most four of them from the callers here, so an int cannot
// overflow.
int number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// How text beyond ASCII is written.
enum class TextCode {
    AsciiOnly,    // there is none
    Windows1252,  // an SGML file of code page 1252: libofx turns it into UTF-8
    Utf8,         // an XML file declared UTF-8: as it stands
    Other,        // anything else: not the plain form
};

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

TextCode textCodeOf(std::string_view text) {
    const bool ascii = std::none_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Pure ASCII reads the same in each of these codings, so the header does not matter here and
    // may even be absent.
    if (ascii) return TextCode::AsciiOnly;
    if (startsWith(text, "OFXHEADER:")) {
        const std::string_view header = text.substr(0, text.find('<'));
        // The line end on both sides makes the whole line match, so a longer value that merely
        // begins with 1252 does not count. Both kinds of line end are tried.
        const bool windows = header.find("\nCHARSET:1252\r\n") != std::string_view::npos ||
                             header.find("\nCHARSET:1252\n") != std::string_view::npos;
        const bool usAscii = header.find("\nENCODING:USASCII\r\n") != std::string_view::npos ||
                             header.find("\nENCODING:USASCII\n") != std::string_view::npos;
        return windows && usAscii ? TextCode::Windows1252 : TextCode::Other;
    }
    if (startsWith(text, "<?xml ")) {
        const std::string_view declaration = text.substr(0, text.find("?>"));
        if (declaration.find("encoding=\"UTF-8\"") != std::string_view::npos) return TextCode::Utf8;
    }
    return TextCode::Other;
}

// A value as libofx gives it: blanks and line ends around it dropped, the three entities
// read, code page 1252 turned into UTF-8. Nothing when it holds anything else.
std::optional<std::string> valueText(std::string_view raw, TextCode code) {
    // Tabs are not trimmed: one at either end stays and makes the value fail below, as one in the
    // middle does.
    while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\r' || raw.front() == '\n'))
        raw.remove_prefix(1);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\r' || raw.back() == '\n'))
        raw.remove_suffix(1);
    // Plain ASCII without an entity, the usual value, stands as it is.
    if (std::none_of(raw.begin(), raw.end(), [](char c) {
            // The test for '&' must stay here, or an entity would be returned undecoded.
            const unsigned char byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte >= 0x7F || c == '&' || c == '>';
        }))
        return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    bool beyondAscii = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(raw[i]);
        if (byte < 0x20 || byte == 0x7F || byte == '>') return std::nullopt;
        if (byte == '&') {
            const std::string_view rest = raw.substr(i);
            // Each step is one less than the entity's length, because the loop's own ++i takes the
            // last character: 4 + 1 for "&amp;".
            if (startsWith(rest, "&amp;"))
                out += '&', i += 4;
            else if (startsWith(rest, "&lt;"))
                out += '<', i += 3;
            else if (startsWith(rest, "&gt;"))
                out += '>', i += 3;
            else
                return std::nullopt;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else if (code == TextCode::Windows1252) {
            const char32_t character = windowsWesternCharacter(byte);
            if (character == 0) return std::nullopt;
            appendUtf8(out, character);
        } else {
            out += static_cast<char>(byte);
            // One byte of a longer UTF-8 sequence cannot be judged alone, so the finished value is
            // checked as a whole after the loop.
            beyondAscii = true;
        }
    }
    if (beyondAscii && (code != TextCode::Utf8 || !validUtf8(out))) return std::nullopt;
    return out;
}

// A number as an amount or a time zone writes it: a sign, the whole part, and what follows a
// point; nothing is checked yet.
struct SignedDecimal {
    bool negative = false;
    // Both views point into the text passed to signedDecimal, which must outlive them.
    std::string_view whole;
    // Tells "5." from "5": the fraction is empty in both, but only the first is refused.
    bool point = false;
    std::string_view fraction;
};

SignedDecimal signedDecimal(std::string_view text) {
    SignedDecimal parts;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        // The sign is kept apart from the digits, since "-0.01" has a whole part of 0 that could
        // not carry it.
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    parts.whole = text.substr(0, point);
    parts.point = point != std::string_view::npos;
    if (parts.point) parts.fraction = text.substr(point + 1);
    return parts;
}

// Digits with at most two decimals and a sign, in cents.
std::optional<std::int64_t> amountCents(std::string_view text) {
    const SignedDecimal amount = signedDecimal(text);
    // Eleven digits times 100 stay far below the limit of 64 bits. An amount such as ".50" is
    // refused for its empty whole part.
    if (!allDigits(amount.whole) || amount.whole.size() > 11) return std::nullopt;
    if (amount.point && (!allDigits(amount.fraction) || amount.fraction.size() > 2))
        return std::nullopt;
    std::int64_t cents = 0;
    for (char c : amount.whole) cents = cents * 10 + (c - '0');
    cents *= 100;
    // A single decimal counts tens of cents: "-12.5" gives 1200 + 5 * 10 = 1250, then -1250.
    if (!amount.fraction.empty())
        cents += number(amount.fraction) * (amount.fraction.size() == 1 ? 10 : 1);
    return amount.negative ? -cents : cents;
}

// The posting day as libofx dates it and the local clock reads it: a date alone (or with the
// time 000000, or with a zone but no time) stands for 10:59 UTC of that day; a time without a
// zone is UTC; a zone [-5:EST] gives the hours to add for UTC.
std::optional<StatementDay> postedDay(std::string_view text) {
    if (text.size() < 8 || !allDigits(text.substr(0, 8))) return std::nullopt;
    std::tm moment{};
    // Month and day are not checked for range here, and timegm would roll an impossible day over
    // into the next month. The dates must have passed the structural check first.
    moment.tm_year = number(text.substr(0, 4)) - 1900;
    moment.tm_mon = number(text.substr(4, 2)) - 1;
    moment.tm_mday = number(text.substr(6, 2));
    std::string_view rest = text.substr(8);
    int hour = 0, minute = 0, second = 0;
    // A shorter time such as "1830" is not consumed here; it is left in rest and refused below
    // because it does not begin with '['.
    if (rest.size() >= 6 && allDigits(rest.substr(0, 6))) {
        hour = number(rest.substr(0, 2));
        minute = number(rest.substr(2, 2));
        second = number(rest.substr(4, 2));
        rest.remove_prefix(6);
        if (startsWith(rest, ".")) {
            if (rest.size() < 4 || !allDigits(rest.substr(1, 3))) return std::nullopt;
            // Milliseconds must be a point and three digits; they are dropped, as they cannot
            // change the day.
            rest.remove_prefix(4);
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    long offsetSeconds = 0;
    if (!rest.empty()) {
        // [+10], [-5:EST], [-3.5:NST]
        if (rest.front() != '[' || rest.back() != ']') return std::nullopt;
        std::string_view zone = rest.substr(1, rest.size() - 2);
        const std::size_t colon = zone.find(':');
        if (colon != std::string_view::npos) {
            // Only letters may follow the colon, which refuses a zone with minutes such as
            // [+5:45].
            for (char c : zone.substr(colon + 1))
                if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
            zone = zone.substr(0, colon);
        }
        const SignedDecimal hours = signedDecimal(zone);
        if (!allDigits(hours.whole) || hours.whole.size() > 2) return std::nullopt;
        if (hours.point && (hours.fraction.size() != 1 || !allDigits(hours.fraction)))
            return std::nullopt;
        // A tenth of an hour is 360 seconds, so [-3.5:NST] gives 3 * 3600 + 5 * 360 = 12600, made
        // negative below.
        offsetSeconds = number(hours.whole) * 3600L +
                        (hours.fraction.empty() ? 0 : number(hours.fraction) * 360L);
        if (hours.negative) offsetSeconds = -offsetSeconds;
    }
    // The zone is dropped together with the midnight: "20261203000000[+10]" is 10:59 UTC on 3
    // December. That hour falls on the same calendar day from ten hours behind UTC to thirteen
    // ahead.
    if (hour == 0 && minute == 0 && second == 0) {
        hour = 10;
        minute = 59;
        offsetSeconds = 0;
    }
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    // Subtracting turns zone time into UTC: 23:59:59 on 3 December at [-5] becomes 04:59:59 UTC on
    // the 4th, which a clock five hours behind UTC shows as the 3rd again.
    const time_t posted = ::timegm(&moment) - offsetSeconds;
    std::tm local{};
    if (::localtime_r(&posted, &local) == nullptr) return std::nullopt;
    return StatementDay{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Also refuses a tag with attributes or a trailing slash, because a blank, '=' or '/' is not in
// the set.
bool nameOfOfx(std::string_view name) {
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || isDigit(c) || c == '.')) return false;
    return !name.empty();
}

}  // namespace

std::optional<Statement> readPlainOfx(std::string_view text) {
    const TextCode code = textCodeOf(text);
    if (code == TextCode::Other) return std::nullopt;
    Statement statement;
    int statements = 0;
    bool inAccount = false, accountSeen = false, inList = false, inLedger = false;
    bool ledgerSeen = false, inTransaction = false, listSeen = false;
    StatementTransaction transaction;
    // Caches the day of each date text for this call only, as the result also depends on the local
    // zone.
    std::unordered_map<std::string, std::optional<StatementDay>> days;
    int lastField = -1;    // of the transaction, in the order of the fields below
    int lastAccount = -1;  // of the account, likewise
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view name = text.substr(at + 1, close - at - 1);
        // Passes over processing instructions and declarations, such as the two that open an XML
        // file.
        if (name.empty() || name.front() == '?' || name.front() == '!') continue;
        const bool closing = name.front() == '/';
        if (closing) name.remove_prefix(1);
        if (!nameOfOfx(name)) return std::nullopt;
        // Decodes what stands between this tag and the next '<'. It is called only for the
        // elements whose value is kept, so odd characters elsewhere do not turn the file away.
        auto value = [&] {
            const std::size_t end = text.find('<', close + 1);
            return valueText(
                text.substr(close + 1,
                            (end == std::string_view::npos ? text.size() : end) - close - 1),
                code);
        };
        // SGML leaves have no closing tag and XML ones do; such a tag matches none of these names
        // and is ignored, so both forms take the same path.
        if (closing) {
            if (name == "STMTTRN") {
                if (!inTransaction) return std::nullopt;
                statement.transactions.push_back(std::move(transaction));
                inTransaction = false;
            } else if (name == "BANKACCTFROM" || name == "CCACCTFROM") {
                inAccount = false;
            } else if (name == "BANKTRANLIST") {
                inList = false;
            } else if (name == "LEDGERBAL") {
                inLedger = false;
            }
            continue;
        }
        if (inTransaction) {
            // The fields in the order of the OFX definition, the type first, each at most once:
            // libofx loses a field that comes out of order.
            static constexpr std::string_view kFields[] = {
                "TRNTYPE", "DTPOSTED", "DTUSER", "DTAVAIL", "TRNAMT", "FITID",
                "SRVRTID", "CHECKNUM", "REFNUM", "SIC",     "NAME",   "MEMO"};
            // The index in kFields must rise from field to field, though gaps are allowed. With
            // NAME (10) read, a following SRVRTID (6) or a second NAME ends the read; so does a
            // transaction that does not begin with TRNTYPE (0).
            std::size_t field = 0;
            while (field < std::size(kFields) && kFields[field] != name) ++field;
            if (field == std::size(kFields) || (field == 0) != (lastField < 0) ||
                static_cast<int>(field) <= lastField)
                return std::nullopt;
            lastField = static_cast<int>(field);
            // These count for the order, but their values are not read.
            if (name == "TRNTYPE" || name == "DTUSER" || name == "DTAVAIL" || name == "SRVRTID" ||
                name == "REFNUM" || name == "SIC")
                continue;
            std::optional<std::string> content = value();
            if (!content) return std::nullopt;
            if (name == "DTPOSTED") {
                // A statement dates many transactions alike: each text is read once.
                auto known = days.find(*content);
                if (known == days.end()) known = days.emplace(*content, postedDay(*content)).first;
                if (!known->second) return std::nullopt;
                transaction.posted = *known->second;
            } else if (name == "TRNAMT") {
                auto cents = amountCents(*content);
                if (!cents) return std::nullopt;
                transaction.cents = *cents;
            } else if (name == "FITID" || name == "MEMO") {
                if (content->size() > kLongValue) return std::nullopt;
                (name == "FITID" ? transaction.id : transaction.memo) = std::move(*content);
            } else if (name == "CHECKNUM") {
                if (content->size() > kChequeLength) return std::nullopt;
                // A cheque number with other characters, such as "12A", is left out without giving
                // up the file; leading zeros stay.
                if (allDigits(*content)) transaction.chequeNumber = std::move(*content);
            } else {  // NAME
                // The length is that of the decoded text in UTF-8 bytes: "&amp;" counts as one, an
                // e with an acute accent as two.
                if (content->size() > kNameLength) return std::nullopt;
                transaction.payee = std::move(*content);
            }
            continue;
        }
        if (inAccount) {
            static constexpr std::string_view kAccountFields[] = {"BANKID", "BRANCHID", "ACCTID",
                                                                  "ACCTTYPE", "ACCTKEY"};
            std::size_t field = 0;
            while (field < std::size(kAccountFields) && kAccountFields[field] != name) ++field;
            if (field == std::size(kAccountFields) || static_cast<int>(field) <= lastAccount)
                return std::nullopt;
            // Never reset, because a second account already ends the read.
            lastAccount = static_cast<int>(field);
        }
        if (name == "STMTRS" || name == "CCSTMTRS") {
            if (++statements > 1) return std::nullopt;
        } else if (name == "BANKACCTFROM" || name == "CCACCTFROM") {
            if (accountSeen || statements != 1) return std::nullopt;
            accountSeen = inAccount = true;
            if (name == "CCACCTFROM") statement.kind = StatementKind::CreditCard;
        } else if (name == "ACCTID") {
            std::optional<std::string> account = value();
            // An account number outside the account aggregate ends the read, as it could belong to
            // something else.
            if (!inAccount || !account || account->size() > kAccountLength) return std::nullopt;
            statement.accountNumber = std::move(*account);
        } else if (name == "BANKTRANLIST") {
            if (!accountSeen || inAccount || listSeen) return std::nullopt;
            inList = listSeen = true;
        } else if (name == "STMTTRN") {
            if (!inList) return std::nullopt;
            inTransaction = true;
            // The previous transaction was moved from when it closed, so a fresh one is needed
            // before any field is set.
            transaction = StatementTransaction{};
            lastField = -1;
        } else if (name == "LEDGERBAL") {
            if (ledgerSeen || statements != 1 || !accountSeen || inAccount || inList)
                return std::nullopt;
            ledgerSeen = inLedger = true;
        } else if (name == "BALAMT" && inLedger) {
            // Only the balance inside LEDGERBAL gets here. The BALAMT of another aggregate, such
            // as AVAILBAL, matches no branch and is ignored.
            if (statement.closingBalance) return std::nullopt;
            std::optional<std::string> amount = value();
            std::optional<std::int64_t> cents = amount ? amountCents(*amount) : std::nullopt;
            if (!cents) return std::nullopt;
            statement.closingBalance = cents;
        } else if (name == "INVSTMTRS" || name == "INVACCTFROM" || name == "BANKACCTTO" ||
                   name == "CCACCTTO" || name == "INVBANKTRAN") {
            return std::nullopt;
        }
    }
    // A closing balance is not required; it stays empty when the file has none.
    if (!accountSeen || statement.transactions.empty() || inTransaction) return std::nullopt;
    return statement;
}

}  // namespace homefin
