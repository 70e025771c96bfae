#include "programs/budgetupdate/budgetupdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/budget_file.h"
#include "programs/budgetupdate/actual_amounts.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/budget_test_disk.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::recordWithSplits;

// A checking and a charge account. The date is 07-04-26, so 2026 is offered.
const std::map<int, testing::TestAccount> kAccounts = {{1, {"CH", "FIRST CHECKING", 0}},
                                                       {6, {"VI", "VISA CARD", 0}}};

std::vector<std::string> firstDisk() {
    return {recordWithSplits({{300000, 1301}, {5000, 0}}, "EMPLOYER", "010526", "CH", "d"),
            recordWithSplits({{120000, 101}}, "LANDLORD", "020126", "CH", "101"),
            recordWithSplits({{8000, 301}}, "MARKET", "021526", "CH", "102"),
            recordWithSplits({{2000, 301}}, "RETURNED", "022026", "VI", "p"),  // a refund
            recordWithSplits({{4599, 302}}, "DINER", "030326", "VI", " "),
            recordWithSplits({{9999, 301}}, "LAST YEAR", "123125", "CH", "103")};
}

struct UpdateFixture : testing::BasicProgramFixture<testing::BeforeKeyConsole> {
    UpdateFixture() : BasicProgramFixture(ProgramId::BudgetUpdate) {
        installPrograms({"FINHUB.PRG"});
        testing::layTransactionDisk(drives, kAccounts, firstDisk());
    }
    NextProgram run(const std::string& script) {
        block.handoverMenu = 2;
        block.handoverItem = 2;
        return runFresh(runBudgetUpdate, ProgramId::BudgetUpdate, script);
    }
    void lay(const BudgetYear& budget) { testing::layBudget(drives, budget); }
    BudgetYear stored(int year) { return testing::storedBudget(drives, year); }
    std::string messageLine() const { return console.text(2, 1, 80); }
};

BudgetYear budgetWithAnIncomeCategoryTurnedExpense() {
    BudgetYear budget = newBudgetYear(2026);
    budget.lines[0].budget.fill(100000);
    budget.lines[0].actual.fill(777);  // a figure of an earlier update, replaced
    return budget;
}

// Each split to its category and month by the income statement's rule; a refund lowers what a
// category spent; the money of no category on its side; the budget amounts kept; the year
// before left out. A second run over the same disk gives the same file.
TEST(BudgetUpdateProgram, TheActualAmountsOfTheYear) {
    UpdateFixture f;
    f.lay(budgetWithAnIncomeCategoryTurnedExpense());
    EXPECT_EQ(f.run("{Enter}n"), NextProgram::end());
    EXPECT_NE(f.messageLine().find(
                  "ACTUAL AMOUNTS OF 2026 UPDATED FROM 5 TRANSACTIONS - PRESS ANY KEY"),
              std::string::npos)
        << f.messageLine();
    const BudgetYear budget = f.stored(2026);
    EXPECT_EQ(budget.lines[0].budget[0], 100000);
    EXPECT_EQ(budget.lines[0].actual[0], 0);
    EXPECT_EQ(budget.lines[0].actual[1], 120000);
    EXPECT_EQ(budget.lines[categorySequence(1301) - 1].actual[0], 300000);
    EXPECT_EQ(budget.lines[categorySequence(301) - 1].actual[1], 8000 - 2000);
    EXPECT_EQ(budget.lines[categorySequence(301) - 1].actual[11], 0);  // not December 2025
    EXPECT_EQ(budget.lines[categorySequence(302) - 1].actual[2], 4599);
    EXPECT_EQ(budget.notCategorisedIncome[0], 5000);
    EXPECT_EQ(budget.updated, "070426");

    const std::string once = f.drives.read('B', "BUDGET26.DAT");
    EXPECT_EQ(f.run("{Enter}n{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(f.drives.read('B', "BUDGET26.DAT"), once);
    EXPECT_EQ(f.block.handoverMenu, 2);
}

// An income category's actual amount is its income less its expenses, an expense category's
// the other way round: the kind the budget gives decides, not the side of each record.
TEST(BudgetUpdateProgram, TheKindOfACategoryDecidesTheSign) {
    statements::CategoryMonths months;
    months.categories[0][0] = {1000, 5000};  // 0101
    months.categories[1][0] = {1000, 5000};  // 0102, made income
    months.notCategorised[4] = {300, 200};
    BudgetYear budget = newBudgetYear(2026);
    budget.lines[1].income = true;
    budget.lines[2].actual[3] = 99;  // left from before: computed afresh
    budgetupdate::setActualAmounts(budget, months, "070426");
    EXPECT_EQ(budget.lines[0].actual[0], 4000);
    EXPECT_EQ(budget.lines[1].actual[0], -4000);
    EXPECT_EQ(budget.lines[2].actual[3], 0);
    EXPECT_EQ(budget.notCategorisedIncome[4], 300);
    EXPECT_EQ(budget.notCategorisedExpenses[4], 200);
    EXPECT_EQ(budgetupdate::groupedCount(1234), "1,234");
    EXPECT_EQ(budgetupdate::groupedCount(32767), "32,767");
    EXPECT_EQ(budgetupdate::groupedCount(5), "5");
}

// A second transaction disk in the same drive: its records are added; the budget disk is asked
// for again where the year's budget is not on the disk left in the drive.
TEST(BudgetUpdateProgram, ASecondTransactionDiskAndTheBudgetDiskBack) {
    UpdateFixture f;
    f.lay(budgetWithAnIncomeCategoryTurnedExpense());
    const auto budgetDisk = f.drives.root() / "budget-disk";
    f.console.beforeKey[2] = [&] {  // the other disk goes in at the prompt
        std::filesystem::create_directory(budgetDisk);
        std::filesystem::rename(f.drives.directory('B') / "BUDGET26.DAT",
                                budgetDisk / "BUDGET26.DAT");
        testing::layTransactionDisk(
            f.drives, kAccounts,
            {recordWithSplits({{4000, 301}}, "MARKET", "021726", "CH", "201")});
    };
    f.console.beforeKey[5] = [&] {  // and the budget disk again
        std::filesystem::rename(budgetDisk / "BUDGET26.DAT",
                                f.drives.directory('B') / "BUDGET26.DAT");
    };
    EXPECT_EQ(f.run("{Enter}y{Enter}nn{Enter}x"), NextProgram::handOver("FINHUB.PRG"));
    const BudgetYear budget = f.stored(2026);
    EXPECT_EQ(budget.lines[categorySequence(301) - 1].actual[1], 8000 - 2000 + 4000);
    EXPECT_EQ(budget.lines[0].budget[0], 100000);
}

TEST(BudgetUpdateProgram, AMissingOrDamagedBudget) {
    {
        UpdateFixture f;  // created on Y
        EXPECT_EQ(f.run("{Enter}ny{Enter}"), NextProgram::handOver("FINHUB.PRG"));
        EXPECT_EQ(f.stored(2026).lines[0].actual[1], 120000);
    }
    {
        UpdateFixture f;  // Esc at the budget disk prompt writes nothing
        EXPECT_EQ(f.run("{Enter}nn{Esc}"), NextProgram::handOver("FINHUB.PRG"));
        EXPECT_FALSE(f.drives.exists('B', "BUDGET26.DAT"));
    }
    {
        UpdateFixture f;
        f.drives.write('B', "BUDGET26.DAT", "short");
        EXPECT_EQ(f.run("{Enter}n"), NextProgram::end());
        EXPECT_NE(f.messageLine().find("BUDGET26.DAT CANNOT BE READ: IS 5 BYTES"),
                  std::string::npos)
            << f.messageLine();
        EXPECT_EQ(f.run("{Enter}n{Enter}"), NextProgram::handOver("FINHUB.PRG"));
        EXPECT_EQ(f.drives.read('B', "BUDGET26.DAT"), "short");
    }
}

// A year across the turn of the century: 00 is 2000, and December 1999 stays out of it.
TEST(BudgetUpdateProgram, TheYear2000) {
    UpdateFixture f;
    testing::layTransactionDisk(
        f.drives, kAccounts,
        {recordWithSplits({{1000, 301}}, "MARKET", "123199", "CH", "101"),
         recordWithSplits({{2000, 301}}, "MARKET", "010100", "CH", "102")});
    f.lay(newBudgetYear(2000));
    EXPECT_EQ(f.run("00{Enter}n{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(f.stored(2000).lines[categorySequence(301) - 1].actual[0], 2000);
    EXPECT_EQ(f.stored(2000).lines[categorySequence(301) - 1].actual[11], 0);
}

// A full disk at the write (a file-size limit) keeps the old file whole.
TEST(BudgetUpdateProgram, AFailedWriteKeepsTheOldFile) {
    UpdateFixture f;
    f.lay(budgetWithAnIncomeCategoryTurnedExpense());
    const std::string before = f.drives.read('B', "BUDGET26.DAT");
    {
        testing::FileSizeLimit limit(1000);
        f.run("{Enter}n{Enter}");
    }
    EXPECT_NE(f.screen().find("THE ACTUAL AMOUNTS WERE NOT WRITTEN"), std::string::npos)
        << f.screen();
    EXPECT_EQ(f.drives.read('B', "BUDGET26.DAT"), before);
}

}  // namespace
}  // namespace homefin
