#include "programs/incst/incst.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "formats/counters.h"
#include "programs/incst/statement_lines.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::recordWithSplits;

// A checking and a charge account: a salary deposit split over two income categories, cheques
// over three expense categories, a meal charged, a refund paid onto the card, and a cheque of
// the year before.
struct IncstFixture : testing::ProgramFixture {
    IncstFixture() : testing::ProgramFixture(ProgramId::IncomeStatement) {
        installPrograms({"FINHUB.PRG"});
        testing::layTransactionDisk(
            drives, {{1, {"CH", "FIRST CHECKING", 0}}, {6, {"VI", "VISA CARD", 0}}},
            {recordWithSplits({{300000, 1301}, {5000, 1304}}, "EMPLOYER", "010526", "CH", "d"),
             recordWithSplits({{120000, 101}}, "LANDLORD", "020126", "CH", "101"),
             recordWithSplits({{8000, 301}, {2500, 302}}, "MARKET", "021526", "CH", "102"),
             recordWithSplits({{4599, 302}}, "DINER", "030326", "VI", " "),
             recordWithSplits({{1000, 1309}}, "REFUND", "031026", "VI", "p"),
             recordWithSplits({{9999, 301}}, "LAST YEAR", "123125", "CH", "103")});
        printToFile();
    }
    NextProgram run(const std::string& script) {
        return runFresh(runIncst, ProgramId::IncomeStatement, script);
    }
    void expectOnScreen(const std::vector<std::string>& texts) {
        const std::string shown = screen();
        for (const std::string& text : texts)
            EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    }
};

TEST(IncomeStatementProgram, TheYearOnTheScreenWithItsChart) {
    IncstFixture f;
    const auto before = f.dataFiles();
    EXPECT_EQ(f.run("{Enter}{Enter}as"), NextProgram::end());
    f.expectOnScreen({"INCOME STATEMENT", "01/01/26 TO 12/31/26", "1301  Salary/Wages",
                      "3,000.00", "1304  Interest Earned", "1309  Refunds", "Total INCOME",
                      "3,060.00", "0101  Rent/Mortgage", "1,200.00", "0301  Groceries", "80.00",
                      "0302  Restaurants", "70.99", "Total FOOD", "150.99",
                      "PAGE 1 OF 3 - <PgDn> NEXT PAGE"});
    EXPECT_EQ(f.screen().find("99.99"), std::string::npos);  // the cheque of 2025
    // The totals and the net stay together on the next page.
    EXPECT_EQ(f.screen().find("TOTAL INCOME"), std::string::npos) << f.screen();

    EXPECT_EQ(f.run("{Enter}{Enter}as{PgDn}"), NextProgram::end());
    f.expectOnScreen({"INCOME STATEMENT", "TOTAL INCOME", "3,060.00", "TOTAL EXPENSES", "1,350.99",
                      "NET INCOME", "1,709.01", "PAGE 2 OF 3"});
    EXPECT_EQ(f.run("{Enter}{Enter}as{PgDn}{PgDn}"), NextProgram::end());
    f.expectOnScreen({"INCOME AND EXPENSES BY MONTH", "JAN 26      3,050.00", "FEB 26",
                      "1,305.00", "MAR 26         10.00         45.99", "DEC 26",
                      "PRESS ANY KEY TO CONTINUE"});
    EXPECT_EQ(f.run("{Enter}{Enter}as{PgDn}{PgDn}{PgUp}"), NextProgram::end());
    f.expectOnScreen({"PAGE 2 OF 3"});
    EXPECT_EQ(f.run("{Enter}{Enter}as{PgDn}{PgDn}{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(f.dataFiles(), before);
}

// A period typed over the year offered leaves out what lies outside it; the net of a month of
// bills alone is a loss.
TEST(IncomeStatementProgram, APeriodLeavesTheRestOut) {
    IncstFixture f;
    EXPECT_EQ(f.run("02/01/26{Enter}02/28/26{Enter}as"), NextProgram::end());
    f.expectOnScreen({"02/01/26 TO 02/28/26", "TOTAL EXPENSES", "1,305.00", "NET LOSS",
                      "-1,305.00"});
    const std::string shown = f.screen();
    EXPECT_EQ(shown.find("Salary"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("45.99"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  NONE"), std::string::npos) << shown;
}

TEST(IncomeStatementProgram, DatesThatAreRefused) {
    IncstFixture f;
    // Not a date: the question stays.
    EXPECT_EQ(f.run("13/01/26{Enter}"), NextProgram::end());
    EXPECT_NE(f.console.text(2, 1, 80).find("STATEMENT FROM (MM/DD/YY)?"), std::string::npos)
        << f.screen();
    // The second date before the first: said, and the second is asked again.
    EXPECT_EQ(f.run("06/01/26{Enter}05/01/26{Enter}"), NextProgram::end());
    EXPECT_NE(f.screen().find("THE SECOND DATE LIES BEFORE THE FIRST"), std::string::npos)
        << f.screen();
    EXPECT_EQ(f.run("06/01/26{Enter}05/01/26{Enter}{Enter}"), NextProgram::end());
    EXPECT_NE(f.console.text(2, 1, 80).find("STATEMENT TO (MM/DD/YY)?"), std::string::npos)
        << f.screen();
    // Up goes back to the first date.
    EXPECT_EQ(f.run("{Enter}{Up}"), NextProgram::end());
    EXPECT_NE(f.console.text(2, 1, 80).find("STATEMENT FROM (MM/DD/YY)?"), std::string::npos)
        << f.screen();
}

TEST(IncomeStatementProgram, FromTheLastSearch) {
    IncstFixture f;
    f.drives.write('B', "LSTSEARC.DAT", encodeSearchEntry(2) + encodeSearchEntry(4));
    RecordCounters counters = decodeCounters(f.drives.read('B', "TRECORD.CNT"));
    counters.lastSearch = 2;
    f.drives.write('B', "TRECORD.CNT", encodeCounters(counters));
    EXPECT_EQ(f.run("{Enter}{Enter}ls"), NextProgram::end());
    f.expectOnScreen({"01/01/26 TO 12/31/26 - LAST SEARCH", "TOTAL EXPENSES", "1,245.99",
                      "-1,245.99"});
}

TEST(IncomeStatementProgram, NothingInThePeriod) {
    IncstFixture f;
    EXPECT_EQ(f.run("01/01/24{Enter}12/31/24{Enter}a"), NextProgram::end());
    f.expectOnScreen({"NO RECORDS FOUND - PRESS ANY KEY TO CONTINUE"});
    EXPECT_EQ(f.run("01/01/24{Enter}12/31/24{Enter}a{Enter}"), NextProgram::handOver("FINHUB.PRG"));
}

TEST(IncomeStatementProgram, EscLeavesAtEveryQuestion) {
    for (const char* script : {"{Esc}", "{Enter}{Esc}", "{Enter}{Enter}{Esc}",
                               "{Enter}{Enter}a{Esc}"}) {
        IncstFixture f;
        EXPECT_EQ(f.run(script), NextProgram::handOver("FINHUB.PRG")) << script;
        EXPECT_TRUE(f.printed().empty()) << script;
    }
}

// On the printer: pages of 66 lines, the statement and the chart each on pages of their own,
// the page numbers in the footers, the bars as the characters the screen shows.
TEST(IncomeStatementProgram, ToThePrinter) {
    IncstFixture f;
    EXPECT_EQ(f.run("{Enter}{Enter}apy"), NextProgram::handOver("FINHUB.PRG"));
    const std::string printed = f.printed();
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < printed.size();) {
        const std::size_t end = printed.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        lines.push_back(printed.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 2u * 66u);
    EXPECT_NE(lines[0].find("INCOME STATEMENT"), std::string::npos);
    EXPECT_NE(lines[66].find("INCOME AND EXPENSES BY MONTH"), std::string::npos);
    EXPECT_EQ(lines[58], std::string(37, ' ') + "-1-");
    EXPECT_EQ(lines[66 + 58], std::string(37, ' ') + "-2-");
    EXPECT_NE(printed.find("NET INCOME                                          1,709.01"),
              std::string::npos);
    EXPECT_NE(printed.find("\xE2\x96\x88"), std::string::npos);  // the full block in UTF-8
    EXPECT_EQ(printed.find('\xDB'), std::string::npos);
}

}  // namespace
}  // namespace homefin
