// The plain OFX reader beside libofx: the same statement from every file of a table of plain
// variations, in time zones east and west of UTC, and nothing from the forms it leaves to
// libofx.
#include "importer/plain_ofx_reader.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "importer/ofx_reader.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// The zone of the local clock for one test.
struct InZone {
    // Must be declared before saved, which is initialised from it. The text is copied as well,
    // because setenv may invalidate what getenv returned; afterwards the pointer only tells
    // whether TZ was set at all.
    const char* before = std::getenv("TZ");
    std::string saved = before ? before : "";
    explicit InZone(const char* zone) { set(zone); }
    // A TZ that was not set is removed rather than left empty, since an empty TZ means UTC and not
    // the system's zone.
    ~InZone() { before ? set(saved.c_str()) : (::unsetenv("TZ"), ::tzset()); }
    // The tzset call is needed because localtime_r, which the plain reader uses, need not look at
    // a changed TZ by itself.
    void set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
};

StatementResult throughLibofx(const std::string& text) {
    // The process ID keeps test programs running side by side from writing over each other's file.
    const fs::path file =
        fs::temp_directory_path() / ("homefin-plain-" + std::to_string(::getpid()) + ".ofx");
    // Binary mode keeps the line ends as the test wrote them. The stream is a temporary, so it is
    // flushed and closed at the end of this statement, before the library opens the file.
    std::ofstream(file, std::ios::binary) << text;
    StatementResult result = readOfxWithLibrary(file);
    fs::remove(file);
    return result;
}

// The ENCODING and CHARSET lines together are what lets the plain reader accept bytes beyond ASCII
// in an SGML file.
const char* const kSgmlHeader =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
    "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";

// An SGML bank statement around `transactions` (each the inside of a <STMTTRN>).
std::string sgml(const std::vector<std::string>& transactions,
                 const std::string& header = kSgmlHeader,
                 const std::string& account =
                     "<BANKACCTFROM><BANKID>121000358<ACCTID>12-3456-78"
                     "<ACCTTYPE>CHECKING</BANKACCTFROM>") {
    // Leaves are written without closing tags, as SGML allows, so a value ends at the next '<'.
    std::string text =
        header +
        "<OFX>\r\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
        "<DTSERVER>20261224120000<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\r\n"
        "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\r\n"
        "<STMTRS><CURDEF>USD" +
        account + "\r\n<BANKTRANLIST><DTSTART>20261201<DTEND>20261224\r\n";
    for (const std::string& t : transactions) text += "<STMTTRN>" + t + "</STMTTRN>\r\n";
    // The AVAILBAL after the ledger balance is a trap: its 2000.00 must not replace the closing
    // balance of 2442.50.
    return text +
           "</BANKTRANLIST>\r\n<LEDGERBAL><BALAMT>2442.50<DTASOF>20261224</LEDGERBAL>\r\n"
           "<AVAILBAL><BALAMT>2000.00<DTASOF>20261224</AVAILBAL>\r\n"
           "</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n";
}

// An XML card statement; `leaves` are name and value pairs of each transaction.
std::string xml(const std::vector<std::vector<std::pair<std::string, std::string>>>& transactions,
                const std::string& declaration =
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n") {
    // Every leaf is closed here, and two processing instructions stand before the root, so this
    // covers the tags that the plain reader has to pass over.
    std::string text =
        declaration +
        "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
        "NEWFILEUID=\"NONE\"?>\n<OFX>\n  <CREDITCARDMSGSRSV1>\n    <CCSTMTTRNRS>\n"
        "      <TRNUID>1</TRNUID>\n      <CCSTMTRS>\n        <CURDEF>USD</CURDEF>\n"
        "        <CCACCTFROM><ACCTID>4111222233334444</ACCTID></CCACCTFROM>\n"
        "        <BANKTRANLIST>\n";
    for (const auto& leaves : transactions) {
        text += "          <STMTTRN>";
        for (const auto& [name, value] : leaves)
            text += "<" + name + ">" + value + "</" + name + ">";
        text += "</STMTTRN>\n";
    }
    return text +
           "        </BANKTRANLIST>\n        <LEDGERBAL><BALAMT>-139.99</BALAMT>"
           "<DTASOF>20261224</DTASOF></LEDGERBAL>\n      </CCSTMTRS>\n    </CCSTMTTRNRS>\n"
           "  </CREDITCARDMSGSRSV1>\n</OFX>\n";
}

// Takes the library's statement as the measure. The label names the file and the zone, since the
// same comparison runs for every pair of them.
void expectSame(const Statement& plain, const Statement& library, const std::string& label) {
    EXPECT_EQ(plain.kind, library.kind) << label;
    EXPECT_EQ(plain.accountNumber, library.accountNumber) << label;
    EXPECT_EQ(plain.closingBalance, library.closingBalance) << label;
    // Stops this helper when the counts differ, because the loop below indexes both lists with the
    // same number. The other checks go on, to show all differences at once.
    ASSERT_EQ(plain.transactions.size(), library.transactions.size()) << label;
    for (std::size_t i = 0; i < plain.transactions.size(); ++i) {
        const StatementTransaction& a = plain.transactions[i];
        const StatementTransaction& b = library.transactions[i];
        const std::string where = label + ", transaction " + std::to_string(i + 1);
        EXPECT_EQ(a.posted, b.posted) << where;
        EXPECT_EQ(a.cents, b.cents) << where;
        EXPECT_EQ(a.payee, b.payee) << where;
        EXPECT_EQ(a.chequeNumber, b.chequeNumber) << where;
        EXPECT_EQ(a.memo, b.memo) << where;
        // The plain reader never sets category, line or splits, so these comparisons hold only
        // while the library leaves them at their defaults too.
        EXPECT_EQ(a.category, b.category) << where;
        EXPECT_EQ(a.id, b.id) << where;
        EXPECT_EQ(a.line, b.line) << where;
        EXPECT_EQ(a.splits.size(), b.splits.size()) << where;
    }
}

// Posting dates: alone, with times about midnight, noon and the day's end, with zones west and
// east (whole and half hours), milliseconds, the year's end.
const char* const kDates[] = {"20261203",
                              "20261203000000",
                              "20261203000001",
                              "20261203045959",
                              "20261203050000",
                              "20261203105900",
                              "20261203120000",
                              "20261203235959",
                              "20261203[-5:EST]",
                              "20261203000000[+10]",
                              "20261203235959[-5:EST]",
                              "20261203010000[+10:AEST]",
                              "20261203183000[0:GMT]",
                              "20261203220000[-3.5:NST]",
                              "20261203120000.123",
                              "20261231233000[-5]",
                              "20260603033000",
                              "20260603223000[-5]",
                              "20280229",
                              "20261203000001.000[+10:AEST]"};

// Covers a sign of either kind and none, and two, one and no decimals. "-0.01" must give -1
// although its whole part is 0, and "-12.5" must give -1250.
const char* const kAmounts[] = {"-45.00", "2500.00",  "-12.5",      "+12", "0",
                                "-0.01",  "99999.99", "-100000.00", "7"};

// Among these are outer blanks that are dropped while the inner double ones stay, both ends of the
// range 0x80 to 0x9F, where code page 1252 differs from Latin-1, an empty name, and one of exactly
// the 96 bytes still accepted.
const std::string kNames[] = {"City Water",
                              "Tom &amp; Jerry",
                              "A &lt;b&gt; c",
                              "  spaced  out  ",
                              "Caf\xE9 Corner",
                              "\x80 and \x9F",
                              "",
                              std::string(96, 'N')};

TEST(PlainOfxReader, ReadsEveryPlainFileAsLibofxDoes) {
    std::vector<std::string> transactions;
    for (std::size_t i = 0; i < std::size(kDates); ++i) {
        // True for 1, 8 and 15. The fields must be appended in the order of the plain reader's
        // table, or it would refuse the whole file.
        const bool everyField = i % 7 == 1;
        std::string t = "<TRNTYPE>DEBIT<DTPOSTED>" + std::string(kDates[i]);
        if (everyField) t += "<DTUSER>20261201<DTAVAIL>20261204";
        t += "<TRNAMT>" + std::string(kAmounts[i % std::size(kAmounts)]);
        // Every fourth transaction has no ID, and every fifth index puts a line end after the ID,
        // which must be trimmed.
        if (i % 4 != 3) t += "<FITID>F" + std::to_string(i) + (i % 5 == 0 ? "\r\n" : "");
        if (everyField) t += "<SRVRTID>S" + std::to_string(i);
        // Index 0 gives " 42 ", to be trimmed; 3, 9 and 15 give "00123", whose zeros must stay; 6,
        // 12 and 18 give "12A", which is no number.
        if (i % 3 == 0) t += "<CHECKNUM>" + std::string(i % 2 ? "00123" : i % 5 ? "12A" : " 42 ");
        // The longest cheque number still accepted, twelve digits. Index 7 is no multiple of 3, so
        // the element does not occur twice.
        if (i == 7) t += "<CHECKNUM>123456789012";
        if (everyField) t += "<REFNUM>R<SIC>5411";
        t += "<NAME>" + kNames[i % std::size(kNames)];
        if (i % 2 == 0) t += "<MEMO>memo " + std::to_string(i);
        transactions.push_back(t + "\r\n");
    }
    // The same dates again, with the amounts shifted by three so that they meet other partners
    // than in the SGML file.
    std::vector<std::vector<std::pair<std::string, std::string>>> card;
    for (std::size_t i = 0; i < std::size(kDates); ++i)
        card.push_back(
            {{"TRNTYPE", "DEBIT"},
             {"DTPOSTED", kDates[i]},
             {"TRNAMT", kAmounts[(i + 3) % std::size(kAmounts)]},
             {"FITID", "C" + std::to_string(i)},
             {"NAME", i % 3 ? "M\xC3\xBCller &amp; Co " + std::to_string(i) : "  Shop  "},
             {"MEMO", "card"}});
    const std::pair<std::string, std::string> files[] = {
        {"SGML of code page 1252", sgml(transactions)},
        {"SGML with line feeds alone",
         [&] {
             // Without carriage returns the header lines end in a bare line feed, which takes the
             // second form of the CHARSET and ENCODING search.
             std::string text = sgml(transactions);
             std::string out;
             for (char c : text)
                 if (c != '\r') out += c;
             return out;
         }()},
        {"SGML without a header, ASCII",
         sgml({"<TRNTYPE>CREDIT<DTPOSTED>20261215<TRNAMT>25.00<FITID>X<NAME>Pay"}, "")},
        {"SGML of a card",
         sgml({"<TRNTYPE>DEBIT<DTPOSTED>20261205<TRNAMT>-89.99<FITID>C77<NAME>Books"}, kSgmlHeader,
              "<CCACCTFROM><ACCTID>4111 2222</CCACCTFROM>")},
        {"XML declared UTF-8", xml(card)},
        {"XML without a declaration, ASCII",
         xml({{{"TRNTYPE", "DEBIT"}, {"DTPOSTED", "20261203"}, {"TRNAMT", "1.00"}, {"NAME", "x"}}},
             "")},
    };
    // In a POSIX TZ the sign counts the hours behind UTC, so EST5EDT lies west and AEST-10 ten
    // hours east. In the first, 04:59:59 UTC on 3 December is still the 2nd and 05:00:00 is the
    // 3rd, a pair found among the dates. The daylight saving rules are spelled out, so no zone
    // database is needed.
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "AEST-10", "NST3:30"}) {
        // Both readers must run while this object lives, since each turns a posting time into a
        // local day.
        InZone in(zone);
        for (const auto& [what, text] : files) {
            const std::string label = what + " in " + zone;
            // The plain reader expects text that has passed this check, so a fault in the test's
            // own file shows up here first.
            ASSERT_EQ(checkOfxStructure(text), "") << label;
            std::optional<Statement> plain = readPlainOfx(text);
            // Without this a file sent on to the library would go unnoticed, and the comparison
            // below would dereference an empty optional.
            ASSERT_TRUE(plain) << label;
            StatementResult library = throughLibofx(text);
            ASSERT_TRUE(library.statement) << label << ": " << library.error;
            expectSame(*plain, *library.statement, label);
        }
    }
}

TEST(PlainOfxReader, LeavesEveryOtherFormToLibofx) {
    // A transaction of the plain form, so that in the cases built from it a refusal comes from the
    // one change made.
    const std::string one =
        "<TRNTYPE>DEBIT<DTPOSTED>20261203<TRNAMT>-45.00<FITID>A1<NAME>City Water";
    // Changes the first occurrence only. A text that is not found makes replace throw, so a
    // misspelt case cannot pass unchanged.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = one;
        t.replace(t.find(from), from.size(), to);
        return sgml({t});
    };
    std::string twoStatements = sgml({one});
    // Placed after the first statement has closed, so that one is read in full before the second
    // STMTRS ends the read.
    twoStatements.insert(twoStatements.find("</BANKMSGSRSV1>"),
                         "<STMTTRNRS><TRNUID>2<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>9"
                         "<ACCTTYPE>SAVINGS</BANKACCTFROM><BANKTRANLIST><STMTTRN>" +
                             one + "</STMTTRN></BANKTRANLIST></STMTRS></STMTTRNRS>");
    std::string latin = kSgmlHeader;
    // The u with an umlaut is the same byte in both code pages, but the plain reader goes by the
    // declared name and takes only 1252.
    latin.replace(latin.find("1252"), 4, "ISO-8859-1");
    const std::pair<const char*, std::string> cases[] = {
        {"a decimal comma", with("-45.00", "-45,00")},
        {"three decimals", with("-45.00", "-45.000")},
        {"a payee ID", one + "<PAYEEID>P1"},
        {"a payee aggregate", with("<NAME>City Water", "<PAYEE><NAME>City<ADDR1>1 Road</PAYEE>")},
        {"a currency", one + "<CURRENCY><CURRATE>1.5<CURSYM>EUR</CURRENCY>"},
        {"a lower-case element", with("<NAME>", "<name>")},
        {"another entity", with("City Water", "City &quot;Water&quot;")},
        {"a character reference", with("City Water", "Caf&#233;")},
        {"a bare ampersand", with("City Water", "A&B")},
        {"a tab", with("City Water", "City\tWater")},
        {"a name longer than libofx keeps", with("City Water", std::string(97, 'N'))},
        {"a long cheque number", one + "<CHECKNUM>1234567890123"},
        {"a time of hours and minutes", with("20261203", "202612031830")},
        {"a time out of range", with("20261203", "20261203250000")},
        {"a zone of minutes", with("20261203", "20261203120000[+5:45]")},
        {"a name twice", one + "<NAME>again"},
        {"a field out of order", one + "<SRVRTID>S1"},
        {"no type", with("<TRNTYPE>DEBIT", "")},
        {"an account's fields out of order",
         sgml({one}, kSgmlHeader,
              "<BANKACCTFROM><ACCTID>1<BANKID>2<ACCTTYPE>CHECKING</BANKACCTFROM>")},
        {"two statements", twoStatements},
        {"no account", sgml({one}, kSgmlHeader, "")},
        {"text beyond ASCII of another code page", sgml({one + "<MEMO>M\xFCller"}, latin)},
        {"XML beyond ASCII declared windows-1252",
         xml({{{"TRNTYPE", "DEBIT"},
               {"DTPOSTED", "20261203"},
               {"TRNAMT", "1.00"},
               {"NAME", "M\xFCller"}}},
             "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n")},
        {"XML declared UTF-8 that is not", xml({{{"TRNTYPE", "DEBIT"},
                                                 {"DTPOSTED", "20261203"},
                                                 {"TRNAMT", "1.00"},
                                                 {"NAME", "M\xFCller"}}})},
        {"no transactions", sgml({})},
    };
    for (const auto& [what, text] : cases) {
        // A case is either a whole file or the inside of one transaction; the latter has no <OFX>
        // and is wrapped here.
        const std::string file = text.find("<OFX>") == std::string::npos ? sgml({text}) : text;
        // The file must be sound, so that the empty result below can only mean that its form is
        // not plain.
        ASSERT_EQ(checkOfxStructure(file), "") << what;
        EXPECT_FALSE(readPlainOfx(file)) << what;
    }
}

}  // namespace
}  // namespace homefin
