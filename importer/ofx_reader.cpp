/*
 * Reads a bank or card statement in OFX, in its SGML or XML form, or refuses the whole file with a
 * message. readOfx runs one OfxReading over the text: read() calls element() from one "<" to the
 * next until the text ends or error_ is filled. element() decodes a value and hands it to leaf(),
 * or keeps stack_ current through openElement() and closeElement(). Leaves fill transaction_,
 * statement_ and status_ according to the innermost followed aggregate, and finish() checks them
 * at the end tag and passes transactions and statements on. ofxAmountCents turns a written amount
 * into cents.
 */
#include "importer/ofx_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "importer/statement_text.h"

namespace homefin {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// substr cuts the count to what is there, so a text shorter than `start` compares unequal instead
// of throwing.
bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// An element name (ASCII by nameCharacter) in upper case.
std::string upperName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = upperAscii(c);
    return out;
}

// Whether `text` starts with the end tag of `name` (upper case), written in any case.
bool startsWithEndTag(std::string_view text, std::string_view name) {
    // The 3 counts "</" and ">". The size is tested first so that the two index accesses stay
    // inside the text. "</NAME >" with a blank does not match here; closeElement then deals with
    // it as an end tag of its own.
    if (text.size() < name.size() + 3 || !startsWith(text, "</") || text[name.size() + 2] != '>')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upperAscii(text[i + 2]) != name[i]) return false;
    return true;
}

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// How the file writes text beyond ASCII.
enum class TextCode { Utf8, Windows1252 };

// The value of a header line "KEY:VALUE" of an SGML file, or of an attribute of the XML
// declaration, in upper case; empty when it is not there.
std::string headerValue(std::string_view header, std::string_view key) {
    for (std::size_t at = header.find(key); at != std::string_view::npos;
         at = header.find(key, at + 1)) {
        // A key counts at the start of the header or after a blank, so the tail of a longer key is
        // not taken for it. The search then goes on behind the false match.
        if (at > 0 && !isBlank(header[at - 1])) continue;
        std::size_t from = at + key.size();
        std::size_t end = header.find_first_of(" \t\r\n\"'?", from);
        return upperText(header.substr(from, end == std::string_view::npos ? end : end - from));
    }
    return "";
}

// Decides from what stands before "<OFX", so words in the statement itself have no say. An XML
// declaration means UTF-8 unless it names a western code page; an SGML header means Windows-1252
// unless it names UTF-8. "ENCODING:USASCII" with "CHARSET:1252" gives Windows1252, and so does a
// file without a header.
TextCode textCodeOf(std::string_view text) {
    const std::string_view header = text.substr(0, text.find("<OFX"));
    if (header.find("<?xml") != std::string_view::npos) {
        const std::string encoding = headerValue(header, "encoding=\"");
        const bool western = encoding == "WINDOWS-1252" || encoding == "ISO-8859-1" ||
                             encoding == "ISO-8859-15" || encoding == "LATIN1";
        return western ? TextCode::Windows1252 : TextCode::Utf8;
    }
    const std::string encoding = headerValue(header, "ENCODING:");
    const std::string charset = headerValue(header, "CHARSET:");
    return encoding == "UTF-8" || encoding == "UTF8" || charset == "UTF-8" || charset == "65001"
               ? TextCode::Utf8
               : TextCode::Windows1252;
}

// Appends raw text in the file's code page as UTF-8: UTF-8 and runs of ASCII as they stand.
void appendText(std::string& out, std::string_view raw, TextCode code) {
    if (code == TextCode::Utf8) {
        out += raw;
        return;
    }
    auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    for (auto at = raw.begin(); at != raw.end();) {
        const auto other = std::find_if(at, raw.end(), beyondAscii);
        out.append(at, other);
        if (other == raw.end()) break;
        // A byte the code page leaves without a character comes back as 0 and is written as "?",
        // so one odd byte does not refuse the file.
        const char32_t character = windowsWesternCharacter(static_cast<unsigned char>(*other));
        appendUtf8(out, character == 0 ? U'?' : character);
        at = other + 1;
    }
}

// Appends text outside a CDATA section: the entities of XML and SGML's &nbsp; read, an entity
// it does not know kept as written.
void appendWithEntities(std::string& out, std::string_view raw, TextCode code) {
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U' '}};
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t amp = raw.find('&', at);
        appendText(out, raw.substr(at, amp == std::string_view::npos ? amp : amp - at), code);
        if (amp == std::string_view::npos) break;
        const std::size_t semicolon = raw.find(';', amp);
        // A name may have up to 9 characters, enough for "#x10FFFF". Without this limit, a lone
        // "&" would take everything up to some far semicolon for its name.
        const std::string_view name = semicolon == std::string_view::npos || semicolon - amp > 10
                                          ? std::string_view()
                                          : raw.substr(amp + 1, semicolon - amp - 1);
        std::optional<char32_t> character;
        for (const auto& [known, value] : kNamed)
            if (lowerText(name) == known) character = value;
        if (!character && name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            char32_t value = 0;
            // Seven digits at most keep the value inside 32 bits even in hex, where the largest is
            // 0xFFFFFFF; the range test below can then rely on it.
            bool ok = !digits.empty() && digits.size() <= 7;
            for (char c : digits) {
                const int digit = isDigit(c)                    ? c - '0'
                                  : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                : -1;
                ok = ok && digit >= 0;
                if (ok) value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            }
            // Surrogates and values beyond Unicode have no UTF-8 form, so such an entity stays as
            // written. Control characters become a space: "&#10;" does not put a line break into a
            // payee or memo.
            if (ok && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
                character = value < 0x20 ? U' ' : value;
        }
        if (character) {
            appendUtf8(out, *character);
            at = semicolon + 1;
        } else {
            out += '&';
            // Reading resumes right behind the "&", not behind the semicolon, so what follows is
            // still examined: in "&&amp;" the first "&" is kept, the rest is read as an entity,
            // and the result is "&&".
            at = amp + 1;
        }
    }
}

bool nameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '.' || c == '_' ||
           c == '-' || c == ':';
}

// The aggregates the reader follows. Any other element without a value (an SGML element left
// empty, an aggregate of no interest) is passed over.
constexpr std::string_view kAggregates[] = {
    "OFX",          "SIGNONMSGSRSV1", "SONRS",           "STATUS",
    "BANKMSGSRSV1", "STMTTRNRS",      "STMTRS",          "CREDITCARDMSGSRSV1",
    "CCSTMTTRNRS",  "CCSTMTRS",       "INVSTMTMSGSRSV1", "INVSTMTTRNRS",
    "INVSTMTRS",    "BANKACCTFROM",   "CCACCTFROM",      "BANKACCTTO",
    "CCACCTTO",     "BANKTRANLIST",   "STMTTRN",         "PAYEE",
    "LEDGERBAL",    "AVAILBAL",       "CURRENCY",        "ORIGCURRENCY"};

// Being followed has two effects: the element becomes the context that leaf() goes by, and its end
// tag is required before an enclosing element may close. An aggregate left out of the list gives
// neither, and its leaves count as those of the aggregate around it.
bool followed(std::string_view name) {
    return std::find(std::begin(kAggregates), std::end(kAggregates), name) != std::end(kAggregates);
}

constexpr std::size_t kDeepest = 256;

// The line is that of the start tag, so a missing end tag can be reported where the element began.
struct Open {
    std::string name;
    int line = 0;
};

// What is known of a transaction between its start and end tags. The names are kept apart because
// they may come in any order and the payee is chosen from them at the end tag; the flags tell a
// field that was absent from one that was read as zero.
struct Transaction {
    StatementTransaction read;
    bool haveDate = false, haveAmount = false, rounded = false;
    std::string name, extendedName, payeeName, payeeId;
};

// Kept until </STATUS>, because the code and the message may come before or after the severity
// that decides whether they matter.
struct Status {
    std::string code, severity, message;
    int line = 0;
};

// Reader for one text and one call of read(), which moves the result out. It holds a view, so the
// text must stay alive until read() returns.
class OfxReading {
  public:
    explicit OfxReading(std::string_view text) : text_(text), code_(textCodeOf(text)) {}

    // error_ is looked at first, since it names the exact place. An open transaction is reported
    // before the general lack of </OFX> because its line tells more. Once </OFX> has been
    // accepted, no statement inside it can still be open: closeElement refuses a followed
    // aggregate left unclosed.
    StatementResult read() {
        std::size_t at = text_.find('<');
        while (at < text_.size() && error_.empty()) at = element(at);
        if (!error_.empty()) return refusedStatement(error_);
        if (!ofxOpened_) return refusedStatement("no <OFX> element: this is not an OFX file");
        for (const Open& open : stack_)
            if (open.name == "STMTTRN")
                return refusedStatement("line " + std::to_string(open.line) +
                                        ", <STMTTRN>: the transaction is not closed: the file is "
                                        "cut short");
        if (!ofxClosed_) return refusedStatement("no </OFX> at the end: the file is cut short");
        if (result_.statements.empty())
            return refusedStatement(
                "the file holds no bank or card statement (<STMTRS> or <CCSTMTRS>)");
        return std::move(result_);
    }

  private:
    int lineAt(std::size_t at) {
        // Positions only grow: lines are counted once.
        if (at < countedTo_) countedTo_ = 0, countedLines_ = 1;
        countedLines_ +=
            static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(countedTo_),
                                        text_.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        countedTo_ = at;
        return countedLines_;
    }

    // Returns npos so that a caller can hand it straight on as the next position. The filled
    // error_ is what marks the failure, as npos is also the ordinary end of the text; callers must
    // return without further work on the element.
    std::size_t fail(int line, std::string_view name, const std::string& why) {
        error_ = "line " + std::to_string(line) + ", <" + std::string(name) + ">: " + why;
        return std::string_view::npos;
    }

    // Reads the element whose "<" is at `at`; returns where the next one starts.
    std::size_t element(std::size_t at) {
        const std::string_view rest = text_.substr(at);
        const int line = lineAt(at);
        auto skipTo = [&](std::string_view end, std::string_view what) {
            const std::size_t found = text_.find(end, at);
            if (found == std::string_view::npos) {
                error_ = "line " + std::to_string(line) + ": " + std::string(what) +
                         " is not closed: the file is cut short";
                return std::string_view::npos;
            }
            return text_.find('<', found + end.size());
        };
        // These are skipped as a whole before a ">" is looked for, as a comment or CDATA section
        // may itself contain "<" or ">" that would otherwise be read as elements.
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            if (startsWith(rest, "<!--")) return skipTo("-->", "a comment");
            if (startsWith(rest, "<![CDATA[")) return skipTo("]]>", "a CDATA section");
            if (startsWith(rest, "<?")) return skipTo("?>", "a processing instruction");
            return skipTo(">", "a declaration");
        }
        const std::size_t close = text_.find('>', at);
        if (close == std::string_view::npos) {
            error_ = "line " + std::to_string(line) + ": an element is cut short";
            return std::string_view::npos;
        }
        std::string_view inside = text_.substr(at + 1, close - at - 1);
        const bool closing = !inside.empty() && inside.front() == '/';
        if (closing) inside.remove_prefix(1);
        // The slash of an empty XML element such as "<MEMO/>". Such an element is neither a leaf
        // nor opened, so it sets no field and needs no end tag.
        const bool empty = !inside.empty() && inside.back() == '/';
        std::size_t length = 0;
        while (length < inside.size() && nameCharacter(inside[length])) ++length;
        // The name ends at the first character that cannot belong to one, so attributes are
        // dropped: "<OFX version=1>" is read as OFX.
        const std::string name = upperName(inside.substr(0, length));
        if (name.empty()) {
            error_ = "line " + std::to_string(line) + ": \"<" + std::string(inside) +
                     ">\" is not an element";
            return std::string_view::npos;
        }
        if (closing) {
            closeElement(name, line);
            return text_.find('<', close + 1);
        }
        if (empty) return text_.find('<', close + 1);

        // The value: text and CDATA sections up to the next element, comments left out.
        std::string value;
        std::size_t from = close + 1;
        // Remembers that a CDATA section was there, since even an empty or blank one shows that
        // the element is a leaf and not an aggregate.
        bool cdata = false;
        for (;;) {
            const std::size_t next = text_.find('<', from);
            const std::string_view chunk =
                text_.substr(from, next == std::string_view::npos ? next : next - from);
            appendWithEntities(value, chunk, code_);
            if (next == std::string_view::npos) {
                from = text_.size();
                break;
            }
            const std::string_view ahead = text_.substr(next);
            if (startsWith(ahead, "<![CDATA[")) {
                const std::size_t end = text_.find("]]>", next);
                if (end == std::string_view::npos) {
                    fail(lineAt(next), name,
                         "its CDATA section is not closed: the file is cut short");
                    return std::string_view::npos;
                }
                appendText(value, text_.substr(next + 9, end - next - 9), code_);
                cdata = true;
                from = end + 3;
            } else if (startsWith(ahead, "<!--")) {
                const std::size_t end = text_.find("-->", next);
                if (end == std::string_view::npos) {
                    fail(lineAt(next), name, "a comment is not closed: the file is cut short");
                    return std::string_view::npos;
                }
                from = end + 3;
            } else {
                from = next;
                break;
            }
        }
        const std::string_view trimmed = withoutBlanks(value);
        const std::string_view after = text_.substr(std::min(from, text_.size()));
        const bool closedAtOnce = startsWithEndTag(after, name);
        // SGML may leave out the end tag of a leaf, so the content decides. "<NAME>Shop" has a
        // value and is a leaf; "<MEMO></MEMO>" is an empty leaf; "<BANKTRANLIST></BANKTRANLIST>"
        // is followed and so is opened and closed in the ordinary way. "<MEMO>" directly before
        // another element looks like an aggregate and goes on the stack, where the end tag of the
        // aggregate around it removes it.
        if (!trimmed.empty() || cdata || (closedAtOnce && !followed(name))) {
            leaf(name, std::string(trimmed), line);
            // The end tag of XML, or of an SGML leaf that writes one.
            if (closedAtOnce && error_.empty()) from = text_.find('<', from + 1);
            return error_.empty() ? from : std::string_view::npos;
        }
        openElement(name, line);
        return error_.empty() ? from : std::string_view::npos;
    }

    // The innermost aggregate the reader follows.
    std::string_view context() const {
        return followedAt_.empty() ? std::string_view() : stack_[followedAt_.back()].name;
    }

    // Whether `name` is open: an aggregate followed anywhere, another element above the
    // innermost aggregate followed (the only place it can be closed).
    bool inside(std::string_view name) const {
        if (followed(name))
            return std::any_of(followedAt_.begin(), followedAt_.end(),
                               [&](std::size_t at) { return stack_[at].name == name; });
        // With OFX, STMTTRN and an empty MEMO on the stack, followedAt_ is {0, 1} and the search
        // covers index 2 alone. An end tag of a passed-over element can therefore not close a
        // followed aggregate beneath it.
        const std::size_t lowest = followedAt_.empty() ? 0 : followedAt_.back() + 1;
        for (std::size_t at = stack_.size(); at > lowest; --at)
            if (stack_[at - 1].name == name) return true;
        return false;
    }

    void openElement(const std::string& name, int line) {
        // A followed aggregate is open at most once at a time. Without this rule, a lost
        // </STMTTRN> would let the next transaction overwrite the one before it.
        if (followed(name) && inside(name)) {
            fail(line, name,
                 name == "STMTTRN" ? "the transaction before it is not closed"
                                   : "the <" + name + "> before it is not closed");
            return;
        }
        // A statement nests a dozen deep, with SGML's empty elements a few dozen: a file far
        // deeper is not one, and would only cost time.
        if (stack_.size() >= kDeepest) {
            fail(line, name,
                 "elements nested more than " + std::to_string(kDeepest) +
                     " deep: this is not a statement");
            return;
        }
        if (name == "OFX") {
            ofxOpened_ = true;
        } else if (name == "INVSTMTRS") {
            fail(line, name,
                 "an investment statement, which this import does not book: import the "
                 "statement of a bank or card account");
            return;
        } else if (name == "STMTRS" || name == "CCSTMTRS") {
            if (statement_) {
                fail(line, name, "a statement inside another statement");
                return;
            }
            statement_ = Statement{};
            statement_->kind = name == "CCSTMTRS" ? StatementKind::CreditCard : StatementKind::Bank;
            statement_->line = line;
        } else if (name == "STMTTRN") {
            if (!statement_) {
                fail(line, name, "a transaction outside a statement");
                return;
            }
            // A fresh record, so that no name, flag or memo of the transaction before it shows up
            // in this one when a field is absent.
            transaction_ = Transaction{};
            transaction_.read.line = line;
        } else if (name == "STATUS") {
            status_ = Status{};
            status_.line = line;
        }
        // The index is taken before the push, so it is the place the element is about to get.
        // closeElement relies on this when it compares the index with the size after its pop.
        if (followed(name)) followedAt_.push_back(stack_.size());
        stack_.push_back({name, line});
    }

    void closeElement(const std::string& name, int line) {
        // An unmatched end tag is normal for an SGML leaf, whose value was already handled without
        // a place on the stack. For a followed aggregate it means damaged nesting.
        if (!inside(name)) {
            if (name == "STMTTRN")
                fail(line, name, "closes a transaction that was not opened");
            else if (followed(name))
                fail(line, name, "closes an element that was not opened");
            return;  // the end tag of an SGML leaf, or of an element passed over
        }
        // Takes elements off until the one named is reached; inside() has made sure that it is
        // there. Unfollowed ones on the way are SGML elements without an end tag and drop out
        // silently, but a followed one means that its end tag is missing.
        while (error_.empty()) {
            Open open = std::move(stack_.back());
            stack_.pop_back();
            if (!followedAt_.empty() && followedAt_.back() == stack_.size()) followedAt_.pop_back();
            if (open.name == name) {
                finish(open, line);
                return;
            }
            if (followed(open.name)) {
                fail(open.line, open.name,
                     "is not closed before </" + name + "> on line " + std::to_string(line));
                return;
            }
        }
    }

    // Runs after the element has left the stack. statement_ can be used without a test: a
    // transaction opens only within a statement, and the statement cannot close before its
    // transaction.
    void finish(const Open& open, int line) {
        if (open.name == "OFX") {
            ofxClosed_ = true;
        } else if (open.name == "STMTTRN") {
            if (!transaction_.haveDate) {
                fail(line, "STMTTRN", "the transaction has no <DTPOSTED>");
                return;
            }
            if (!transaction_.haveAmount) {
                fail(line, "STMTTRN", "the transaction has no <TRNAMT>");
                return;
            }
            // The first name that is not empty wins: NAME, then PAYEE's NAME, EXTDNAME, PAYEEID
            // and last the memo. The memo is copied, so a transaction with MEMO "Rent" alone has
            // it both as payee and as memo.
            StatementTransaction& read = transaction_.read;
            for (const std::string* payee :
                 {&transaction_.name, &transaction_.payeeName, &transaction_.extendedName,
                  &transaction_.payeeId, &read.memo})
                if (read.payee.empty()) read.payee = *payee;
            if (transaction_.rounded) ++statement_->roundedAmounts;
            statement_->transactions.push_back(std::move(read));
        } else if (open.name == "STMTRS" || open.name == "CCSTMTRS") {
            result_.statements.push_back(std::move(*statement_));
            statement_.reset();
        } else if (open.name == "STATUS") {
            // Severities other than ERROR let the reading go on. The message is shortened and its
            // control characters become spaces, so that text from the bank cannot break up the
            // report.
            if (upperText(status_.severity) == "ERROR") {
                std::string message;
                for (char c : status_.message.substr(0, 200))
                    message += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
                fail(status_.line, "STATUS",
                     "the bank reports error " + (status_.code.empty() ? "?" : status_.code) +
                         (message.empty() ? "" : " (\"" + message + "\")") +
                         ": the file holds no statement it could give; ask the bank for it again");
            }
        }
    }

    // Sorts a value by the aggregate around it, since the same element name means different
    // things: NAME in STMTTRN and in PAYEE are kept apart, and ACCTID counts in BANKACCTFROM or
    // CCACCTFROM but not in BANKACCTTO. What matches no case is dropped.
    void leaf(const std::string& name, std::string value, int line) {
        const std::string_view where = context();
        if (where == "STMTTRN") {
            transactionField(name, std::move(value), line);
        } else if (where == "PAYEE") {
            if (name == "NAME") transaction_.payeeName = std::move(value);
        } else if (where == "BANKACCTFROM" || where == "CCACCTFROM") {
            if (name == "ACCTID" && statement_) statement_->accountNumber = std::move(value);
        } else if (where == "LEDGERBAL") {
            // An empty or unreadable balance is no balance: the statement gives none.
            bool rounded = false;
            if (name == "BALAMT" && statement_)
                if (auto cents = ofxAmountCents(value, rounded)) statement_->closingBalance = cents;
        } else if (where == "STATUS") {
            if (name == "CODE")
                status_.code = std::move(value);
            else if (name == "SEVERITY")
                status_.severity = std::move(value);
            else if (name == "MESSAGE")
                status_.message = std::move(value);
        }
    }

    void transactionField(const std::string& name, std::string value, int line) {
        StatementTransaction& read = transaction_.read;
        if (name == "DTPOSTED") {
            if (transaction_.haveDate) {
                fail(line, name, "a second posting date in one transaction");
                return;
            }
            // The calendar day as the bank writes it: a time and a zone after it change nothing.
            std::optional<StatementDay> day;
            // "20240131120000[-5:EST]" gives 31 January 2024. The ninth character, if there is
            // one, must begin a time or a zone, so "20240131x" is refused. Checking the size first
            // keeps begin() + 8 within the value.
            if (value.size() >= 8 && std::all_of(value.begin(), value.begin() + 8, isDigit)) {
                auto digits = [&](std::size_t from, std::size_t count) {
                    int number = 0;
                    for (std::size_t i = from; i < from + count; ++i)
                        number = number * 10 + (value[i] - '0');
                    return number;
                };
                StatementDay posted{digits(0, 4), digits(4, 2), digits(6, 2)};
                if (validDay(posted) &&
                    (value.size() == 8 || isDigit(value[8]) || value[8] == '[' || value[8] == '.'))
                    day = posted;
            }
            if (!day) {
                fail(line, name,
                     "\"" + value +
                         "\" is not a date: OFX writes a day as YYYYMMDD, a time and "
                         "a zone may follow it");
                return;
            }
            read.posted = *day;
            transaction_.haveDate = true;
        } else if (name == "TRNAMT") {
            if (transaction_.haveAmount) {
                fail(line, name, "a second amount in one transaction");
                return;
            }
            auto cents = ofxAmountCents(value, transaction_.rounded);
            if (!cents) {
                fail(line, name,
                     "\"" + value +
                         "\" is not an amount: OFX writes digits with a point or a "
                         "comma before the decimals, without thousands separators or brackets");
                return;
            }
            read.cents = *cents;
            transaction_.haveAmount = true;
        } else if (name == "FITID") {
            read.id = std::move(value);
        } else if (name == "CHECKNUM") {
            // Digits, and not a zero that stands for no cheque.
            const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), isDigit);
            // "000" is dropped, while "0012" is kept with its leading zeros, as the number is
            // stored as text.
            if (digits && value.find_first_not_of('0') != std::string::npos)
                read.chequeNumber = std::move(value);
        } else if (name == "NAME") {
            transaction_.name = std::move(value);
        } else if (name == "EXTDNAME") {
            transaction_.extendedName = std::move(value);
        } else if (name == "PAYEEID") {
            transaction_.payeeId = std::move(value);
        } else if (name == "MEMO") {
            read.memo = std::move(value);
        }
    }

    std::string_view text_;
    TextCode code_;
    std::size_t countedTo_ = 0;
    int countedLines_ = 1;
    std::string error_;
    // The elements now open, outermost first. followedAt_ holds rising indexes into it, so the two
    // must be pushed and popped together.
    std::vector<Open> stack_;
    std::vector<std::size_t> followedAt_;  // where the aggregates followed stand in stack_
    bool ofxOpened_ = false, ofxClosed_ = false;
    // Has a value from the start tag of a statement to its end tag; leaf() uses this to ignore
    // accounts and balances that stand outside one.
    std::optional<Statement> statement_;
    Transaction transaction_;
    Status status_;
    StatementResult result_;
};

}  // namespace

// Reads an optional sign, digits, and a point or comma with decimals; nothing else may follow, so
// "1,234.56" is refused at its point. `rounded` is reset first and tells whether a digit other
// than 0 was cut off after the second decimal. "12.5" gives 1250, and "12.340" gives 1234 with
// `rounded` false.
std::optional<std::int64_t> ofxAmountCents(std::string_view text, bool& rounded) {
    rounded = false;
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::int64_t whole = 0;
    int wholeDigits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        // Thirteen digits, leading zeros included, keep whole * 100 + cents well within 64 bits:
        // the largest is just under 10 to the power of 15.
        if (++wholeDigits > 13) return std::nullopt;
        whole = whole * 10 + (text[at] - '0');
    }
    std::int64_t cents = 0;
    int fractionDigits = 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        bool roundUp = false;
        for (; at < text.size() && isDigit(text[at]); ++at, ++fractionDigits) {
            const int digit = text[at] - '0';
            if (fractionDigits < 2) {
                cents = cents * 10 + digit;
            } else {
                // The third decimal alone decides the rounding: "1.0049" gives 100 and "1.005"
                // gives 101, both marked as rounded. The sign is applied last, so a half goes away
                // from zero: "-1.005" gives -101.
                if (fractionDigits == 2) roundUp = digit >= 5;
                rounded = rounded || digit != 0;
            }
        }
        if (fractionDigits == 1) cents *= 10;
        // The cents may reach 100 here; the sum below carries them over, so "1.995" becomes 100 +
        // 100 = 200.
        if (roundUp) ++cents;
    } else {
        cents = 0;
    }
    // Refuses leftover characters, and a text without a digit such as "", "-" or ".". A digit on
    // one side is enough: "5." and ".5" are read as 500 and 50.
    if (at != text.size() || wholeDigits + fractionDigits == 0) return std::nullopt;
    const std::int64_t value = whole * 100 + cents;
    return negative ? -value : value;
}

// A new reader for the call, so nothing carries over from one file to the next.
StatementResult readOfx(std::string_view text) {
    return OfxReading(text).read();
}

}  // namespace homefin
