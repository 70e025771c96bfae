/*
 * Imports one statement into a register directory in a single pass. A parser for the statement's
 * format turns the text into transactions, and bareImport then pairs each one with an outstanding
 * record or builds a new record for it. The transactions are views into the statement text, so
 * that text has to outlive them. The log, the journal and the new records are put together in
 * memory before the first write, and the register files change only after the log and the journal
 * are synced. Each write depends on the success of the one before it, so a failure leaves the
 * later files as they were.
 */
#include "importer/bench/import_floor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/account_file.h"
#include "formats/register_journal.h"

namespace homefin::bench {
namespace {

namespace fs = std::filesystem;

// Takes the size from the offset of the file's end, then reads with one pread at offset 0, so the
// position that lseek moved does not matter. A file that cannot be opened gives the same empty
// string as an empty file.
std::string readFile(const fs::path& path) {
    std::string bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    bytes.resize(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)));
    ssize_t got = ::pread(fd, bytes.data(), bytes.size(), 0);
    // A short read trims the buffer to the bytes that came, and a failed one empties it.
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

// One statement transaction as the bare parsers see it.
struct Transaction {
    int year = 0, month = 0, day = 0;
    // Signed: money in is positive and money out is negative.
    std::int64_t cents = 0;
    // Views into the text given to the parser, valid only while that text lives and stays
    // unchanged.
    std::string_view payee, number, category, id;
};

// Reads up to `count` characters and stops early at the end of the text. The characters are not
// checked, so the range must hold digits only: digitsAt("20260512", 4, 2) is 5.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count && i < text.size(); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Drops everything but digits, so the text must carry exactly two decimals for the result to be
// cents: "-1,234.50" gives -123450. Only a minus in first place counts. The blanks that pad a
// record's amount field are dropped the same way.
std::int64_t amountOf(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    std::int64_t value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return negative ? -value : value;
}

// "12/5/26": month, day and two-digit year.
void slashDate(std::string_view text, Transaction& t) {
    // For "12/5/26" the slashes are at 2 and 4, so the month is two characters at 0, the day one
    // character at 3 and the year two at 5, which gives 2026.
    std::size_t first = text.find('/'), second = text.find('/', first + 1);
    t.month = digitsAt(text, 0, first);
    t.day = digitsAt(text, first + 1, second - first - 1);
    t.year = 2000 + digitsAt(text, second + 1, 2);
}

// The line that starts at `at`, without its line end; `at` moves past it.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline ends at the end of the text. `at` then becomes one more than
    // the size, which ends the callers' loops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Fields gather in `t` in whatever order they come, and the "^" line completes the transaction.
// Lines with other codes are ignored, and fields after the last "^" are not returned.
std::vector<Transaction> parseQif(std::string_view text) {
    std::vector<Transaction> out;
    Transaction t;
    std::size_t at = 0;
    while (at < text.size()) {
        std::string_view line = nextLine(text, at);
        if (line.empty()) continue;
        std::string_view value = line.substr(1);
        switch (line.front()) {
            case 'D':
                slashDate(value, t);
                break;
            case 'T':
                t.cents = amountOf(value);
                break;
            case 'N':
                t.number = value;
                break;
            case 'P':
                t.payee = value;
                break;
            case 'L':
                t.category = value;
                break;
            case '^':
                out.push_back(t);
                // Starts afresh, or a field the next transaction lacks would keep this one's
                // value.
                t = Transaction{};
                break;
            default:
                break;
        }
    }
    return out;
}

// The value after `<TAG>` up to the next "<" or line end.
std::string_view leaf(std::string_view text, std::size_t from) {
    // With no such character left, `end` is npos and the oversized count makes substr stop at the
    // end of the text.
    std::size_t end = text.find_first_of("<\r\n", from);
    return text.substr(from, end - from);
}

std::vector<Transaction> parseOfx(std::string_view text) {
    std::vector<Transaction> out;
    constexpr std::string_view kOpen = "<STMTTRN>", kClose = "</STMTTRN>";
    for (std::size_t at = text.find(kOpen); at != std::string_view::npos;
         at = text.find(kOpen, at)) {
        std::size_t end = text.find(kClose, at);
        Transaction t;
        // Visits every tag up to the closing one. End tags are visited too, but their names begin
        // with "/" and so match nothing below. Since a value ends at the next "<" or line end,
        // leaf tags work with or without an end tag.
        for (std::size_t tag = text.find('<', at + 1); tag < end; tag = text.find('<', tag + 1)) {
            std::size_t close = text.find('>', tag);
            std::string_view name = text.substr(tag + 1, close - tag - 1);
            std::string_view value = leaf(text, close + 1);
            if (name == "DTPOSTED") {
                // The date is the first eight digits and a time after them is ignored:
                // "20260512120000" gives 2026, 5 and 12.
                t.year = digitsAt(value, 0, 4);
                t.month = digitsAt(value, 4, 2);
                t.day = digitsAt(value, 6, 2);
            } else if (name == "TRNAMT") {
                t.cents = amountOf(value);
            } else if (name == "FITID") {
                t.id = value;
            } else if (name == "CHECKNUM") {
                t.number = value;
            } else if (name == "NAME") {
                t.payee = value;
            }
        }
        out.push_back(t);
        at = end + kClose.size();
    }
    return out;
}

// The benchmark's CSV layout: date, payee, money out, money in, cheque number; a heading line.
std::vector<Transaction> parseCsv(std::string_view text) {
    std::vector<Transaction> out;
    // Reading starts after the first newline, which skips the heading.
    std::size_t at = text.find('\n') + 1;
    while (at < text.size()) {
        std::string_view line = nextLine(text, at);
        if (line.empty()) continue;
        std::string_view cells[5];
        for (int c = 0; c < 5; ++c) {
            // Splits at every comma, with no notion of quotes, so a cell must not contain one.
            // After the last comma the rest becomes the cell and `line` is emptied, which leaves
            // the remaining cells empty.
            std::size_t comma = line.find(',');
            cells[c] = line.substr(0, comma);
            line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        }
        Transaction t;
        // The date has fixed positions, MM/DD/YYYY: "02/03/2026" is month 2, day 3.
        t.month = digitsAt(cells[0], 0, 2);
        t.day = digitsAt(cells[0], 3, 2);
        t.year = digitsAt(cells[0], 6, 4);
        t.payee = cells[1];
        // Money out is written without a sign, so it is negated here: "12.00" becomes -1200. Money
        // in is read only when the money out cell is empty.
        t.cents = cells[2].empty() ? amountOf(cells[3]) : -amountOf(cells[2]);
        t.number = cells[4];
        out.push_back(t);
    }
    return out;
}

struct PayeeRule {
    std::string pattern;  // upper case
    std::string code;
};

// From "if SHELL => 0203" it takes the text between "if " and " => " as the pattern and the four
// characters after the arrow as the code, so the blanks around the arrow must be there. Patterns
// keep their case here; bareImport turns them to upper case.
std::vector<PayeeRule> readPayeeRules(std::string_view text) {
    std::vector<PayeeRule> rules;
    std::size_t at = 0;
    while ((at = text.find("if ", at)) != std::string_view::npos) {
        std::size_t arrow = text.find(" => ", at);
        rules.push_back({std::string(text.substr(at + 3, arrow - at - 3)),
                         std::string(text.substr(arrow + 4, 4))});
        at = arrow;
    }
    return rules;
}

// Changes only a to z; other bytes stay as they are.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A category name without blanks, dashes and points, in upper case.
std::string compactName(std::string_view text) {
    // The names in the file and the categories of a statement both go through this, so "Auto -
    // Gas" and "AUTO GAS" meet at AUTOGAS.
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '.')
            out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    return out;
}

// Index codes of TRCAT.DAT by compact name: 14 pages of a title and ten quoted names.
std::unordered_map<std::string, std::string> categoryCodes(std::string_view text) {
    std::unordered_map<std::string, std::string> codes;
    std::size_t at = 0;
    // Every eleventh quoted text, from item 0 on, is a page title and gets no code. For the others
    // the code is the page from 1 and the place on it, two digits each: item 25 is page 3, place
    // 3, so "0303".
    for (int item = 0; item < 14 * 11; ++item) {
        std::size_t open = text.find('"', at), close = text.find('"', open + 1);
        if (close == std::string_view::npos) break;
        at = close + 1;
        if (item % 11 == 0) continue;
        std::string name = compactName(text.substr(open + 1, close - open - 1));
        char code[5] = {static_cast<char>('0' + (item / 11 + 1) / 10),
                        static_cast<char>('0' + (item / 11 + 1) % 10), '0',
                        static_cast<char>('0' + item % 11), 0};
        // Place ten needs two digits, which the single-digit sum above cannot give: item 32
        // becomes "0310".
        if (item % 11 == 10) code[2] = '1', code[3] = '0';
        // emplace keeps the code of the first place where a name occurs. Empty names are left out.
        if (!name.empty()) codes.emplace(name, code);
    }
    return codes;
}

// Money as the record fields hold it: at least three digits, right-aligned.
void putMoney(char* field, int width, std::int64_t cents) {
    // Fills the field from its right end: 5 cents in a width of 7 is four blanks and "005". The
    // digits and the sign must fit in `width`.
    bool negative = cents < 0;
    std::uint64_t value =
        negative ? static_cast<std::uint64_t>(-cents) : static_cast<std::uint64_t>(cents);
    int at = width;
    int digits = 0;
    do {
        field[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
        ++digits;
    } while (value != 0 || digits < 3);
    if (negative) field[--at] = '-';
    while (at > 0) field[--at] = ' ';
}

void putText(char* field, std::size_t width, std::string_view text) {
    // Longer text is cut at the width and shorter text is filled up with blanks; no terminating
    // zero is written.
    std::size_t n = std::min(width, text.size());
    std::memcpy(field, text.data(), n);
    std::memset(field + n, ' ', width - n);
}

// `width` is a minimum: 42 with width 5 gives "00042", a longer number is written in full, and
// width 0 means no padding. The digits come out last one first, so they go through a buffer.
void putNumber(std::string& out, std::int64_t value, std::size_t width) {
    char digits[24];
    int n = 0;
    bool negative = value < 0;
    std::uint64_t v =
        negative ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative) digits[n++] = '-';
    for (std::size_t i = static_cast<std::size_t>(n); i < width; ++i) out += '0';
    while (n > 0) out += digits[--n];
}

std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 14695981039346656037ull) {
    for (char c : text) {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits of the
        // hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A negative offset means a plain write, which goes to the end with O_APPEND; any other offset is
// used with pwrite. It succeeds only if every byte was written and both fsync and close succeeded.
bool syncedWrite(const fs::path& path, int flags, std::string_view bytes, off_t offset) {
    int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = (offset < 0 ? ::write(fd, bytes.data(), bytes.size())
                          : ::pwrite(fd, bytes.data(), bytes.size(), offset)) ==
              static_cast<ssize_t>(bytes.size());
    // fsync and close stand before `&& ok` so that they run after a failed write too and the
    // descriptor is always closed.
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

// Makes new, renamed and removed names durable; syncing a file alone does not promise that its
// directory entry is on disk.
bool syncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Bytes of one record in TRANSACT.DAT. Record numbers start at 1, so record n begins at (n - 1) *
// 128.
constexpr std::size_t kRecord = 128;

}  // namespace

std::string bareImport(StatementFormat format, const fs::path& statement, const fs::path& directory,
                       const std::string& todayShownDate) {
    const std::string text = readFile(statement);
    const std::vector<Transaction> transactions = format == StatementFormat::Qif   ? parseQif(text)
                                                  : format == StatementFormat::Ofx ? parseOfx(text)
                                                                                   : parseCsv(text);
    std::vector<PayeeRule> rules;
    if (format == StatementFormat::Csv) {
        // The rules file has the statement's name with another extension: may.csv goes with
        // may.rules.
        rules = readPayeeRules(readFile(fs::path(statement).replace_extension(".rules")));
        for (PayeeRule& rule : rules) rule.pattern = upper(rule.pattern);
    }

    std::string general = readFile(directory / "GENERAL.INF");
    std::string counter = readFile(directory / "TRECORD.CNT");
    const std::string categories = readFile(directory / "TRCAT.DAT");
    // The count is two bytes, low byte first: 0x2C 0x01 is 300. The casts keep a byte above 127
    // from turning negative.
    const int count = static_cast<int>(static_cast<unsigned char>(counter[0])) |
                      static_cast<int>(static_cast<unsigned char>(counter[1])) << 8;
    std::string registerBytes = readFile(directory / "TRANSACT.DAT");
    // Makes the buffer hold exactly `count` records, so the indexing below stays inside it.
    registerBytes.resize(static_cast<std::size_t>(count) * kRecord, ' ');
    const auto codes = categoryCodes(categories);
    std::string account = general.substr(0, kAccountRecordLength);
    std::int64_t balance = accountBalance(account, 1);

    // Outstanding records of the account by amount.
    std::unordered_map<std::int64_t, int> outstanding;
    for (int n = 1; n <= count; ++n) {
        const char* record = registerBytes.data() + static_cast<std::size_t>(n - 1) * kRecord;
        if (record[1] != 'C' || record[2] != 'H' || record[0] == 'R' || record[127] == 'T')
            continue;
        // The key has no sign because the field stores none. If two records share an amount,
        // emplace keeps the lower number.
        outstanding.emplace(amountOf(std::string_view(record + 44, 7)), n);
    }

    // The journal's body is built as the records are made; its head follows.
    std::string newRecords, log, cleared, body;
    std::vector<int> clearedNumbers;
    // How often each key has occurred in this statement, so that equal transactions still get
    // different fingerprints.
    std::unordered_map<std::string, int> seen;
    seen.reserve(transactions.size());
    std::string key;
    int added = 0;
    // The pattern each new record is copied from. It is already marked 'R', and its six split
    // places of 11 bytes each hold a zero amount and the code "0000", from byte 60 through 125.
    const std::string blank = [] {
        std::string record(kRecord, ' ');
        record[0] = 'R';
        putMoney(&record[44], 7, 0);
        putMoney(&record[51], 9, 0);
        for (int split = 0; split < 6; ++split) {
            putMoney(&record[60 + 11 * split], 7, 0);
            std::memcpy(&record[67 + 11 * split], "0000", 4);
        }
        return record;
    }();
    for (const Transaction& t : transactions) {
        // The record's date form, MMDDYY: 12 May 2026 is "051226".
        char date[7] = {static_cast<char>('0' + t.month / 10),
                        static_cast<char>('0' + t.month % 10),
                        static_cast<char>('0' + t.day / 10),
                        static_cast<char>('0' + t.day % 10),
                        static_cast<char>('0' + t.year / 10 % 10),
                        static_cast<char>('0' + t.year % 10),
                        0};
        // The ID of the transaction is the key when there is one; otherwise date, cents, number
        // and payee stand in for it. A first occurrence could read "tx|051226|-1250|101|SHELL|0".
        key.clear();
        if (!t.id.empty()) {
            key.append("id|").append(t.id);
        } else {
            key.append("tx|").append(date, 6).append("|");
            putNumber(key, t.cents, 0);
            key.append("|").append(t.number).append("|").append(t.payee);
        }
        int occurrence = seen[key]++;
        key += '|';
        putNumber(key, occurrence, 0);
        char fingerprint[17];
        std::uint64_t hash = fnv1a(key);
        // Sixteen hex digits, filled from the last one back. The array gets no terminating zero,
        // so it must be used with its length.
        for (int i = 15; i >= 0; --i, hash >>= 4) fingerprint[i] = "0123456789abcdef"[hash & 15];
        const std::int64_t amount = t.cents < 0 ? -t.cents : t.cents;

        auto found = outstanding.find(amount);
        int match = 0;
        if (found != outstanding.end()) {
            const char* record =
                registerBytes.data() + static_cast<std::size_t>(found->second - 1) * kRecord;
            // The reference starts at byte 3 and is "d" for a deposit. The direction must agree as
            // well as the amount, so a payment of 50.00 does not clear a deposit of 50.00.
            const bool deposit = record[3] == 'd';
            if (deposit == (t.cents > 0)) {
                match = found->second;
                // A record can be cleared once; a second transaction of the same amount then makes
                // a new record.
                outstanding.erase(found);
            }
        }
        int number = match;
        if (match == 0) {
            std::string_view reference = t.cents >= 0 ? "d" : t.number.empty() ? "w" : t.number;
            // Only new records move the balance; a matched one leaves it alone. Each new record
            // stores the balance reached so far, so the statement's order matters.
            balance += t.cents;
            std::string record = blank;
            std::memcpy(&record[1], "CH", 2);
            putText(&record[3], 5, reference);
            std::memcpy(&record[8], date, 6);
            putText(&record[14], 30, t.payee);
            putMoney(&record[44], 7, amount);
            putMoney(&record[51], 9, balance);
            // The whole amount also goes into the first split place, whose code follows at byte
            // 67.
            putMoney(&record[60], 7, amount);
            std::string code = "0000";
            if (format == StatementFormat::Csv) {
                std::string payee = upper(t.payee);
                // The first rule whose pattern occurs in the payee wins, so the order in the rules
                // file decides.
                for (const PayeeRule& rule : rules)
                    if (payee.find(rule.pattern) != std::string::npos) {
                        code = rule.code;
                        break;
                    }
            } else if (!t.category.empty()) {
                auto known = codes.find(compactName(t.category));
                if (known != codes.end()) code = known->second;
            }
            std::memcpy(&record[67], code.data(), 4);
            // Numbers go on from the old count: with 300 records the first new one is 301.
            number = count + ++added;
            putNumber(body, number, 5);
            body += record;
            newRecords += record;
        } else {
            clearedNumbers.push_back(match);
        }
        // A new record 301 over 12.50 logs "CH", the fingerprint, A, 301 and 1250; a match logs M
        // and the number of the cleared record.
        log.append("\"CH\",").append(fingerprint, 16).append(match ? ",M," : ",A,");
        putNumber(log, number, 0);
        log += ',';
        putNumber(log, amount, 0);
        log += "\r\n";
    }
    // The cleared records follow all the new ones in the body, as whole copies with the mark set.
    // `registerBytes` itself stays unchanged.
    for (int n : clearedNumbers) {
        std::string record =
            registerBytes.substr(static_cast<std::size_t>(n - 1) * kRecord, kRecord);
        record[0] = 'R';
        putNumber(body, n, 5);
        body += record;
    }
    setAccountBalance(account, 1, balance, todayShownDate);

    // The journal: count, records, one balance.
    std::string head;
    // The new total, or five blanks when no record is added, and then the number of records in the
    // body. With 300 records, 2 added and 1 cleared, the head is "0030200003".
    if (added)
        putNumber(head, count + added, 5);
    else
        head = "     ";
    putNumber(head, added + static_cast<int>(clearedNumbers.size()), 5);
    body.insert(0, head);
    body += "01";
    body += "01";
    std::string cents = std::to_string(balance);
    // The balance is right-aligned in 20 characters, enough for any 64-bit value with its sign, so
    // the subtraction cannot wrap.
    body.append(20 - cents.size(), ' ').append(cents).append(todayShownDate);
    std::string journal = "HFJ1";
    // The length in ten digits and the checksum in eight hex digits both cover the body only, not
    // this prefix.
    putNumber(journal, static_cast<std::int64_t>(body.size()), 10);
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08X", static_cast<unsigned>(crc32(body)));
    journal.append(crc, 8).append(body);

    const fs::path journalFile = directory / "TRANSACT.JNL", staged = directory / "TRANSACT.JN~";
    // The rename gives the journal its final name only when it is complete and synced; writing
    // under that name directly could leave half a journal there.
    bool ok = syncedWrite(directory / "IMPORTED.DAT", O_CREAT | O_APPEND, log, -1) &&
              syncDirectory(directory) && syncedWrite(staged, O_CREAT | O_TRUNC, journal, -1) &&
              ::rename(staged.c_str(), journalFile.c_str()) == 0 && syncDirectory(directory);
    // The new records go behind the counted ones, so a reader that goes by the old count does not
    // see them until TRECORD.CNT is rewritten.
    ok = ok && (newRecords.empty() ||
                syncedWrite(directory / "TRANSACT.DAT", 0, newRecords,
                            static_cast<off_t>(count) * static_cast<off_t>(kRecord)));
    counter[0] = static_cast<char>((count + added) & 0xFF);
    counter[1] = static_cast<char>((count + added) >> 8);
    ok = ok && syncedWrite(directory / "TRECORD.CNT", 0, counter, 0);
    // Written over the start of the file without truncating it, so what follows the account record
    // stays.
    ok = ok && syncedWrite(directory / "GENERAL.INF", 0, account, 0);
    if (ok && !clearedNumbers.empty()) {
        int fd = ::open((directory / "TRANSACT.DAT").c_str(), O_WRONLY | O_CLOEXEC);
        // Changes just the first byte of each cleared record, with one fsync for all of them.
        for (int n : clearedNumbers)
            ok = ok &&
                 ::pwrite(fd, "R", 1, static_cast<off_t>(n - 1) * static_cast<off_t>(kRecord)) == 1;
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
    }
    // The journal goes only after every other file is synced; after an earlier failure it is not
    // removed.
    ok = ok && ::unlink(journalFile.c_str()) == 0 && syncDirectory(directory);
    return ok ? "" : "the bare import could not write " + directory.string();
}

}  // namespace homefin::bench
