// The readers of the four statement formats, on the sample statements of importer/samples and
// on damaged copies of them.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "importer/csv_reader.h"
#include "importer/ofx_reader.h"
#include "importer/qif_reader.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// The path starts at the source directory the build passes in, not at the working directory of the
// test run.
fs::path sample(const std::string& name) {
    return fs::path(HOMEFIN_SOURCE_DIR) / "importer" / "samples" / name;
}

// Binary mode keeps line ends and bytes above 0x7F as they are in the sample. A file that cannot
// be opened gives an empty string, so a missing sample shows up as a reader's error or as a failed
// replace, not here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

StatementResult ofxOf(const std::string& text) {
    return readOfx(text);
}

// The fields that expectTransactions compares for each transaction; IDs, categories and splits are
// checked by the tests themselves. An empty number means that no cheque number is expected.
struct Expected {
    StatementDay day;
    std::int64_t cents;
    std::string payee;
    std::string number;
};

// The size is asserted first because the loop indexes both lists together. A failed ASSERT leaves
// only this helper, and the calling test goes on after it. The index streamed after each check
// tells which transaction differs.
void expectTransactions(const Statement& statement, const std::vector<Expected>& expected) {
    ASSERT_EQ(statement.transactions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const StatementTransaction& t = statement.transactions[i];
        EXPECT_EQ(t.posted, expected[i].day) << i;
        EXPECT_EQ(t.cents, expected[i].cents) << i;
        EXPECT_EQ(t.payee, expected[i].payee) << i;
        EXPECT_EQ(t.chequeNumber, expected[i].number) << i;
    }
}

// Both files have to give the same statement, so one set of expectations serves the two; the name
// in the message tells which of them failed.
TEST(OfxReader, ReadsAnSgmlBankStatementAndItsQfxTwin) {
    for (const char* name : {"checking.ofx", "checking.qfx"}) {
        StatementResult result = ofxOf(readFile(sample(name)));
        ASSERT_EQ(result.statements.size(), 1u) << name << ": " << result.error;
        const Statement& statement = result.statements[0];
        EXPECT_EQ(statement.kind, StatementKind::Bank);
        // The dashes stay in the number: the reader hands it over as the file spells it, and they
        // are dropped only when accounts are compared.
        EXPECT_EQ(statement.accountNumber, "12-3456-78");
        // The balance is optional, and an empty one is unequal to any number, so this also checks
        // that a balance was found.
        EXPECT_EQ(statement.closingBalance, 244250);
        expectTransactions(statement, {{{2026, 12, 3}, -4500, "City Water", "1001"},
                                       {{2026, 12, 15}, 250000, "Payroll ACME", ""},
                                       {{2026, 12, 20}, -1250, "Caf\xC3\xA9 Corner", ""}});
        EXPECT_EQ(statement.transactions[0].id, "A1001");
    }
}

// Card amounts keep the sign rule of bank accounts: the purchase of 89.99 is negative, the payment
// of 200.00 positive, and a balance owed is negative.
TEST(OfxReader, ReadsAnXmlCreditCardStatement) {
    StatementResult result = ofxOf(readFile(sample("card.ofx")));
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    EXPECT_EQ(result.statements[0].kind, StatementKind::CreditCard);
    EXPECT_EQ(result.statements[0].accountNumber, "4111222233334444");
    EXPECT_EQ(result.statements[0].closingBalance, -13999);
    expectTransactions(result.statements[0], {{{2026, 12, 5}, -8999, "Bookshop M\xC3\xBCller", ""},
                                           {{2026, 12, 18}, 20000, "Payment thank you", ""}});
}

// OFX allows a decimal comma; the amount is read as with a point.
TEST(OfxReader, ReadsADecimalComma) {
    // If the sample no longer held "2500.00", find would return npos and replace would throw, so
    // the test cannot pass on an unchanged text. The same holds for the other damaged copies.
    std::string text = readFile(sample("checking.ofx"));
    text.replace(text.find("2500.00"), 7, "2500,00");
    StatementResult result = ofxOf(text);
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    ASSERT_GE(result.statements[0].transactions.size(), 2u);
    EXPECT_EQ(result.statements[0].transactions[1].cents, 250000);
}

// Each case differs from the good sample in one place, and the whole message is compared, line
// number included. The replacements add no line breaks, so the damaged element stays on the line
// it has in the sample. Adding or removing lines above it in checking.ofx means changing the
// numbers here.
TEST(OfxReader, RefusesADamagedFileNamingTheElement) {
    const std::string good = readFile(sample("checking.ofx"));
    struct Case {
        std::string text;
        std::string error;
    };
    std::string badAmount = good, badDate = good, thousands = good, brackets = good;
    // The zeros before the point become capital letters O, which look like digits but must not be
    // read as such.
    badAmount.replace(badAmount.find("2500.00"), 7, "25OO.00");
    // Forms OFX does not write: a thousands separator (not to be told from a decimal comma) and
    // brackets for a negative amount.
    thousands.replace(thousands.find("2500.00"), 7, "2,500.00");
    brackets.replace(brackets.find("2500.00"), 7, "(2500.00)");
    // Eight digits in the right form, but with 13 for the month, so counting digits is not enough
    // to accept it.
    badDate.replace(badDate.find("20261215"), 8, "20261315");
    // The first text stops right after the 12 characters of "Payroll ACME", inside a transaction,
    // and the error gives the line where that transaction starts. The second holds every
    // transaction complete and lacks only the closing tag, yet is refused too.
    const Case cases[] = {
        {good.substr(0, good.find("Payroll ACME") + 12),
         "line 17, <STMTTRN>: the transaction is not closed: the file is cut short"},
        {good.substr(0, good.find("</OFX>")), "no </OFX> at the end: the file is cut short"},
        {badAmount, "line 17, <TRNAMT>: \"25OO.00\" is not an amount: OFX writes digits with a point or a comma before the decimals, without thousands separators or brackets"},
        {thousands, "line 17, <TRNAMT>: \"2,500.00\" is not an amount: OFX writes digits with a point or a comma before the decimals, without thousands separators or brackets"},
        {brackets, "line 17, <TRNAMT>: \"(2500.00)\" is not an amount: OFX writes digits with a point or a comma before the decimals, without thousands separators or brackets"},
        {badDate, "line 17, <DTPOSTED>: \"20261315\" is not a date: OFX writes a day as YYYYMMDD, a time and a zone may follow it"},
        {"just some text", "no <OFX> element: this is not an OFX file"},
    };
    for (const Case& c : cases) {
        StatementResult result = ofxOf(c.text);
        // The transaction before the damaged one is good, but nothing of it may come back: a
        // refused file yields no statements.
        EXPECT_TRUE(result.statements.empty());
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(QifReader, ReadsABankSectionWithSplits) {
    StatementResult result = readQif(readFile(sample("checking.qif")));
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    expectTransactions(result.statements[0], {{{2026, 12, 3}, -4500, "City Water", "1001"},
                                           {{2026, 12, 15}, 250000, "Payroll ACME", ""},
                                           {{2026, 12, 20}, -1250, "Corner Cafe", ""}});
    const StatementTransaction& salary = result.statements[0].transactions[1];
    // The splits keep their own signs and add up to the amount: 2800.00 less 300.00 is the 2500.00
    // of the transaction.
    ASSERT_EQ(salary.splits.size(), 2u);
    EXPECT_EQ(salary.splits[0].category, "Salary");
    EXPECT_EQ(salary.splits[0].cents, 280000);
    EXPECT_EQ(salary.splits[1].cents, -30000);
    EXPECT_EQ(result.statements[0].transactions[0].category, "Utilities");
}

TEST(QifReader, RefusesADamagedFileNamingTheLine) {
    const std::string good = readFile(sample("checking.qif"));
    std::string badAmount = good, badSplits = good;
    badAmount.replace(badAmount.find("T-12.50"), 7, "T-12,5x");
    // With -200.00 the splits come to 2600.00 against an amount of 2500.00. Each split is readable
    // by itself, so the error can only be found at the record's end, whose line it names.
    badSplits.replace(badSplits.find("$-300.00"), 8, "$-200.00");
    struct Case {
        std::string text;
        std::string error;
    };
    // The first text loses its last "^", and the error points to where the open record starts. In
    // "13/13/26" neither 13 can be a month, so no order of month and day helps. The investment
    // section is passed over, which leaves no statement, and that is an error instead of an empty
    // result.
    const Case cases[] = {
        {good.substr(0, good.rfind("^")),
         "line 16: the record that starts here has no \"^\" at its end: the file is cut short"},
        {badAmount, "line 17: \"-12,5x\" is not an amount: an amount is digits with a point or a decimal comma before the cents (-1,234.56)"},
        {badSplits, "line 15: the splits of the record that ends here do not add up to its amount"},
        {"!Type:Bank\r\nD13/13/26\r\n^\r\n", "line 2: \"13/13/26\" is not a date: QIF writes a date month or day first (12/24'26, 24/12/2026) or year first (2026-12-24)"},
        {"!Type:Invst\r\nD12/01/26\r\n^\r\n", "no \"!Type:Bank\" or \"!Type:CCard\" section"},
    };
    for (const Case& c : cases) {
        StatementResult result = readQif(c.text);
        EXPECT_TRUE(result.statements.empty());
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(CsvReader, ReadsTheColumnsItsRulesName) {
    CsvRulesResult rules = readCsvRules(readFile(sample("checking.rules")));
    // The rules are optional and are dereferenced below, so the test has to stop here when they do
    // not parse.
    ASSERT_TRUE(rules.rules) << rules.error;
    StatementResult result = readCsv(readFile(sample("checking.csv")), *rules.rules);
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    EXPECT_EQ(result.statements[0].accountNumber, "12-3456-78");
    // The comma in "PAYROLL ACME, INC" belongs to the payee and must not start a new column.
    expectTransactions(result.statements[0], {{{2026, 12, 3}, -4500, "City Water", "1001"},
                                           {{2026, 12, 15}, 250000, "PAYROLL ACME, INC", ""},
                                           {{2026, 12, 20}, -1250, "Corner Grocer", ""}});
    // The categories are index codes the rules assign; a row that no rule matches keeps an empty
    // category.
    EXPECT_EQ(result.statements[0].transactions[0].category, "0305");
    EXPECT_EQ(result.statements[0].transactions[2].category, "0102");
    EXPECT_EQ(result.statements[0].transactions[1].category, "");
}

TEST(CsvReader, RefusesBadRulesAndBadRows) {
    struct RulesCase {
        const char* text;
        const char* error;
    };
    // The first two cases give the same message from opposite sides: one set of rules names no
    // amount column at all, the other names both kinds.
    const RulesCase rulesCases[] = {
        {"date 1\npayee 2\n", "the rules name either an amount column or a debit and a credit column"},
        {"date 1\npayee 2\namount 3\ndebit 4\ncredit 5\n",
         "the rules name either an amount column or a debit and a credit column"},
        {"date x\n", "line 1: date takes a column number"},
        {"date 1 %Y\n", "line 1: a date format needs %d, %m and %y or %Y"},
        {"if SHOP => 12\n", "line 1: \"12\" is not a four-digit index code"},
        {"colour red\n", "line 1: unknown rule \"colour\""},
    };
    for (const RulesCase& c : rulesCases) EXPECT_EQ(readCsvRules(c.text).error, c.error) << c.text;

    CsvRules rules = *readCsvRules(readFile(sample("checking.rules"))).rules;
    struct RowCase {
        const char* text;
        const char* error;
    };
    // The line "h" stands for the column headings and counts as row 1, so each bad row is row 2.
    // The third case ends after two fields, and in the last the open quote takes in the rest of
    // the text.
    const RowCase rowCases[] = {
        {"h\n12/03/2026,Water,4x.00,,\n", "row 2: \"4x.00\" is not an amount: an amount is digits with a point or a decimal comma before the cents (-1,234.56)"},
        {"h\n12/33/2026,Water,45.00,,\n", "row 2: \"12/33/2026\" is not a date of the form %m/%d/%Y the rules give"},
        {"h\n12/03/2026,Water\n", "row 2: it has no column 3"},
        {"h\n12/03/2026,\"Water,45.00,,\n", "row 2: a quoted field is not closed"},
    };
    for (const RowCase& c : rowCases) EXPECT_EQ(readCsv(c.text, rules).error, c.error) << c.text;
}

}  // namespace
}  // namespace homefin
