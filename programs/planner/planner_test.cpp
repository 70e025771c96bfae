#include "programs/planner/planner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/asset_record.h"
#include "formats/data_files.h"
#include "formats/transaction_record.h"
#include "programs/balsht/balsht.h"
#include "programs/incst/incst.h"
#include "programs/planner/planner_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

// A transaction of the register with its running balance.
std::string entry(const std::vector<std::pair<std::int64_t, int>>& splits, const std::string& payee,
                  const std::string& date, const std::string& account, const std::string& reference,
                  std::int64_t balance) {
    std::string record = testing::recordWithSplits(splits, payee, date, account, reference);
    setTransactionMoney(record, kBalanceField, balance);
    return record;
}

using testing::assetRecord;

const std::string kLoanPayment = "{Enter}{Enter}";
const std::string kSchedule = "{Enter}{Down}{Enter}";
const std::string kTerm = "{Enter}{Down}{Down}{Enter}";
const std::string kFutureValue = "{Right}{Enter}{Enter}";
const std::string kGoal = "{Right}{Enter}{Down}{Enter}";
const std::string kProjection = "{Right}{Right}{Enter}{Enter}";
// The reference mortgage, typed over the first payment date and the extra payment offered.
const std::string kMortgage = "200000{Enter}6{Enter}360{Enter}{Enter}{Enter}";

// Today is 07/04/26. A checking and a charge account; income and bills over the twelve months
// from 07/01/25 to 06/30/26, one bill before them and one in the current month; a house and a
// mortgage.
struct PlannerFixture : testing::ProgramFixture {
    PlannerFixture() : testing::ProgramFixture(ProgramId::Planner) {
        installPrograms({"FINHUB.PRG"});
        testing::layTransactionDisk(
            drives, {{1, {"CH", "FIRST CHECKING", 450000}}, {6, {"VI", "VISA CARD", 4599}}},
            {entry({{300000, 1301}}, "OPENING", "063025", "CH", "d", 300000),
             entry({{300000, 1301}, {5000, 1304}}, "EMPLOYER", "071525", "CH", "d", 605000),
             entry({{120000, 101}}, "LANDLORD", "020126", "CH", "101", 485000),
             entry({{4599, 302}}, "DINER", "063026", "VI", " ", 4599),
             entry({{35000, 101}}, "PLUMBER", "070226", "CH", "102", 450000)});
        drives.write('B', "ASSTLIAB.DAT",
                     assetRecord(1, "HOUSE", 2100, 25000000) +
                         assetRecord(2, "MORTGAGE", 3100, 18000000));
        drives.write('B', "ARECORD.CNT", testing::counterFile(2));
        printToFile();
    }
    NextProgram run(const std::string& script) {
        return runFresh(runPlanner, ProgramId::Planner, script);
    }
    void expectOnScreen(const std::vector<std::string>& texts) {
        const std::string shown = screen();
        for (const std::string& text : texts)
            EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    }
    std::string message() { return console.text(2, 2, 78); }
};

TEST(Planner, LoanPaymentOfTheReferenceMortgage) {
    PlannerFixture f;
    f.run(kLoanPayment + kMortgage);
    f.expectOnScreen({"PRINCIPAL", "08/01/26", "MONTHLY PAYMENT", "1,199.10", "NUMBER OF PAYMENTS",
                      "360", "LAST PAYMENT", "1,200.14", "TOTAL PAID", "431,677.04",
                      "TOTAL INTEREST", "231,677.04", "DATE OF THE LAST PAYMENT", "07/01/56"});
    // F1 on any field calculates; an extra payment shortens the term.
    f.run(kLoanPayment + "200000{Enter}6{Enter}360{Enter}{Enter}100{F1}");
    f.expectOnScreen({"WITH THE EXTRA PAYMENT", "1,299.10"});
    EXPECT_EQ(f.screen().find("    360\n"), std::string::npos) << f.screen();
    // At 0 % the last payment takes the remainder.
    f.run(kLoanPayment + "1000{Enter}0{Enter}3{Enter}{Enter}0{F1}");
    f.expectOnScreen({"333.33", "333.34", "1,000.00"});
}

// On a monochrome display the form, its results and the bar show in black and white only.
TEST(Planner, MonochromeShowsOnlyBlackAndWhite) {
    for (const std::string& script : {std::string(), kLoanPayment + kMortgage,
                                      kProjection + "{Down*5}99{Enter}"}) {
        PlannerFixture f;
        f.block.monochrome = 1;
        f.run(script);
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                const int cell = f.console.attribute(row, column);
                ASSERT_TRUE(cell == 7 || cell == 112)
                    << script << " row " << row << " column " << column << ": " << cell;
            }
    }
}

// A text no field holds is refused at the field with its limits, and nothing is calculated.
TEST(Planner, FieldsRefuseWhatTheyCannotHold) {
    struct Case {
        std::string script;
        std::string message;
    };
    for (const Case& c : {
             Case{"0{Enter}", "TYPE AN AMOUNT FROM 0.01 TO 99999999.99"},
             Case{"999999999.99{Enter}", "TYPE AN AMOUNT FROM 0.01 TO 99999999.99"},
             Case{"12.345{Enter}", "TYPE AN AMOUNT FROM 0.01 TO 99999999.99"},
             Case{"1-2{Enter}", "TYPE AN AMOUNT FROM 0.01 TO 99999999.99"},
             Case{"1000{Enter}100{Enter}", "TYPE A RATE FROM 0 TO 99.999"},
             Case{"1000{Enter}1.2345{Enter}", "TYPE A RATE FROM 0 TO 99.999"},
             Case{"1000{Enter}5{Enter}0{Enter}", "TYPE A NUMBER OF MONTHS FROM 1 TO 999"},
             Case{"1000{Enter}5{Enter}12{Enter}13/01/26{Enter}", "TYPE A DATE AS MM/DD/YY"},
             // F1 with a blank field goes to it.
             Case{"1000{F1}", "TYPE A RATE FROM 0 TO 99.999"},
         }) {
        PlannerFixture f;
        f.run(kLoanPayment + c.script);
        EXPECT_NE(f.message().find(c.message), std::string::npos) << c.script << "\n" << f.screen();
        EXPECT_EQ(f.screen().find("MONTHLY PAYMENT"), std::string::npos) << c.script;
        EXPECT_FALSE(f.drives.exists('B', kPlannerFile)) << c.script;
    }
}

std::vector<std::string> printedLines(const std::string& printed) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < printed.size();) {
        const std::size_t end = printed.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(printed.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The cents of a grouped amount at a column of a schedule line ("1,199.10" in 14 characters).
std::int64_t amountAt(const std::string& line, std::size_t column) {
    std::string digits;
    for (char c : line.substr(column, 14))
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stoll(digits);
}

// On the printer: 66-line pages, a line a payment with the year's subtotals, the principal
// column adding up to the loan and the balance ending at .00.
TEST(Planner, ScheduleToThePrinter) {
    PlannerFixture f;
    f.run(kSchedule + "1000{Enter}12{Enter}12{Enter}11/15/26{Enter}{Enter}py");
    const std::vector<std::string> lines = printedLines(f.printed());
    ASSERT_EQ(lines.size(), 66u) << f.printed();
    EXPECT_EQ(lines[0], "AMORTIZATION SCHEDULE: 1,000.00 AT 12% OVER 12 MONTHS");
    EXPECT_EQ(lines[58], std::string(37, ' ') + "-1-");
    std::int64_t principal = 0;
    std::vector<std::string> payments;
    for (const std::string& line : lines)
        if (line.size() > 15 && line[9] == '/' && line[12] == '/') {
            payments.push_back(line);
            principal += amountAt(line, 43);
        }
    ASSERT_EQ(payments.size(), 12u);
    EXPECT_EQ(principal, 100000);
    EXPECT_EQ(payments.front().substr(0, 15), "    1  11/15/26");
    EXPECT_NE(payments.back().find("88.84"), std::string::npos) << payments.back();
    EXPECT_EQ(payments.back().substr(payments.back().size() - 3), ".00");
    EXPECT_NE(f.printed().find("  2026 TOTAL           177.70"), std::string::npos) << f.printed();
    EXPECT_NE(f.printed().find("  2027 TOTAL"), std::string::npos);
}

TEST(Planner, ScheduleToATextFileOnTheDataDrive) {
    PlannerFixture f;
    const std::string loan = kSchedule + "1000{Enter}12{Enter}12{Enter}{Enter}{Enter}";
    f.run(loan + "fLOAN{Enter}");
    EXPECT_NE(f.message().find("THE SCHEDULE IS IN LOAN.TXT"), std::string::npos) << f.screen();
    const std::string written = f.drives.read('B', "LOAN.TXT");
    EXPECT_EQ(written.substr(0, 55), "AMORTIZATION SCHEDULE: 1,000.00 AT 12% OVER 12 MONTHS\r\n");
    EXPECT_NE(written.find("   12  07/01/27         88.84"), std::string::npos) << written;
    // An existing file is replaced only after a yes; a name with a path is refused.
    f.drives.write('B', "LOAN.TXT", "MINE");
    f.run(loan + "fLOAN{Enter}n");
    EXPECT_EQ(f.drives.read('B', "LOAN.TXT"), "MINE");
    f.run(loan + "f../X{Enter}");
    EXPECT_NE(f.message().find("TEXT FILE NAME?"), std::string::npos) << f.screen();
    f.run(loan + "fLOAN{Enter}y{Enter}");
    EXPECT_EQ(f.drives.read('B', "LOAN.TXT"), written);
}

TEST(Planner, ScheduleOnTheScreen) {
    PlannerFixture f;
    f.run(kSchedule + kMortgage + "s");
    f.expectOnScreen({"PAGE 1 OF 27", "NO.  DATE           PAYMENT      INTEREST",
                      "    1  08/01/26      1,199.10      1,000.00        199.10    199,800.90",
                      "  2026 TOTAL         5,995.50"});
}

TEST(Planner, TermFromAPayment) {
    PlannerFixture f;
    f.run(kTerm + "10000{Enter}8{Enter}300{Enter}");
    f.expectOnScreen({"NUMBER OF PAYMENTS", "38", "246.98"});
    f.run(kTerm + "10000{Enter}8{Enter}66.67{Enter}");
    EXPECT_NE(f.message().find("THE PAYMENT DOES NOT COVER THE FIRST MONTH'S INTEREST"),
              std::string::npos)
        << f.screen();
    EXPECT_EQ(f.screen().find("NUMBER OF PAYMENTS "), std::string::npos);
}

TEST(Planner, SavingsCalculators) {
    PlannerFixture f;
    f.run(kFutureValue + "0{Enter}100{Enter}5{Enter}120{Enter}");
    f.expectOnScreen({"BALANCE AT THE END", "15,528.27", "DEPOSITED", "12,000.00",
                      "INTEREST EARNED", "3,528.27"});
    f.run(kGoal + "10000{Enter}{Enter}4{Enter}60{Enter}");
    f.expectOnScreen({"DEPOSIT NEEDED A MONTH", "150.84", "BALANCE REACHED", "10,000.55"});
}

// The last inputs are offered the next time; a damaged file is ignored with a word.
TEST(Planner, LastInputsKeptInThePlannerFile) {
    PlannerFixture f;
    f.run(kFutureValue + "0{Enter}100{Enter}5{Enter}120{Enter}");
    const std::string kept = f.drives.read('B', kPlannerFile);
    EXPECT_NE(kept.find("SAVINGS|0|100|5|120\r\n"), std::string::npos) << kept;
    f.run(kFutureValue + "{F1}");
    f.expectOnScreen({"15,528.27"});

    for (const std::string& damaged :
         {std::string("PLANNER 1\r\nLOAN|x\r\n"), std::string("NOT THE PLANNER"),
          kept.substr(0, kept.size() - 10), std::string(kept).replace(kept.find("|100|"), 5, "|1\x01|")}) {
        f.drives.write('B', kPlannerFile, damaged);
        f.run("");
        EXPECT_NE(f.message().find(planner::kDamagedInputsMessage), std::string::npos)
            << f.screen();
        f.run("{Enter}" + kFutureValue + "{F1}");  // blank: nothing to calculate
        EXPECT_EQ(f.screen().find("BALANCE AT THE END"), std::string::npos) << f.screen();
        EXPECT_EQ(f.drives.read('B', kPlannerFile), damaged);
    }
}

// A disk that is full when the inputs are written: the data-disk prompt, the old file kept
// after Esc; the figures are shown all the same.
TEST(Planner, AFullDiskKeepsTheOldPlannerFile) {
    PlannerFixture f;
    f.run(kFutureValue + "1{Enter}1{Enter}1{Enter}1{Enter}");
    const std::string kept = f.drives.read('B', kPlannerFile);
    {
        testing::FileSizeLimit full(0);
        f.run(kFutureValue + "0{Enter}100{Enter}5{Enter}120{Enter}");
        f.expectOnScreen({"DISK FULL"});
        f.run(kFutureValue + "0{Enter}100{Enter}5{Enter}120{Enter}{Enter}");
        EXPECT_NE(f.message().find("INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE B"),
                  std::string::npos)
            << f.screen();
        f.run(kFutureValue + "0{Enter}100{Enter}5{Enter}120{Enter}{Enter}{Esc}");
    }
    EXPECT_EQ(f.drives.read('B', kPlannerFile), kept);
    f.expectOnScreen({"15,528.27"});
}

// The projection starts from what BA.PRG and IN.PRG show for the same disk: the net worth of
// today, and the net of the twelve months before this one, 3,050.00 - 1,200.00 - 45.99.
TEST(Planner, ProjectionStartsFromTheBalanceSheetAndTheIncomeStatement) {
    PlannerFixture f;
    EXPECT_EQ(f.runFresh(runBalsht, ProgramId::BalanceSheet, "s"), NextProgram::end());
    f.expectOnScreen({"TOTAL ASSETS", "254,500.00", "TOTAL LIABILITIES", "180,045.99",
                      "NET WORTH", "74,454.01"});
    EXPECT_EQ(f.runFresh(runIncst, ProgramId::IncomeStatement, "07/01/25{Enter}06/30/26{Enter}as{PgDn}"),
              NextProgram::end());
    f.expectOnScreen({"NET INCOME", "1,804.01"});

    const auto before = f.dataFiles();
    f.run(kProjection);
    f.expectOnScreen({"NET WORTH TODAY: ASSETS              254500.00",
                      "LIABILITIES                          180045.99",
                      "AVERAGE MONTHLY NET INCOME           150.33", "YEARS (1-40)"});
    EXPECT_EQ(f.dataFiles(), before);
}

// The reference household over the figures typed in, with its chart.
TEST(Planner, ProjectionLinesAndChart) {
    PlannerFixture f;
    const std::string figures =
        kProjection + "30000{Enter}20000{Enter}500{Enter}5{Enter}4{Enter}2{Enter}s";
    f.run(figures);
    f.expectOnScreen({"NET WORTH PROJECTION", "TODAY", "30,000.00", "20,000.00", "10,000.00",
                      "2027", "37,500.00", "20,800.00", "16,700.00", "2028", "45,375.00",
                      "21,632.00", "23,743.00"});
    f.run(figures + "{PgDn}");
    f.expectOnScreen({"NET WORTH BY YEAR", "2028           23,743.00  " + std::string(20, '\xDB')});
    f.run(figures + "{PgDn}{Enter}{Esc}");
    EXPECT_NE(f.console.text(2, 1, 80).find("LOANS    SAVINGS    NET WORTH    EXIT"),
              std::string::npos)
        << f.screen();
}

// On the printer: the lines and the chart each on 66-line pages of their own, 40 years at most.
TEST(Planner, ProjectionToThePrinter) {
    PlannerFixture f;
    f.run(kProjection + "30000{Enter}20000{Enter}500{Enter}5{Enter}4{Enter}40{Enter}py");
    const std::vector<std::string> lines = printedLines(f.printed());
    ASSERT_EQ(lines.size(), 2u * 66u) << f.printed();
    EXPECT_EQ(lines[0], "NET WORTH PROJECTION");
    EXPECT_EQ(lines[66], "NET WORTH BY YEAR");
    EXPECT_NE(f.printed().find("2066"), std::string::npos);
    EXPECT_EQ(f.printed().find("2067"), std::string::npos);
    EXPECT_NE(f.printed().find("\xE2\x96\x88"), std::string::npos);  // the full block in UTF-8
    // Forty years is the most the field takes.
    f.run(kProjection + "{Down*5}41{Enter}");
    EXPECT_NE(f.message().find("TYPE A NUMBER OF YEARS FROM 1 TO 40"), std::string::npos);
}

TEST(Planner, ProjectionWithoutATransactionDisk) {
    PlannerFixture f;
    for (const char* file : {"GENERAL.INF", "TRANSACT.DAT", "TRECORD.CNT"})
        std::filesystem::remove(f.drives.directory('B') / file);
    f.run(kProjection);
    EXPECT_NE(f.message().find("INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE B"),
              std::string::npos)
        << f.screen();
    f.run(kProjection + "{Esc}");
    EXPECT_NE(f.console.text(2, 1, 80).find("LOANS    SAVINGS"), std::string::npos) << f.screen();
}

TEST(Planner, BackToTheMainMenuOnItsFunctions) {
    PlannerFixture f;
    EXPECT_EQ(f.run("{Right}{Right}{Right}{Enter}{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(f.block.handoverMenu, 2);
    // Keys nobody expects change nothing.
    EXPECT_EQ(f.run("{F3}x{Right}{Right}{Right}{F6}{Enter}{Enter}"), NextProgram::handOver("FINHUB.PRG"));
}

}  // namespace
}  // namespace homefin
