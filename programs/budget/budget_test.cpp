#include "programs/budget/budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/budget_file.h"
#include "tests/support/budget_test_disk.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

// The date is 07-04-26: 2026 and July are offered. The budget menu opens on BUDGET, as FINHUB
// starts the program.
struct BudgetFixture : testing::ProgramFixture {
    BudgetFixture() : testing::ProgramFixture(ProgramId::Budget) {
        block.handoverMenu = 1;
        block.handoverItem = 2;
        installPrograms({"FINHUB.PRG"});
        testing::layTransactionDisk(drives, {{1, {"CH", "FIRST CHECKING", 0}}});
        printToFile();
    }
    // Each run as FINHUB starts it (the one before left the block set for FINHUB's return).
    NextProgram run(const std::string& script) {
        block.handoverMenu = 1;
        block.handoverItem = 2;
        return runFresh(runBudget, ProgramId::Budget, script);
    }
    void lay(const BudgetYear& budget) { testing::layBudget(drives, budget); }
    BudgetYear stored(int year) { return testing::storedBudget(drives, year); }
    bool shows(const std::string& text) const { return screen().find(text) != std::string::npos; }
};

constexpr const char* kEnterChange = "{Enter}{Enter}";  // BUDGET, "Enter/Change Budget"

std::array<std::int64_t, 12> every(std::int64_t cents) {
    std::array<std::int64_t, 12> months{};
    months.fill(cents);
    return months;
}

TEST(BudgetProgram, ANewYearIsOfferedAndABudgetEnteredForAllMonths) {
    BudgetFixture f;
    f.run("{Enter}");
    EXPECT_TRUE(f.shows("NO BUDGET FOR 2026 - CREATE IT?(Y/N)")) << f.screen();
    EXPECT_EQ(f.run("{Enter}n{Esc}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_FALSE(f.drives.exists('B', "BUDGET26.DAT"));
    EXPECT_EQ(f.block.handoverMenu, 2);  // FINHUB opens on FUNCTIONS
    // The bar's EXIT, "Main Menu".
    EXPECT_EQ(f.run("{Enter}y{Right}{Right}{Enter}{Enter}"), NextProgram::handOver("FINHUB.PRG"));

    f.run(std::string("{Enter}y") + kEnterChange + "0101{Enter}100{F2}");
    EXPECT_TRUE(f.shows("CATEGORY 0101 Rent/Mortgage")) << f.screen();
    EXPECT_TRUE(f.shows("DECEMBER            100.00")) << f.screen();
    EXPECT_TRUE(f.shows("YEAR TOTAL        1,200.00")) << f.screen();
    f.run(std::string("{Enter}") + kEnterChange + "0101{Enter}100{F2}{F1}");
    EXPECT_TRUE(f.shows("0101 STORED")) << f.screen();
    EXPECT_EQ(f.stored(2026).lines[0].budget, every(10000));
}

// What is typed after the last F1 is not stored; PgDn carries the typed amounts to the next
// category, and F1 there stores both; an amount below zero is refused at its field.
TEST(BudgetProgram, EscLeavesWhatF1DidNotStore) {
    BudgetFixture f;
    f.lay(newBudgetYear(2026));
    f.run(std::string("{Enter}") + kEnterChange + "0301{Enter}50{F2}{Esc}{Esc}");
    EXPECT_EQ(f.stored(2026).lines[categorySequence(301) - 1].budget, every(0));

    f.run(std::string("{Enter}") + kEnterChange + "0301{Enter}50{F2}{PgDn}");
    EXPECT_TRUE(f.shows("CATEGORY 0302 Restaurants")) << f.screen();
    f.run(std::string("{Enter}") + kEnterChange +
          "0301{Enter}50{F2}{PgDn}{Down}{Down}20{Up}{Up}{Up}e{F1}");
    BudgetYear stored = f.stored(2026);
    EXPECT_EQ(stored.lines[categorySequence(301) - 1].budget, every(5000));
    EXPECT_EQ(stored.lines[categorySequence(302) - 1].budget[2], 2000);

    // The kind: 1301 is income until the user says otherwise; a kind other than I or E and an
    // amount below zero are not stored.
    f.run(std::string("{Enter}") + kEnterChange + "1301{Enter}{Up}x{F1}-5{F1}");
    EXPECT_TRUE(f.stored(2026).lines[categorySequence(1301) - 1].income);
    f.run(std::string("{Enter}") + kEnterChange + "1301{Enter}-5{F1}");
    EXPECT_EQ(f.stored(2026).lines[categorySequence(1301) - 1].budget[0], 0);
    f.run(std::string("{Enter}") + kEnterChange + "1301{Enter}{Up}e{F1}");
    EXPECT_FALSE(f.stored(2026).lines[categorySequence(1301) - 1].income);
}

TEST(BudgetProgram, CopyAYearAndBudgetFromActualAmounts) {
    BudgetFixture f;
    BudgetYear last = newBudgetYear(2025);
    last.lines[0].budget = every(120000);
    last.lines[2].actual = every(10000);
    f.lay(last);
    BudgetYear now = newBudgetYear(2026);
    now.lines[0].actual[0] = 4321;
    f.lay(now);

    // N at the question changes nothing.
    f.run("{Enter}{Enter}{Down}{Enter}{Enter}n");
    EXPECT_EQ(f.stored(2026).lines[0].budget, every(0));
    f.run("{Enter}{Enter}{Down}{Enter}{Enter}y");
    EXPECT_TRUE(f.shows("THE BUDGET OF 2025 COPIED TO 2026 - PRESS ANY KEY")) << f.screen();
    EXPECT_EQ(f.stored(2026).lines[0].budget, every(120000));
    EXPECT_EQ(f.stored(2026).lines[0].actual[0], 4321);

    f.run("{Enter}{Enter}{Down}{Down}{Enter}{Enter}5{Enter}y");
    EXPECT_TRUE(f.shows("MADE FROM THE ACTUAL AMOUNTS OF 2025")) << f.screen();
    EXPECT_EQ(f.stored(2026).lines[2].budget, every(10500));
    EXPECT_EQ(f.stored(2026).lines[0].budget, every(0));

    // A year without a budget file is said, and nothing changes.
    f.run("{Enter}{Enter}{Down}{Enter}2020{Enter}");
    EXPECT_TRUE(f.shows("NO BUDGET FOR 2020 - PRESS ANY KEY")) << f.screen();
}

// Two digits are read as the other two-digit years: 99 is 1999 and 00 is 2000.
TEST(BudgetProgram, YearsAcrossTheTurnOfTheCentury) {
    for (const auto& [typed, file] : std::vector<std::pair<std::string, std::string>>{
             {"99", "BUDGET99.DAT"}, {"1999", "BUDGET99.DAT"}, {"00", "BUDGET00.DAT"},
             {"2000", "BUDGET00.DAT"}}) {
        BudgetFixture f;
        f.run(typed + "{Enter}");
        const std::string year = file == "BUDGET99.DAT" ? "1999" : "2000";
        EXPECT_TRUE(f.shows("NO BUDGET FOR " + year + " - CREATE IT?(Y/N)")) << typed;
        f.run(typed + "{Enter}y");
        EXPECT_TRUE(f.drives.exists('B', file)) << typed;
        EXPECT_TRUE(f.shows("YEAR " + year)) << typed;
    }
    BudgetFixture f;
    f.run("2150{Enter}");  // a year the two digits of the file cannot name
    EXPECT_FALSE(f.shows("CREATE IT")) << f.screen();
}

// A damaged file is named with what is wrong, and left as it is; so is one cut short.
TEST(BudgetProgram, ADamagedBudgetIsRefusedAndKept) {
    BudgetFixture f;
    std::string text = budgetFileText(newBudgetYear(2026));
    text[kBudgetRecordLength + 4] = 'Q';
    f.drives.write('B', "BUDGET26.DAT", text);
    f.run("{Enter}");
    EXPECT_TRUE(f.shows("BUDGET26.DAT CANNOT BE READ: RECORD 2 (0102): THE KIND")) << f.screen();
    f.run("{Enter}x");
    EXPECT_TRUE(f.shows("BUDGET FOR WHICH YEAR?")) << f.screen();
    EXPECT_EQ(f.drives.read('B', "BUDGET26.DAT"), text);
    f.drives.write('B', "BUDGET26.DAT", "0101E  ");
    f.run("{Enter}");
    EXPECT_TRUE(f.shows("CANNOT BE READ: IS 7 BYTES, NOT 46150")) << f.screen();
}

TEST(BudgetProgram, AMissingBudgetDiskIsAskedFor) {
    BudgetFixture f;
    std::filesystem::remove_all(f.drives.directory('B'));
    f.run("");
    EXPECT_TRUE(f.shows("INSERT BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY"))
        << f.screen();
    EXPECT_EQ(f.run("{Esc}"), NextProgram::handOver("FINHUB.PRG"));
}

BudgetYear reportedYear() {
    BudgetYear budget = newBudgetYear(2026);
    budget.lines[0].budget = every(100000);
    budget.lines[0].actual = every(110000);
    budget.lines[categorySequence(1301) - 1].budget = every(300000);
    budget.lines[categorySequence(1301) - 1].actual[6] = 150000;
    budget.notCategorisedExpenses[6] = 2500;
    return budget;
}

TEST(BudgetProgram, TheReportsOnTheScreen) {
    BudgetFixture f;
    f.lay(reportedYear());
    const std::string reports = "{Enter}{Right}{Enter}";
    f.run(reports + "{Enter}{Enter}s");
    for (const char* text : {"BUDGET VS ACTUAL", "JULY 2026", "1301 Salary/Wages",
                             "3,000.00    1,500.00   -1,500.00  50%",
                             "0101 Rent/Mortgage", "1,000.00    1,100.00     -100.00 110%",
                             "Not categorised", "25.00", "PRESS ANY KEY TO CONTINUE"})
        EXPECT_TRUE(f.shows(text)) << text << "\n" << f.screen();
    f.run(reports + "{Down}{Enter}3{Enter}s");
    EXPECT_TRUE(f.shows("JANUARY TO MARCH 2026")) << f.screen();
    EXPECT_TRUE(f.shows("3,000.00    3,300.00     -300.00 110%")) << f.screen();
    f.run(reports + "{Down}{Down}{Enter}s");
    EXPECT_TRUE(f.shows("THE YEAR 2026 BY MONTH")) << f.screen();
    EXPECT_TRUE(f.shows("JUL      3,000.00   1,500.00   1,000.00   1,125.00")) << f.screen();
    // A month outside 1 to 12 is not taken.
    f.run(reports + "{Enter}13{Enter}");
    EXPECT_TRUE(f.shows("REPORT FOR WHICH MONTH (1-12)?")) << f.screen();
    EXPECT_EQ(f.dataFiles().count("BUDGET26.DAT"), 1u);
}

TEST(BudgetProgram, TheReportOnThePrinterInPagesOf66Lines) {
    BudgetFixture f;
    f.lay(reportedYear());
    f.run("{Enter}{Right}{Enter}{Enter}{Enter}py");
    const std::string printed = f.printed();
    EXPECT_NE(printed.find("BUDGET VS ACTUAL"), std::string::npos) << printed;
    EXPECT_NE(printed.find("TOTAL EXPENSES"), std::string::npos);
    std::size_t lines = 0;
    for (char c : printed) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines % 66, 0u) << printed;
    EXPECT_GT(lines, 0u);
}

}  // namespace
}  // namespace homefin
