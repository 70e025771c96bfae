#pragma once
// Pieces of the statements a test or a benchmark writes as a bank would: a day or month of two
// digits, an amount with its point ("-45.00", "0.05"), and small SGML OFX files.

#include <cstdint>
#include <string>

namespace homefin::testing {

inline std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

inline std::string statementAmount(std::int64_t cents) {
    std::string text = std::to_string(cents < 0 ? -cents : cents);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return (cents < 0 ? "-" : "") + text.substr(0, text.size() - 2) + "." +
           text.substr(text.size() - 2);
}

// An SGML OFX file of code page 1252 around the message sets given.
inline std::string sgmlOfx(const std::string& messages) {
    return "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
           "ENCODING:USASCII\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\n"
           "NEWFILEUID:NONE\r\n\r\n<OFX>\r\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO"
           "</STATUS><DTSERVER>20261224<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\r\n" +
           messages + "</OFX>\r\n";
}

// One transaction; `more` holds further elements (a cheque number, a memo, ...).
inline std::string ofxTransaction(const std::string& posted, const std::string& amount,
                                  const std::string& name, const std::string& more = "") {
    return "<STMTTRN><TRNTYPE>OTHER<DTPOSTED>" + posted + "<TRNAMT>" + amount + more +
           (name.empty() ? "" : "<NAME>" + name) + "</STMTTRN>\r\n";
}

// A bank statement's transaction response, or a card's, with its ledger balance.
inline std::string ofxStatement(bool card, const std::string& account,
                                const std::string& transactions,
                                const std::string& balance = "100.00") {
    const std::string kind = card ? "CC" : "";
    return "<" + kind + "STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\r\n<" + kind +
           "STMTRS><CURDEF>USD<" + (card ? "CCACCTFROM>" : "BANKACCTFROM><BANKID>121000358") +
           "<ACCTID>" + account + (card ? "</CCACCTFROM>" : "<ACCTTYPE>CHECKING</BANKACCTFROM>") +
           "\r\n<BANKTRANLIST><DTSTART>20260101<DTEND>20261231\r\n" + transactions +
           "</BANKTRANLIST><LEDGERBAL><BALAMT>" + balance + "<DTASOF>20261224</LEDGERBAL></" +
           kind + "STMTRS></" + kind + "STMTTRNRS>\r\n";
}

inline std::string ofxBankMessages(const std::string& statements) {
    return "<BANKMSGSRSV1>" + statements + "</BANKMSGSRSV1>\r\n";
}

inline std::string ofxCardMessages(const std::string& statements) {
    return "<CREDITCARDMSGSRSV1>" + statements + "</CREDITCARDMSGSRSV1>\r\n";
}

}  // namespace homefin::testing
