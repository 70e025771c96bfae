// The forms real bank files take, each on a small file made here: several statements in one
// OFX file, posting dates with times and zones, amounts finer than cents, balances left empty,
// names in CDATA, QIF exports of several accounts and day-first dates, CSV amounts with
// currency signs and dates with times.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "importer/csv_reader.h"
#include "importer/ofx_reader.h"
#include "importer/qif_reader.h"
#include "tests/support/statement_texts.h"

namespace homefin {
namespace {

using testing::ofxBankMessages;
using testing::ofxCardMessages;
using testing::ofxStatement;
using testing::ofxTransaction;
using testing::sgmlOfx;

// The machine's zone for as long as it lives.
struct Zone {
    // Copied into a string because the pointer getenv returns may stop being valid once setenv
    // changes the variable. The member initializers run before the constructor's body, so this
    // still sees the old zone.
    std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
    // Tells an unset TZ from one set to an empty string. Both leave "before" empty, but the C
    // library treats them differently, so the destructor must put back the right one.
    bool had = std::getenv("TZ") != nullptr;
    // tzset makes the C library take up the new value at once; the 1 lets setenv replace a value
    // already there.
    explicit Zone(const char* zone) { ::setenv("TZ", zone, 1), ::tzset(); }
    // The comma binds more loosely than the conditional, so tzset runs after either branch,
    // whether TZ was put back or removed.
    ~Zone() { had ? ::setenv("TZ", before.c_str(), 1) : ::unsetenv("TZ"), ::tzset(); }
};

// Two statements share one bank message set and a third sits in the card message set, so an
// account, transaction or balance carried over from one statement to the next would show up as a
// wrong value in the table below.
TEST(OfxForms, EachStatementOfAFileKeepsItsAccountTransactionsAndBalance) {
    const std::string text = sgmlOfx(
        ofxBankMessages(
            ofxStatement(false, "12-3456-78",
                         ofxTransaction("20261203", "-80.00", "CHEQUE", "<CHECKNUM>1001"),
                         "920.00") +
            ofxStatement(false, "98-7654",
                         ofxTransaction("20261204", "150.00", "DEPOSIT") +
                             ofxTransaction("20261205", "-10.00", "FEE"),
                         "1140.00")) +
        ofxCardMessages(ofxStatement(true, "4111222233334444",
                                     ofxTransaction("20261206", "-25.00", "SHOP"), "-25.00")));
    const StatementResult result = readOfx(text);
    // An ASSERT ends the test here, because the loop below indexes three statements without
    // checking again. The reader's error text is printed if the count is wrong.
    ASSERT_EQ(result.statements.size(), 3u) << result.error;
    struct Want {
        StatementKind kind;
        const char* account;
        std::size_t transactions;
        std::int64_t first;
        // A plain number compared with an optional closing balance: an absent balance equals no
        // number, so the check also proves that the balance was found.
        std::int64_t balance;
    };
    // In file order, with money in cents: "-80.00" becomes -8000 and "920.00" becomes 92000. For
    // the second statement only the first of its two amounts is compared, 150.00 as 15000.
    const Want wants[] = {{StatementKind::Bank, "12-3456-78", 1, -8000, 92000},
                          {StatementKind::Bank, "98-7654", 2, 15000, 114000},
                          {StatementKind::CreditCard, "4111222233334444", 1, -2500, -2500}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Statement& statement = result.statements[i];
        EXPECT_EQ(statement.kind, wants[i].kind) << i;
        EXPECT_EQ(statement.accountNumber, wants[i].account) << i;
        // Must stop the test on a wrong count, since the next line reads transaction 0.
        ASSERT_EQ(statement.transactions.size(), wants[i].transactions) << i;
        EXPECT_EQ(statement.transactions[0].cents, wants[i].first) << i;
        EXPECT_EQ(statement.closingBalance, wants[i].balance) << i;
    }
    EXPECT_EQ(result.statements[0].transactions[0].chequeNumber, "1001");
}

// The day is the first eight digits as written; neither the zone in brackets nor the machine's own
// zone may move it. Each text is therefore read under several machine zones.
TEST(OfxForms, APostingDateIsTheDayTheBankWroteInEveryZone) {
    struct Case {
        const char* posted;
        StatementDay day;
    };
    // The times near midnight are the telling ones. 23:59:59 at -5 on 15 December is already the
    // 16th in UTC, and 00:00:01 at +10 on 1 December is still 30 November there, yet the written
    // day is expected. The others cover a bare day, a time without a zone and an offset with a
    // fraction.
    const Case cases[] = {
        {"20110331120000.000", {2011, 3, 31}},
        {"20110308020000", {2011, 3, 8}},
        {"20110308", {2011, 3, 8}},
        {"20261215235959[-5:EST]", {2026, 12, 15}},
        {"20261201000001.000[+10:AEST]", {2026, 12, 1}},
        {"20261231183000[0:GMT]", {2026, 12, 31}},
        {"20260301000000[-3.5:NST]", {2026, 3, 1}},
        {"20260228", {2026, 2, 28}},
    };
    // Zones behind UTC, at it and ahead of it, one with a half-hour offset, so that a conversion
    // through local time would shift a day in at least one of them.
    for (const char* zone :
         {"UTC", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Auckland", "Asia/Kolkata"}) {
        // Lives for one pass of the outer loop. Its destructor restores the old zone even when the
        // ASSERT below leaves the test early, so later tests do not inherit this one.
        Zone machine(zone);
        for (const Case& c : cases) {
            const StatementResult result = readOfx(sgmlOfx(
                ofxBankMessages(ofxStatement(false, "1", ofxTransaction(c.posted, "-1.00", "X")))));
            ASSERT_EQ(result.statements.size(), 1u) << result.error;
            EXPECT_EQ(result.statements[0].transactions.at(0).posted, c.day)
                << zone << " " << c.posted;
        }
    }
}

// The amount is checked twice: first through ofxAmountCents alone, with its flag for lost digits,
// then through a whole file, where the statement counts the amounts that were rounded.
TEST(OfxForms, AmountsFinerThanCentsAreRoundedHalfAwayFromZero) {
    struct Case {
        const char* text;
        std::int64_t cents;
        bool rounded;
    };
    // The flag tells whether value was lost, not whether there were more than two decimals:
    // "12.3400" drops only zeros and stays false, while "0.004" becomes 0 and is true. Halves move
    // away from zero on both sides, so 12.345 gives 1235 and -0.005 gives -1. A single comma
    // counts as the decimal sign: "12,5" is 1250.
    const Case cases[] = {
        {"-995.4190396554627", -99542, true},
        {"12.345", 1235, true},
        {"-12.345", -1235, true},
        {"0.004", 0, true},
        {"-0.005", -1, true},
        {"12.3400", 1234, false},
        {"12,5", 1250, false},
        {"+7", 700, false},
        {".5", 50, false},
    };
    for (const Case& c : cases) {
        // Starts false for each case, so that a true left by an earlier amount cannot pass for
        // this one's answer.
        bool rounded = false;
        EXPECT_EQ(ofxAmountCents(c.text, rounded), c.cents) << c.text;
        EXPECT_EQ(rounded, c.rounded) << c.text;
    }
    // Refused outright: thousands separators, parentheses, currency signs, a second point, a sign
    // without digits, and empty text. This is stricter than the CSV reader, which takes "$20.00"
    // and "-$1,234.50".
    for (const char* text : {"1,234.56", "(12.00)", "$12.00", "12.3.4", "-", ""}) {
        bool rounded = false;
        EXPECT_FALSE(ofxAmountCents(text, rounded)) << text;
    }
    const StatementResult result = readOfx(sgmlOfx(
        ofxBankMessages(ofxStatement(false, "1",
                                     ofxTransaction("20261201", "-995.4190396554627", "FUND") +
                                         ofxTransaction("20261202", "10.00", "PAY") +
                                         ofxTransaction("20261203", "0.125", "INTEREST")))));
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    // The first and third amounts count; 10.00 is exact. The third, 0.125, is 12.5 cents and
    // becomes 13.
    EXPECT_EQ(result.statements[0].roundedAmounts, 2);
    EXPECT_EQ(result.statements[0].transactions[2].cents, 13);
}

TEST(OfxForms, TheLedgerBalanceIsReadWhenThereAndAbsentWhenEmpty) {
    struct Case {
        std::string balance;
        // Absent is kept apart from zero, so a missing balance cannot be taken for an account that
        // stands at 0.00.
        std::optional<std::int64_t> cents;
    };
    // A balance that is no number, such as "n/a", counts as absent and does not make the file
    // fail: the statement is still read.
    const Case cases[] = {
        {"-139.99", -13999}, {"2442.50", 244250}, {"", std::nullopt}, {"n/a", std::nullopt}};
    for (const Case& c : cases) {
        const StatementResult result = readOfx(sgmlOfx(ofxCardMessages(
            ofxStatement(true, "4111", ofxTransaction("20261201", "-1.00", "X"), c.balance))));
        ASSERT_EQ(result.statements.size(), 1u) << result.error;
        // Compares two optionals: an expected nullopt matches only an absent balance, not a
        // balance of 0.
        EXPECT_EQ(result.statements[0].closingBalance, c.cents) << c.balance;
    }
    // XML writes an empty balance as an element that closes at once.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"211\"?>\n"
        "<OFX><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CCACCTFROM><ACCTID>4111</ACCTID>"
        "</CCACCTFROM><BANKTRANLIST><STMTTRN><DTPOSTED>20261201</DTPOSTED><TRNAMT>-1.00</TRNAMT>"
        "<NAME>X</NAME></STMTTRN></BANKTRANLIST><LEDGERBAL><BALAMT></BALAMT><DTASOF>20261224"
        "</DTASOF></LEDGERBAL></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>\n";
    const StatementResult result = readOfx(xml);
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    EXPECT_FALSE(result.statements[0].closingBalance);
}

TEST(OfxForms, ThePayeeAndTheChequeNumberAsBanksWriteThem) {
    struct Case {
        std::string elements;  // after the amount
        const char* payee;
        const char* cheque;
    };
    // Inside CDATA an ampersand stands for itself, and the section joins the plain text after it,
    // with leading blanks dropped. The memo serves as payee when there is no name, and a name
    // inside PAYEE goes before the memo. The character reference 233 and the single byte E9 both
    // come out as the UTF-8 bytes C3 A9. A cheque number of zeros only, or one with a letter in
    // it, is left empty.
    const Case cases[] = {
        {"<NAME><![CDATA[Tom & Jerry's]]>", "Tom & Jerry's", ""},
        {"<NAME>  <![CDATA[Half]]> and more", "Half and more", ""},
        {"<MEMO>POS PURCHASE AT THE CORNER GROCERY STORE 1234",
         "POS PURCHASE AT THE CORNER GROCERY STORE 1234", ""},
        {"<PAYEE><NAME>Gas Company<ADDR1>1 Main St</PAYEE><MEMO>bill", "Gas Company", ""},
        {"<NAME>Caf&#233; &amp; Bar", "Caf\xC3\xA9 & Bar", ""},
        {"<NAME>Caf\xE9", "Caf\xC3\xA9", ""},
        {"<CHECKNUM>0<NAME>Deposit", "Deposit", ""},
        {"<CHECKNUM>000<NAME>Deposit", "Deposit", ""},
        {"<CHECKNUM>1234<NAME>Landlord", "Landlord", "1234"},
        {"<CHECKNUM>A12<NAME>Landlord", "Landlord", ""},
    };
    for (const Case& c : cases) {
        const StatementResult result = readOfx(sgmlOfx(ofxBankMessages(
            ofxStatement(false, "1", ofxTransaction("20261201", "-1.00", "", c.elements)))));
        ASSERT_EQ(result.statements.size(), 1u) << c.elements << ": " << result.error;
        const StatementTransaction& t = result.statements[0].transactions.at(0);
        EXPECT_EQ(t.payee, c.payee) << c.elements;
        EXPECT_EQ(t.chequeNumber, c.cheque) << c.elements;
    }
}

// Each refusal must give no statements at all and exactly this message. The wording is compared in
// full, so a change to a message in the reader has to be made here too.
TEST(OfxForms, AFileThatCannotBeBookedIsRefusedWithItsElementAndLine) {
    const std::string one = ofxTransaction("20261201", "-1.00", "X");
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {sgmlOfx("<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>1\r\n<INVSTMTRS><DTASOF>20261224"
                 "</INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1>\r\n"),
         "line 14, <INVSTMTRS>: an investment statement, which this import does not book: import "
         "the statement of a bank or card account"},
        {sgmlOfx("<BANKMSGSRSV1><STMTTRNRS><TRNUID>1\r\n<STATUS><CODE>2000<SEVERITY>ERROR"
                 "<MESSAGE>Account closed</STATUS></STMTTRNRS></BANKMSGSRSV1>\r\n"),
         "line 14, <STATUS>: the bank reports error 2000 (\"Account closed\"): the file holds no "
         "statement it could give; ask the bank for it again"},
        {sgmlOfx(ofxBankMessages("<STMTTRNRS><TRNUID>1</STMTTRNRS>")),
         "the file holds no bank or card statement (<STMTRS> or <CCSTMTRS>)"},
        {sgmlOfx(ofxBankMessages(ofxStatement(false, "1", one + "</STMTTRN>"))),
         "line 17, <STMTTRN>: closes a transaction that was not opened"},
        {sgmlOfx(ofxBankMessages(ofxStatement(false, "1", "<STMTTRN><TRNAMT>-1.00</STMTTRN>"))),
         "line 16, <STMTTRN>: the transaction has no <DTPOSTED>"},
        {sgmlOfx(
             ofxBankMessages(ofxStatement(false, "1", ofxTransaction("2026120", "-1.00", "X")))),
         "line 16, <DTPOSTED>: \"2026120\" is not a date: OFX writes a day as YYYYMMDD, a time and "
         "a zone may follow it"},
        {sgmlOfx(ofxBankMessages(ofxStatement(false, "1", "<STMTTRN><NAME><![CDATA[cut"))),
         "line 16, <NAME>: its CDATA section is not closed: the file is cut short"},
        {sgmlOfx(
             ofxBankMessages("<STMTTRNRS><STMTRS><BANKTRANLIST>" + one + "</STMTRS></STMTTRNRS>")),
         "line 13, <BANKTRANLIST>: is not closed before </STMTRS> on line 14"},
    };
    // Far beyond the limit of 256, deep enough that a reader recursing once per element without a
    // bound could run out of stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<X>";
    const std::string tooDeep =
        "line 1, <X>: elements nested more than 256 deep: this is not a "
        "statement";
    EXPECT_EQ(readOfx("<OFX>" + deep + "</X></OFX>").error, tooDeep);
    for (const Case& c : cases) {
        const StatementResult result = readOfx(c.text);
        EXPECT_TRUE(result.statements.empty()) << c.error;
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(QifForms, ASplitsOwnDateLeavesTheTransactionsDate) {
    // A D line that follows an S line belongs to that split. Taking it as the transaction's own
    // would move the posting date from 10 February to 10 or 11 January. Every date here fits both
    // orders, so the expected day also rests on readQif reading month first when no order is
    // passed.
    const StatementResult result = readQif(
        "!Type:Bank\nD2/10'2020\nT-30.00\nPStore\nSFood\nD1/10'2020\n$-20.00\nSHome\n"
        "D1/11'2020\n$-10.00\n^\n");
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    const StatementTransaction& t = result.statements[0].transactions.at(0);
    EXPECT_EQ(t.posted, (StatementDay{2020, 2, 10}));
    ASSERT_EQ(t.splits.size(), 2u);
    // The second split keeps its own amount, -10.00, although a date stands between its category
    // and its amount.
    EXPECT_EQ(t.splits[1].cents, -1000);
}

TEST(QifForms, AnExportOfSeveralAccountsGivesAStatementForEach) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each !Account block names the account of the !Type section after it. The investment section
    // has an account too, but must end up among the skipped sections and not as a third statement.
    const std::string sections =
        "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD12/01/26\nT-5.00\nPBus\n^\n"
        "D12/02/26\nT100.00\nPPay\n^\n"
        "!Account\nNVisa\nTCCard\n^\n!Type:CCard\nD12/03/26\nT-7.00\nPShop\n^\n"
        "!Account\nNBroker\nTInvst\n^\n!Type:Invst\nD12/04/26\nNBuy\nYACME\nI10.00\nQ3\n^\n";
    // Between the AutoSwitch option and its clearing, the !Account block is a list of accounts,
    // which must not create statements of its own. In the last case the option is never cleared,
    // and the !Account blocks must still name the sections that follow them.
    const Case cases[] = {
        {"sections alone", sections},
        {"with the account and category lists",
         "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\nNVisa\nTCCard\n^\n"
         "!Clear:AutoSwitch\n!Type:Cat\nNFood\nE\n^\nNSalary\nI\n^\n" +
             sections},
        {"switched on and never off", "!Option:AutoSwitch\n" + sections},
    };
    for (const Case& c : cases) {
        const StatementResult result = readQif(c.text);
        ASSERT_EQ(result.statements.size(), 2u) << c.what << ": " << result.error;
        EXPECT_EQ(result.statements[0].accountName, "Checking") << c.what;
        EXPECT_EQ(result.statements[0].kind, StatementKind::Bank) << c.what;
        EXPECT_EQ(result.statements[0].transactions.size(), 2u) << c.what;
        EXPECT_EQ(result.statements[1].accountName, "Visa") << c.what;
        EXPECT_EQ(result.statements[1].kind, StatementKind::CreditCard) << c.what;
        EXPECT_EQ(result.statements[1].transactions.at(0).cents, -700) << c.what;
        // The investment section comes last in all three texts, so the last entry is the same even
        // where the category list was skipped before it.
        EXPECT_EQ(result.skippedSections.back(), "!Type:Invst") << c.what;
    }
    // Skipped sections are listed in file order, under their header lines as written.
    EXPECT_EQ(readQif(cases[1].text).skippedSections,
              (std::vector<std::string>{"!Type:Cat", "!Type:Invst"}));
    // Cash, other assets and liabilities, securities and prices are passed over too.
    const StatementResult others = readQif(
        "!Type:Cash\nD12/01/26\nT-1.00\n^\n!Type:Oth A\nD12/01/26\nT1.00\n^\n!Type:Bank\n"
        "D12/01/26\nT-2.00\n^\n!Type:Security\nNACME\n^\n!Type:Prices\n\"ACME\",1.5,\"12/01/"
        "26\"\n^\n");
    ASSERT_EQ(others.statements.size(), 1u) << others.error;
    // The amount shows which section was kept: the bank section holds -2.00, the cash section
    // before it -1.00.
    EXPECT_EQ(others.statements[0].transactions.at(0).cents, -200);
    EXPECT_EQ(others.skippedSections.size(), 4u);
}

TEST(QifForms, DatesAreMonthOrDayFirstByWhatTheFileShows) {
    struct Case {
        std::vector<const char*> dates;
        // The order to use when no date in the file settles it; a date that fits only one order
        // overrides it.
        DateOrder ambiguous;
        std::vector<StatementDay> days;
        const char* error;
    };
    // 23/10 can only be day first, so 01/11 beside it is 1 November even when month first was
    // asked for. The second case puts the ambiguous date first: the whole file must be looked at
    // before any date is fixed. Year-first dates may stand beside either order. Two dates that
    // demand opposite orders are refused, as is a date that exists in neither, such as 31/02 or
    // 13/31.
    const Case cases[] = {
        {{"23/10/2013", "01/11/2013"}, DateOrder::MonthFirst, {{2013, 10, 23}, {2013, 11, 1}}, ""},
        {{"01/11/2013", "23/10/2013"}, DateOrder::MonthFirst, {{2013, 11, 1}, {2013, 10, 23}}, ""},
        {{"10/23/2013", "01/11/2013"}, DateOrder::DayFirst, {{2013, 10, 23}, {2013, 1, 11}}, ""},
        {{"01/11/2013", "02/11/2013"}, DateOrder::MonthFirst, {{2013, 1, 11}, {2013, 2, 11}}, ""},
        {{"01/11/2013", "02/11/2013"}, DateOrder::DayFirst, {{2013, 11, 1}, {2013, 11, 2}}, ""},
        {{"23.10.2013", "2013-10-24"}, DateOrder::MonthFirst, {{2013, 10, 23}, {2013, 10, 24}}, ""},
        {{"1/10'2020"}, DateOrder::MonthFirst, {{2020, 1, 10}}, ""},
        {{"23/10/2013", "10/24/2013"},
         DateOrder::MonthFirst,
         {},
         "line 6: \"10/24/2013\" can only be month first, but \"23/10/2013\" on line 3 can only be "
         "day first: a file writes its dates in one order"},
        {{"31/02/2013"},
         DateOrder::MonthFirst,
         {},
         "line 3: \"31/02/2013\" is not a date: QIF writes a date month or day first (12/24'26, "
         "24/12/2026) or year first (2026-12-24)"},
        {{"13/31/2013"},
         DateOrder::MonthFirst,
         {},
         "line 3: \"13/31/2013\" is not a date: QIF writes a date month or day first (12/24'26, "
         "24/12/2026) or year first (2026-12-24)"},
    };
    for (const Case& c : cases) {
        std::string text = "!Type:Bank\n\n";
        for (const char* date : c.dates) text += std::string("D") + date + "\nT-1.00\n^\n";
        const StatementResult result = readQif(text, c.ambiguous);
        EXPECT_EQ(result.error, c.error) << c.dates[0];
        // A refused file has no transactions to compare. An unexpected error has already been
        // recorded as a failure by the line above.
        if (!result.error.empty()) continue;
        ASSERT_EQ(result.statements.at(0).transactions.size(), c.days.size());
        for (std::size_t i = 0; i < c.days.size(); ++i)
            EXPECT_EQ(result.statements[0].transactions[i].posted, c.days[i]) << c.dates[i];
    }
}

TEST(CsvForms, CurrencySignsThousandsAndTimesAreRead) {
    // The rules are moved out of the temporary result into an object of their own, which all the
    // rows below share.
    CsvRules rules = *readCsvRules("date 1 %Y-%m-%d\npayee 2\namount 3\n").rules;
    struct Case {
        const char* row;
        std::int64_t cents;
        StatementDay day;
    };
    // When both separators occur, the last one is the decimal sign: "1,234.50" is 123450 cents and
    // "1.234,56" is 123456. Amounts containing a comma are quoted, since a bare comma would end
    // the field. The minus may stand before or after the dollar sign, and the euro sign, three
    // bytes in UTF-8, may follow the number. The date form names only the day; a time after a
    // blank or a T is accepted and dropped.
    const Case cases[] = {
        {"2021-02-03,Shop,$20.00", 2000, {2021, 2, 3}},
        {"2021-02-03,Shop,\"-$1,234.50\"", -123450, {2021, 2, 3}},
        {"2021-02-03,Shop,$-5.00", -500, {2021, 2, 3}},
        {"2021-02-03,Shop,\"1.234,56\"", 123456, {2021, 2, 3}},
        {"2021-02-03,Shop,\"12,50 \xE2\x82\xAC\"", 1250, {2021, 2, 3}},
        {"2021-02-03 13:12,Shop,1.00", 100, {2021, 2, 3}},
        {"2021-02-03T13:12:09Z,Shop,1.00", 100, {2021, 2, 3}},
        {"2021-02-03 1:12:09 PM,Shop,1.00", 100, {2021, 2, 3}},
    };
    for (const Case& c : cases) {
        const StatementResult result = readCsv(c.row, rules);
        ASSERT_EQ(result.statements.size(), 1u) << c.row << ": " << result.error;
        EXPECT_EQ(result.statements[0].transactions.at(0).cents, c.cents) << c.row;
        EXPECT_EQ(result.statements[0].transactions.at(0).posted, c.day) << c.row;
    }
    // Only a time may follow the day. Other text makes the row fail, and the message quotes the
    // whole field.
    EXPECT_EQ(readCsv("2021-02-03 lunch,Shop,1.00", rules).error,
              "row 1: \"2021-02-03 lunch\" is not a date of the form %Y-%m-%d the rules give");
}

// The option turns the sign of every amount in the column, not just of charges: 25.00 spent
// becomes -2500, and a payment written as -100.00 becomes 10000.
TEST(CsvForms, ACardExportMayWriteItsChargesPositive) {
    const CsvRulesResult rules =
        readCsvRules("date 1 %m/%d/%Y\npayee 2\namount 3 charges-positive\ncard\n");
    // Has to come before the rules are dereferenced below, as they are empty when the text was
    // refused.
    ASSERT_TRUE(rules.rules) << rules.error;
    const StatementResult result =
        readCsv("12/01/2026,Shop,25.00\n12/02/2026,Payment,-100.00\n", *rules.rules);
    ASSERT_EQ(result.statements.size(), 1u) << result.error;
    EXPECT_EQ(result.statements[0].transactions.at(0).cents, -2500);
    EXPECT_EQ(result.statements[0].transactions.at(1).cents, 10000);
    // An unknown word after the column number is refused rather than ignored; otherwise a misspelt
    // option would leave all the signs reversed without notice.
    EXPECT_EQ(readCsvRules("date 1\npayee 2\namount 3 backwards\n").error,
              "line 3: amount takes a column number and, when charges are written positive, "
              "\"charges-positive\"");
}

}  // namespace
}  // namespace homefin
