// A run of imports over a varied register, compared line by line with the outcome recorded in
// import_outcome_expected.txt: after each import its report, every record it added or changed,
// the log lines it appended, the count and every account record it changed. The register
// mixes the accounts' outstanding, cleared and balance-forward records with equal amounts,
// cheque numbers, undated and damaged dates; the statements (QIF, SGML and XML OFX, CSV with a
// signed and with a debit/credit column) hold matches by cheque number and by the nearest day,
// amounts in the wrong direction, transactions twice, splits, categories by name and by code,
// payees in UTF-8, in the Windows code page and with control characters, amounts and cheque
// numbers a record cannot hold, a balance that would pass its field, and transactions an
// earlier import took. Earlier imports' log lines that no longer hold are laid on the disk too.
// A run differing from the record writes what it saw to import_outcome_actual.txt in the build
// directory.
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "importer/import_log.h"
#include "importer/import_run.h"
#include "tests/support/record_text.h"
#include "tests/support/recorded_outcome.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/statement_texts.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::statementAmount;
using testing::twoDigits;

// The same sequence of choices on every machine.
struct Choices : testing::FixedChoices {
    // Every statement and register below is drawn from this one sequence, so another seed, or one
    // draw more, fewer or in another place, shifts all the choices after it and the run no longer
    // agrees with the recorded outcome.
    Choices() : FixedChoices(20261224u) {}
};

// A line the import added to its log, by its fields, or in quotes when it is no log line as the
// import writes one.
std::string logLineText(const std::string& line) {
    // getline took the LF away but left the CR in `line`, so adding the LF gives the bytes back as
    // they stood in the log.
    const std::vector<ImportLogEntry> entries = readImportLog(line + "\n");
    // Parsing alone is too lenient: a line ended by LF alone, or with record 007, still reads as
    // an entry. Writing the entry again and comparing the bytes shows such a line in quotes. The
    // size is tested first because a damaged line gives no entry to look at.
    if (entries.size() != 1 || importLogLine(entries[0]) != line + "\n")
        return "\"" + testing::shownBytes(line) + "\"";
    const ImportLogEntry& entry = entries[0];
    return "account " + testing::quotedField(entry.accountId) + ", fingerprint " +
           entry.fingerprint + (entry.kind == 'M' ? ", matched" : ", added") + " record " +
           std::to_string(entry.record) + ", amount " + testing::moneyText(entry.cents);
}

struct Register {
    std::vector<std::string> records;
};

// 160 records entered by hand on four accounts and on none.
std::vector<std::string> handRecords(Choices& choose) {
    // Repeats are weights: four records in ten fall to CH and two in ten to VI. The blank account
    // and ZZ have no account record in the test's GENERAL.INF.
    static const char* const kAccounts[] = {"CH", "CH", "CH", "CH", "VI",
                                            "VI", "SV", "MC", "  ", "ZZ"};
    static const char* const kChequeReferences[] = {"101", "102", "1001", "2345", "77", "12345"};
    // A short list with 4500 and 1250 in it twice, so that many records share an amount and a
    // statement line has several candidates.
    static const std::int64_t kAmounts[] = {4500, 1250,  250000, 999,  10000,
                                            8999, 20000, 4500,   1250, 77};
    // Read as month, day, year: no date at all, month 13, letters for the day, and day 32.
    static const char* const kBadDates[] = {"      ", "133126", "12AB26", "123226"};
    std::vector<std::string> records;
    for (int k = 0; k < 160; ++k) {
        const std::string account = choose.among(kAccounts);
        // Card records get a blank reference or "p" and no digits, so a cheque number can be
        // copied only from a record of the other accounts.
        const bool card = account == "VI" || account == "MC";
        std::string reference;
        switch (choose.below(4)) {
            case 0:
                reference = card ? "" : choose.among(kChequeReferences);
                break;
            case 1:
                reference = card ? "p" : "d";
                break;
            case 2:
                reference = card ? "" : "w";
                break;
            default:
                // 100 to 129, which takes in 101 and 102 of the list above, so two records can
                // carry the same cheque number.
                reference = card ? "" : std::to_string(100 + choose.below(30));
                break;
        }
        // The date is chosen in three steps, each later one replacing the earlier: a day from 1 to
        // 28 December, then one time in 12 a day in November, then one time in 20 a damaged date.
        std::string date = "12" + twoDigits(1 + choose.below(28)) + "26";
        if (choose.below(12) == 0) date = "11" + twoDigits(1 + choose.below(30)) + "26";
        if (choose.below(20) == 0) date = choose.among(kBadDates);
        // One time in three an amount of the list, otherwise 1.00 to 10.75 in steps of 0.25. That
        // is 40 values for some hundred records, so equal amounts are certain to come up.
        const std::int64_t amount =
            choose.below(3) == 0 ? choose.among(kAmounts) : 100 + choose.below(40) * 25;
        std::string record =
            testing::storedRecord(account, reference, date, "HAND " + std::to_string(k), amount, 0);
        // One draw decides the state, so a record is not both: 0 to 2 cleared, 3 balance forward,
        // and 4 to 9, six in ten, left outstanding.
        const int state = choose.below(10);
        if (state < 3) setClearanceFlag(record, kCleared);
        if (state == 3) setRecordMark(record, kBalanceForwardMark);
        records.push_back(record);
    }
    return records;
}

// One bank transaction before it is written in any format; cents above zero are money in, for a
// card as well. Each writer uses only part of it: the category and the splits go into QIF alone,
// the id into OFX and the signed CSV, and the memo into QIF and OFX.
struct StatementLine {
    int month = 12, day = 1, year = 2026;
    std::int64_t cents = 0;
    std::string payee, number, memo, category, id;
    std::vector<std::pair<std::int64_t, std::string>> splits;
};

// Transactions for an account: about half copy one of its hand-entered records (the amount,
// the cheque number or none, a day near it, now and then the other direction), the rest new.
std::vector<StatementLine> statementLines(Choices& choose, const std::vector<std::string>& records,
                                          const std::string& account, bool card, int count) {
    static const char* const kPayees[] = {"City Water",
                                          "Payroll ACME",
                                          "Caf\xC3\xA9 Corner",
                                          "Caf\xE9 Corner",
                                          "M\xC3\xBCller & Sons",
                                          "Tab\there",
                                          "A payee whose name is longer than thirty characters",
                                          "  Padded  ",
                                          "",
                                          "\xE2\x82\xAC shop",
                                          "Grocer"};
    static const char* const kCategories[] = {"Groceries",     "groceries", "TAKE OUT",
                                              "Take-Out",      "0305",      "1301",
                                              "Nothing Known", "",          "Fuel"};
    std::vector<StatementLine> lines;
    // The positions of the account's records in the register as entered by hand. The test hands in
    // that same list for each statement, so a later statement can copy a record that an earlier
    // import has already cleared.
    std::vector<std::size_t> own;
    for (std::size_t n = 0; n < records.size(); ++n)
        if (transactionField(records[n], kAccountIdField) == account) own.push_back(n);
    for (int i = 0; i < count; ++i) {
        StatementLine line;
        line.payee = choose.among(kPayees);
        line.category = choose.among(kCategories);
        // An account without records makes new transactions only; the emptiness test comes first
        // so that no choice is asked for among zero records.
        if (!own.empty() && choose.below(2) == 0) {
            const std::string& record =
                records[own[static_cast<std::size_t>(choose.below(static_cast<int>(own.size())))]];
            const std::string date = transactionField(record, kDateField);
            const std::string reference = transactionField(record, kReferenceField);
            line.cents = transactionMoney(record, kAmountField);
            // The register amount is read without a direction, which lies in the reference: "d" is
            // money into a bank account and "p" a payment to a card. Anything else is money out,
            // so cheque 101 over 4500 becomes -4500. One copy in eight is then turned round and
            // should not fit its record.
            const bool into = card ? reference[0] == 'p' : reference[0] == 'd';
            if (!into) line.cents = -line.cents;
            if (choose.below(8) == 0) line.cents = -line.cents;
            // The reference field is padded with blanks. When it is full there is no blank, find
            // gives npos and substr takes the whole field.
            const std::size_t blank = reference.find(' ');
            const std::string number = reference.substr(0, blank);
            // One cheque in five loses its number here, so that it can be matched only by amount
            // and day.
            if (!number.empty() && std::isdigit(static_cast<unsigned char>(number[0])) &&
                choose.below(5) != 0)
                line.number = number;
            // atoi gives 0 for blanks and letters, so the damaged dates fail the range test below
            // and become 10 December. So do 29 and 30 November, as only days 1 to 28 pass.
            int day = std::atoi(date.substr(2, 2).c_str());
            line.month = std::atoi(date.substr(0, 2).c_str());
            if (line.month < 1 || line.month > 12 || day < 1 || day > 28) line.month = 12, day = 10;
            // Moves the day by -9 to +9 and holds it within 1 to 28, which is a real day in either
            // month. A record of the 5th moved by -9 would be -4 and becomes the 1st.
            line.day = std::max(1, std::min(28, day + choose.below(19) - 9));
        } else {
            line.day = 1 + choose.below(28);
            // Money in one time in three; the size runs from 1.00 to 148.63 (100 + 399 * 37
            // cents).
            line.cents = (choose.below(3) == 0 ? 1 : -1) * (100 + choose.below(400) * 37);
            if (!card && choose.below(4) == 0) line.number = std::to_string(200 + choose.below(50));
        }
        // Three lines in 25 are changed after all else is chosen, copies included, so a line made
        // to fit a record may no longer do so. Case 1 is also the one way a card's line gets a
        // cheque number.
        switch (choose.below(25)) {
            case 0:
                line.cents = -10000000;
                break;  // more than a record holds
            case 1:
                line.number = "1234567";
                break;  // a cheque number too long
            case 2:
                line.cents = 0;
                break;
            default:
                break;
        }
        line.memo = choose.below(3) == 0 ? "memo " + std::to_string(i) : "";
        // The ids start at T1000 again in each call, so two statements made for one account share
        // them. The test puts a prefix before them where a statement must not look like an earlier
        // one.
        line.id = "T" + std::to_string(1000 + i);
        lines.push_back(line);
        // The copy has the same id and all other fields, and it comes on top of `count`: the
        // result holds at least `count` lines and can hold more.
        if (choose.below(15) == 0) lines.push_back(line);  // the bank lists it twice
    }
    return lines;
}

std::string qifText(const std::vector<StatementLine>& lines, bool card) {
    std::string text = card ? "!Type:CCard\r\n" : "!Type:Bank\r\n";
    int form = 0;
    for (const StatementLine& line : lines) {
        // The date forms a QIF file is written with.
        switch (form++ % 4) {
            case 0:
                text += "D" + std::to_string(line.month) + "/" + std::to_string(line.day) + "/" +
                        twoDigits(line.year % 100);
                break;
            case 1:
                text += "D" + twoDigits(line.month) + "/" + twoDigits(line.day) + "'" +
                        twoDigits(line.year % 100);
                break;
            case 2:
                text += "D" + std::to_string(line.year) + "-" + twoDigits(line.month) + "-" +
                        twoDigits(line.day);
                break;
            default:
                text += "D" + twoDigits(line.month) + "/" + twoDigits(line.day) + "/" +
                        std::to_string(line.year);
                break;
        }
        text += "\r\nT" + statementAmount(line.cents) + "\r\n";
        if (!line.number.empty()) text += "N" + line.number + "\r\n";
        // The payee line is written even when the payee is empty, unlike the number, memo and
        // category, which are left out.
        text += "P" + line.payee + "\r\n";
        if (!line.memo.empty()) text += "M" + line.memo + "\r\n";
        if (!line.category.empty()) text += "L" + line.category + "\r\n";
        // Each split is an S line followed by its $ line; the order matters, since the amount
        // belongs to the S line before it.
        for (const auto& [cents, category] : line.splits)
            text += "S" + category + "\r\n$" + statementAmount(cents) + "\r\n";
        text += "^\r\n";
    }
    return text;
}

// Splits for some of the lines: two to seven parts that add up, one larger than a record holds.
void addSplits(Choices& choose, std::vector<StatementLine>& lines) {
    static const char* const kCategories[] = {"Salary", "Taxes", "Groceries", "0101", "Fuel", ""};
    for (StatementLine& line : lines) {
        // The draw comes first, so lines of amount zero use up a choice too. A transaction listed
        // twice is drawn for twice, and its two copies can end up with different splits.
        if (choose.below(5) != 0 || line.cents == 0) continue;
        const int parts = 2 + choose.below(6);
        std::int64_t left = line.cents;
        for (int p = 0; p < parts; ++p) {
            // Each part takes a third of what is left and the last takes the rest, so the sum
            // holds whatever the rounding: -900 in three parts gives -300, -200 and -400. Adding
            // -left turns a part against the line: with -900 left it is +600, and -1500 remains.
            std::int64_t part =
                p + 1 == parts ? left : left / 3 + (choose.below(4) == 0 ? -left : 0);
            // Only the part before the last may be replaced, so that the last can make up for it.
            // A line of -900 in two parts becomes 20000000 and -20000900. The draw is made for
            // every part, whether or not it can take effect.
            if (choose.below(30) == 0 && p + 2 == parts)
                part = line.cents > 0 ? -20000000 : 20000000;
            line.splits.emplace_back(part, choose.among(kCategories));
            left -= part;
        }
    }
}

std::string ofxDate(const StatementLine& line, int form) {
    std::string date = std::to_string(line.year) + twoDigits(line.month) + twoDigits(line.day);
    // Form 0 is the bare day. The zoned times lie close to midnight on purpose: for 5 December,
    // 23:59:59 at -5 is already the 6th in GMT, and 00:00:01 at +10 is still the 4th. Which day
    // the import books shows in the recorded outcome.
    switch (form % 5) {
        case 1:
            return date + "120000";
        case 2:
            return date + "235959[-5:EST]";
        case 3:
            return date + "000001.000[+10:AEST]";
        case 4:
            return date + "183000[0:GMT]";
        default:
            return date;
    }
}

// SGML (version 1) for a bank account, XML (version 2) for a card.
std::string ofxText(const std::vector<StatementLine>& lines, bool card,
                    const std::string& accountNumber, bool payeeIds = true) {
    std::string text;
    const bool xml = card;
    // An element holding a value is closed only in XML; in version 1 it ends where the next tag
    // begins. It appends to `text`, so the header has to be assigned before the first call.
    auto leaf = [&](const std::string& name, const std::string& value) {
        text += "<" + name + ">" + value + (xml ? "</" + name + ">" : "");
    };
    if (xml) {
        text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
            "NEWFILEUID=\"NONE\"?>\n<OFX>\n<CREDITCARDMSGSRSV1><CCSTMTTRNRS><TRNUID>1</TRNUID>\n"
            "<CCSTMTRS><CURDEF>USD</CURDEF><CCACCTFROM>";
        leaf("ACCTID", accountNumber);
        text += "</CCACCTFROM>\n<BANKTRANLIST>";
    } else {
        text =
            "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
            "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>"
            "\r\n"
            "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>121000358";
        leaf("ACCTID", accountNumber);
        text += "<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n<BANKTRANLIST>";
    }
    int form = 0;
    for (const StatementLine& line : lines) {
        text += "<STMTTRN>";
        leaf("TRNTYPE", line.cents > 0 ? "CREDIT" : "DEBIT");
        leaf("DTPOSTED", ofxDate(line, form));
        leaf("TRNAMT", statementAmount(line.cents));
        if (form % 7 != 6) leaf("FITID", line.id);
        if (!line.number.empty()) leaf("CHECKNUM", line.number);
        std::string payee = line.payee;
        // The search goes on one character past the & just written; starting at the same place it
        // would find the & of "&amp;" again and not end.
        for (std::size_t at = payee.find('&'); at != std::string::npos;
             at = payee.find('&', at + 1))
            payee.replace(at, 1, "&amp;");
        if (payee.find('\t') != std::string::npos) payee = "Tab here";
        // The XML header declares UTF-8, in which the lone byte E9 is not valid, so that payee is
        // replaced to keep the file well formed.
        if (xml && payee.find('\xE9') != std::string::npos &&
            payee.find("\xC3") == std::string::npos)
            payee = "Plain";
        // The SGML header declares code page 1252, where the two bytes of a UTF-8 letter would be
        // two characters. The euro payee has no C3 byte and goes in as it stands.
        if (!xml && payee.find('\xC3') != std::string::npos) payee = "Plain";
        if (payeeIds && form % 9 == 4)
            leaf("PAYEEID", "P" + std::to_string(form));
        else if (!payee.empty())
            leaf("NAME", payee);
        if (!line.memo.empty()) leaf("MEMO", line.memo);
        text += "</STMTTRN>\r\n";
        ++form;
    }
    text += "</BANKTRANLIST>";
    // The closing balance is a fixed figure and not the sum of the lines above.
    text += "<LEDGERBAL>";
    leaf("BALAMT", card ? "-139.99" : "2442.50");
    leaf("DTASOF", "20261224");
    text += "</LEDGERBAL>";
    text += xml ? "</CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>\n</OFX>\n"
                : "</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n";
    return text;
}

// Signed amounts for a card (money in positive), debit and credit columns for the checking.
std::string csvText(const std::vector<StatementLine>& lines, bool signedColumn) {
    std::string text = signedColumn ? "Posted;Payee;Amount;Ref\r\n"
                                    : "Date,Description,Withdrawal,Deposit,Check\r\n";
    for (const StatementLine& line : lines) {
        std::string payee = line.payee;
        // Of the payees used here only "  Padded  " is quoted, for its leading blanks. Quotes
        // inside a payee are not doubled, so a payee added to the list must not contain one.
        if (payee.find_first_of(",;\"") != std::string::npos || payee.find(' ') == 0)
            payee = "\"" + payee + "\"";
        if (signedColumn) {
            text += twoDigits(line.day) + "." + twoDigits(line.month) + "." +
                    std::to_string(line.year) + ";" + payee + ";" + statementAmount(line.cents) +
                    ";" + line.id + "\r\n";
        } else {
            // One of the two amount columns stays empty: a withdrawal of A with cheque 101 ends in
            // A,,101 and a deposit in ,A,101. The withdrawal is written without its sign, and an
            // amount of zero goes into the deposit column.
            text += twoDigits(line.month) + "/" + twoDigits(line.day) + "/" +
                    std::to_string(line.year) + "," + payee + "," +
                    (line.cents < 0 ? statementAmount(-line.cents) + ","
                                    : "," + statementAmount(line.cents)) +
                    "," + line.number + "\r\n";
        }
    }
    return text;
}

// One set of drives serves all the imports of a test, each finding what the one before left.
// snapshot keeps the files as they were, import runs and writes the differences into `seen`, and
// the test compares that text at the end.
struct Outcome : ::testing::Test {
    testing::TempDrives drives;
    // Built from `drives`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    fs::path statements = drives.root() / "statements";
    std::ostringstream seen;
    std::string registerBefore, logBefore, accountsBefore, counterBefore;

    Outcome() { fs::create_directories(statements); }

    void snapshot() {
        registerBefore = drives.read('B', "TRANSACT.DAT");
        // A log that does not exist yet counts as empty, so that all its lines are then shown as
        // added.
        logBefore = drives.exists('B', kImportLogFile) ? drives.read('B', kImportLogFile) : "";
        accountsBefore = drives.read('B', "GENERAL.INF");
        counterBefore = drives.read('B', "TRECORD.CNT");
    }

    // Imports a statement and writes down what changed.
    void import(const std::string& title, const std::string& name, const std::string& text,
                const std::string& account = "", const std::string& rules = "",
                bool dryRun = false) {
        // Has to come before runImport: the differences below are taken against these copies.
        snapshot();
        fs::path file = statements / name;
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the import reads it. Binary mode keeps the line ends and the payees'
        // bytes as given.
        std::ofstream(file, std::ios::binary) << text;
        ImportOptions options;
        options.file = file;
        options.account = account;
        options.dryRun = dryRun;
        if (!rules.empty()) {
            options.rules = (statements / (name + ".rules")).string();
            std::ofstream(options.rules, std::ios::binary) << rules;
        }
        std::string report;
        // The day is handed in as a fixed text, so the outcome does not depend on when the test
        // runs.
        const int status = runImport(options, drives.drives(), 'B', "12/24/26", report);
        seen << "== " << title << ": status " << status << "\n";
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);)
            seen << "report " << testing::shownBytes(line) << "\n";
        const std::string after = drives.read('B', "TRANSACT.DAT");
        // Runs to the end of the longer register, so a record added and a record gone both differ
        // from an empty string. Records are numbered from 1: the one at byte 256 is record 3.
        for (std::size_t at = 0; at < std::max(after.size(), registerBefore.size()); at += 128) {
            const std::string was =
                at < registerBefore.size() ? registerBefore.substr(at, 128) : "";
            const std::string now = at < after.size() ? after.substr(at, 128) : "";
            if (was == now) continue;
            seen << "record " << at / 128 + 1 << ": "
                 << (now.empty() ? "gone" : testing::transactionText(now)) << "\n";
        }
        const std::string log =
            drives.exists('B', kImportLogFile) ? drives.read('B', kImportLogFile) : "";
        // Appending leaves the old log as the start of the new one; anything else means that
        // earlier lines were changed or replaced.
        if (log.compare(0, logBefore.size(), logBefore) != 0) seen << "log rewritten\n";
        // The new part begins where the old log ended. If that log ended in a line cut short, the
        // CR LF that importLogWithEntries puts after it comes first and shows as a line holding
        // only a CR. After a rewrite this place can fall inside a line, and min keeps substr
        // within a log that became shorter.
        std::istringstream added(log.substr(std::min(log.size(), logBefore.size())));
        for (std::string line; std::getline(added, line);)
            seen << "log " << logLineText(line) << "\n";
        const std::string counter = drives.read('B', "TRECORD.CNT");
        if (counter != counterBefore) seen << "count " << testing::countersText(counter) << "\n";
        const std::string accounts = drives.read('B', "GENERAL.INF");
        for (std::size_t at = 0; at < accounts.size(); at += kAccountRecordLength)
            if (accounts.substr(at, kAccountRecordLength) !=
                accountsBefore.substr(at, kAccountRecordLength))
                seen << "account " << at / kAccountRecordLength + 1 << ": "
                     << testing::accountText(accounts.substr(at, kAccountRecordLength),
                                             static_cast<int>(at / kAccountRecordLength) + 1)
                     << "\n";
        // Noted under the import that left it, so a journal that stays behind shows as a
        // difference from the record.
        if (drives.exists('B', "TRANSACT.JNL")) seen << "journal left\n";
    }
};

// Written into `seen` ahead of the imports and so part of the compared text: a change of its
// wording needs the same change in the recorded file.
constexpr const char* kLegend =
    "legend: \"== <import>: status S\" for each import in turn; \"report <a line of its "
    "report>\"; \"record N: <each field>\" for each register record it added or changed; "
    "\"log <a line it appended to the import log>\"; \"count <TRECORD.CNT>\" and \"account "
    "<slot>: <each field>\" when they changed; a field that is not as a writer writes it stands "
    "in quotes. Small cases with their reasons: ImportMatches.* below, "
    "ImportFixture.TheSameStatementTwiceAddsAndChangesNothing, "
    "ImportFixture.TwoEqualTransactionsInOneStatementAreBothKept, "
    "SeveralFixture.TransactionsGoInOldestFirstWithZerosSkippedAndRoundingsCounted.\n";

// The order of the imports is part of the test, as they share the disk and the choices: moving,
// adding or dropping one changes the outcome of those after it.
TEST_F(Outcome, AVariedRunOfImportsGivesTheRecordedOutcome) {
    seen << kLegend;
    Choices choose;
    std::string checking = testing::accountRecord({"CH", "FIRST CHECKING", 100000}, 1);
    // The account numbers here are written with blanks and dashes in other places than in the
    // statements (12-3456-78, 4111222233334444). The OFX imports name no account, so they depend
    // on the number being found in spite of that.
    putField(checking, {2, 20}, "12 3456 78");
    std::string card = testing::accountRecord({"VI", "VISA", 5000}, 6);
    putField(card, {2, 20}, "4111-2222-3333-4444");
    const std::string savings = testing::accountRecord({"SV", "SAVINGS", 999900000}, 2);
    const std::string master = testing::accountRecord({"MC", "MASTER", -20000}, 7);
    std::string general;
    // The slots have to agree with the numbers given to accountRecord above; the other slots are
    // empty.
    for (int slot = 1; slot <= 15; ++slot)
        general += slot == 1   ? checking
                   : slot == 2 ? savings
                   : slot == 6 ? card
                   : slot == 7 ? master
                               : emptyAccountRecord();
    const std::vector<std::string> records = handRecords(choose);
    drives.write('B', "GENERAL.INF", general);
    drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    drives.write('B', "TRECORD.CNT", testing::counterFile(static_cast<int>(records.size())));
    drives.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));
    // Lines of earlier imports: one that holds (record 3 is the checking account's? only if the
    // register says so), ones past the end, of another amount, damaged, cut short.
    const std::string third = records[2];
    // By entryHolds, the first line holds, as it is made from record 3 itself. The second does not
    // while the register has 160 records, nor the third, since no hand record is of 1 cent.
    // parseLogLine drops the last two, one for its short fingerprint and one for its missing fifth
    // part. The text ends without a line end, so the import must finish that line before it adds
    // its own.
    drives.write('B', kImportLogFile,
                 importLogLine({transactionField(third, kAccountIdField), "00000000000000aa", 'A',
                                3, transactionMoney(third, kAmountField)}) +
                     importLogLine({"CH", "00000000000000bb", 'A', 400, 4500}) +
                     importLogLine({"CH", "00000000000000cc", 'M', 5, 1}) +
                     "\"CH\",zz,A,1,1\r\n\"CH\",00000000000000dd,A,7");

    std::vector<StatementLine> bank = statementLines(choose, records, "CH", false, 70);
    addSplits(choose, bank);
    // Kept in a variable because the second import needs the very same bytes; another call of
    // statementLines would draw other transactions.
    const std::string first = qifText(bank, false);
    import("QIF into the checking account", "first.qif", first, "CH");
    import("the same QIF again", "first.qif", first, "CH");
    // The later lines of the first statement, splits included, followed by new ones. The trial run
    // and the real one get the same text, and each has its own snapshot, so anything the trial
    // wrote would show under its own title.
    std::vector<StatementLine> overlap(bank.begin() + 35, bank.end());
    std::vector<StatementLine> more = statementLines(choose, records, "CH", false, 30);
    overlap.insert(overlap.end(), more.begin(), more.end());
    import("a QIF that overlaps the first, tried", "second.qif", qifText(overlap, false), "CH", "",
           true);
    import("a QIF that overlaps the first", "second.qif", qifText(overlap, false), "CH");

    std::vector<StatementLine> savingsLines = statementLines(choose, records, "SV", false, 8);
    // The savings start at 999900000 cents, so the first line of about 6000000 takes the balance
    // past 1000000000. A line that was set to -10000000 becomes -4000000 here.
    for (StatementLine& line : savingsLines) line.cents = 6000000 + line.cents;  // past the field
    import("QIF into savings", "savings.qif", qifText(savingsLines, false), "SV");

    import("SGML OFX found by its account number", "bank.ofx",
           ofxText(statementLines(choose, records, "CH", false, 40), false, "12-3456-78"));
    const std::string cardText =
        ofxText(statementLines(choose, records, "VI", true, 40), true, "4111222233334444");
    import("XML OFX of the card", "card.ofx", cardText);
    import("the card's OFX again", "card.ofx", cardText);
    import("QIF of the card", "card.qif",
           qifText(statementLines(choose, records, "VI", true, 20), true), "VI");

    // The column numbers follow csvText with debit and credit columns, and "skip 1" passes its
    // heading line. The account comes from these rules, as the import names none.
    const std::string debitCredit =
        "skip 1\ndate 1 %m/%d/%Y\npayee 2\ndebit 3\ncredit 4\nnumber 5\n"
        "account 12-3456-78\nif GROCER => 0102\nif CAF => 0305\n";
    import("CSV of the checking account", "bank.csv",
           csvText(statementLines(choose, records, "CH", false, 40), false), "", debitCredit);
    // Fits the signed form of csvText: semicolons, the day first, and the id in the fourth column,
    // where the other form has its cheque number in the fifth.
    const std::string signedAmount =
        "skip 1\nseparator ;\ndate 1 %d.%m.%Y\npayee 2\namount 3\nid 4\ncard\n"
        "if WATER => 0305\n";
    import("CSV of the other card", "master.csv",
           csvText(statementLines(choose, records, "MC", true, 30), true), "MC", signedAmount);

    // Statements without payee IDs, with IDs of their own.
    auto ownIds = [](std::vector<StatementLine> lines, const std::string& prefix) {
        // `lines` is a copy, so the prefix stays within this statement. Without it the ids from
        // T1000 on would be those of the earlier OFX statements of the same accounts.
        for (StatementLine& line : lines) line.id = prefix + line.id;
        return lines;
    };
    const std::string plainBank = ofxText(
        ownIds(statementLines(choose, records, "CH", false, 40), "S"), false, "12-3456-78", false);
    const std::string plainCard =
        ofxText(ownIds(statementLines(choose, records, "VI", true, 30), "X"), true,
                "4111222233334444", false);
    import("plain SGML OFX", "plain.ofx", plainBank);
    import("plain XML OFX of the card", "plain-card.ofx", plainCard);

    testing::expectRecordedOutcome(seen.str(), "importer/import_outcome_expected.txt");
}

// Imports a QIF statement of the checking account (its transactions by "D" and "T" lines and
// more, each of CITY WATER) into a register of `records`; the register after it, or nothing
// when the import failed.
std::string registerAfterImport(const std::vector<std::string>& records,
                                const std::vector<std::string>& transactions,
                                std::string& report) {
    // Each call has drives of its own, so no case sees the records or the log of another.
    testing::TempDrives drives;
    std::string general = testing::accountRecord({"CH", "FIRST CHECKING", 95500}, 1);
    for (int slot = 2; slot <= 15; ++slot) general += emptyAccountRecord();
    drives.write('B', "GENERAL.INF", general);
    drives.write('B', "TRANSACT.DAT", testing::joinRecords(records));
    drives.write('B', "TRECORD.CNT", testing::counterFile(static_cast<int>(records.size())));
    drives.write('B', "TRCAT.DAT", testing::shippedFile("TRCAT.DAT"));
    const fs::path file = drives.root() / "statement.qif";
    std::ofstream qif(file, std::ios::binary);
    qif << "!Type:Bank\n";
    for (const std::string& transaction : transactions)
        qif << transaction << "\nPCITY WATER\n^\n";
    // The stream lives until the function returns, so it must be closed here for the import to
    // find the whole text.
    qif.close();
    ImportOptions options;
    options.file = file;
    options.account = "CH";
    if (runImport(options, drives.drives(), 'B', "12/24/26", report) != 0) return "";
    const std::string after = drives.read('B', "TRANSACT.DAT");
    const int counted = decodeCounters(drives.read('B', "TRECORD.CNT")).records;
    // Returned in place of the register when the counter file disagrees with its length. The
    // sentence is shorter than one record, so the size check of one test and the record loop of
    // the other both fail on it.
    if (static_cast<std::size_t>(counted) * kTransactionLength != after.size())
        return "the count is not the register's size";
    return after;
}

// One outstanding record of the checking account and a statement of one line: the line clears
// the record when the bank has seen it, and is added when it is another transaction.
TEST(ImportMatches, AStatementLineClearsTheRecordTheBankHasSeenOrIsAdded) {
    struct Case {
        const char* why;
        const char* reference;  // of the record in the register, 45.00 on its date
        const char* date;
        bool cleared;
        const char* line;  // the statement's one transaction
        bool matched;
    };
    // The limit without a cheque number lies between the 7 days from 5 to 12 December and the 8
    // days to the 13th. With a number there are 49 days between 1 November and 20 December, and it
    // still matches.
    const Case cases[] = {
        {"a cheque matched on the day", "101", "120526", false, "D12/05/26\nT-45.00\nN101", true},
        {"a cheque is found by its number whatever the day", "101", "110126", false,
         "D12/20/26\nT-45.00\nN101", true},
        {"another cheque number is another cheque", "101", "120526", false,
         "D12/05/26\nT-45.00\nN102", false},
        {"a withdrawal without a number a week later", "w", "120526", false, "D12/12/26\nT-45.00",
         true},
        {"eight days later it is another withdrawal", "w", "120526", false, "D12/13/26\nT-45.00",
         false},
        {"money paid in does not match money paid out", "w", "120526", false, "D12/05/26\nT45.00",
         false},
        {"a record cleared before is not matched again", "w", "120526", true, "D12/05/26\nT-45.00",
         false},
    };
    for (const Case& c : cases) {
        std::string record = testing::storedRecord("CH", c.reference, c.date, "WATER", 4500, 95500);
        if (c.cleared) setClearanceFlag(record, kCleared);
        std::string report;
        const std::string after = registerAfterImport({record}, {c.line}, report);
        ASSERT_FALSE(after.empty()) << c.why << "\n" << report;
        // A match leaves the one record and an addition makes two, so the length alone tells which
        // happened.
        EXPECT_EQ(after.size(), (c.matched ? 1u : 2u) * kTransactionLength) << c.why << "\n"
                                                                           << report;
        // isCleared looks at the record at the start of the text, which is the one entered by
        // hand; an added record follows it. A line that did not match must leave its flag as it
        // was.
        EXPECT_EQ(isCleared(after), c.matched || c.cleared) << c.why;
        EXPECT_NE(report.find(c.matched ? "matched and cleared: 1\n" : "added: 1\n"),
                  std::string::npos)
            << c.why << "\n"
            << report;
    }
}

// Several outstanding records of one amount and several statement lines: a cheque number names
// its cheque; the other lines and records are paired fewest days apart first over the whole
// statement (on equal distance the earlier line, then the earlier record), whatever order the
// lines come in; the lines left over are added.
TEST(ImportMatches, LinesAndRecordsArePairedByChequeNumberThenNearestDayFirst) {
    struct Case {
        const char* why;
        std::vector<const char*> records;  // reference and date of each, 45.00 paid out
        std::vector<const char*> lines;    // the statement's transactions, in booking order
        const char* after;  // each record afterwards: R when cleared, its reference and date
    };
    const Case cases[] = {
        {"a line on the record's day clears it, not a line five days before it",
         {"w 121026"},
         {"D12/05/26\nT-45.00", "D12/10/26\nT-45.00"},
         "Rw 121026, Rw 120526"},
        {"the line on the day takes the record nearest the first line, which takes the other",
         {"w 121026", "w 120226"},
         {"D12/07/26\nT-45.00", "D12/10/26\nT-45.00"},
         "Rw 121026, Rw 120226"},
        {"two lines crossing: each clears the record nearer to it",
         {"w 121026", "w 120426"},
         {"D12/05/26\nT-45.00", "D12/09/26\nT-45.00"},
         "Rw 121026, Rw 120426"},
        {"a cheque number wins over a line without one on the cheque's day",
         {"101 121026"},
         {"D12/10/26\nT-45.00", "D12/20/26\nT-45.00\nN101"},
         "R101 121026, Rw 121026"},
        {"on equal distance the earlier line clears the record",
         {"w 121026"},
         {"D12/13/26\nT-45.00", "D12/07/26\nT-45.00"},
         "Rw 121026, Rw 121326"},
        {"on equal distance the earlier record is cleared",
         {"w 120726", "w 121326"},
         {"D12/10/26\nT-45.00"},
         "Rw 120726, -w 121326"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> records;
        for (const char* text : c.records) {
            const std::string_view shown(text);
            // The blank parts the reference from the date, as in "101 121026".
            const std::size_t blank = shown.find(' ');
            records.push_back(testing::storedRecord("CH", std::string(shown.substr(0, blank)),
                                                    std::string(shown.substr(blank + 1)),
                                                    "WATER", 4500, 95500));
        }
        std::string report;
        const std::string after =
            registerAfterImport(records, {c.lines.begin(), c.lines.end()}, report);
        std::string seen;
        for (std::size_t at = 0; at + kTransactionLength <= after.size();
             at += kTransactionLength) {
            const std::string_view record = std::string_view(after).substr(at, kTransactionLength);
            std::string reference = transactionField(record, kReferenceField);
            // Cuts the padding. For a field of blanks only, find_last_not_of gives npos, npos + 1
            // is 0, and the whole string is erased.
            reference.erase(reference.find_last_not_of(' ') + 1);
            seen += std::string(seen.empty() ? "" : ", ") + (isCleared(record) ? "R" : "-") +
                    reference + " " + transactionField(record, kDateField);
        }
        EXPECT_EQ(seen, c.after) << c.why << "\n" << report;
    }
}

}  // namespace
}  // namespace homefin
