/*
 * Runs the balance sheet program with scripted keys against a small test disk and checks the
 * screen, the printed text and where the program goes next. The fixture lays the same accounts and
 * asset records for each program test, and a test then damages or removes one part to see what
 * changes. One test skips the program and builds a sheet directly from accounts and records.
 * Amounts are in cents, so 25000000 is 250,000.00.
 */
#include "programs/balsht/balsht.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "common/statements/balance_sheet.h"
#include "formats/asset_record.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"

namespace homefin {
namespace {

using testing::assetRecord;
using testing::storedRecord;

// Two checking accounts and a charge account, whose balances their transactions give; a house,
// a mortgage, and a car sold (deleted).
struct BalshtFixture : testing::ProgramFixture {
    // The stored checking balance can be changed while its one transaction stays at 150000;
    // another value puts the account out of balance.
    explicit BalshtFixture(std::int64_t storedChecking = 150000)
        : testing::ProgramFixture(ProgramId::BalanceSheet) {
        installPrograms({"FINHUB.PRG"});
        testing::layTransactionDisk(drives,
                                    {{1, {"CH", "FIRST CHECKING", storedChecking}},
                                     {2, {"SV", "SAVINGS", 1000025}},
                                     {6, {"VI", "VISA CARD", 35075}}},
                                    {storedRecord("CH", "d", "070126", "SALARY", 150000, 150000),
                                     storedRecord("SV", "d", "070126", "OPENING", 1000025, 1000025),
                                     storedRecord("VI", " ", "070226", "GROCER", 35075, 35075)});
        // With these records the assets are 1,500.00 + 10,000.25 + 250,000.00 = 261,500.25 and the
        // liabilities 350.75 + 180,000.00 = 180,350.75, which leaves 81,149.50. The deleted car
        // would add 9,000.00 if it were counted.
        const std::string records = assetRecord(1, "HOUSE", 2100, 25000000) +
                                    assetRecord(2, "MORTGAGE", 3100, 18000000) +
                                    deletedAssetRecord(assetRecord(3, "CAR", 2200, 900000));
        drives.write('B', "ASSTLIAB.DAT", records);
        // The count is 3 because the deleted record still takes a place in the file.
        drives.write('B', "ARECORD.CNT", testing::counterFile(3));
        printToFile();
    }
    NextProgram run(const std::string& script) {
        return runFresh(runBalsht, ProgramId::BalanceSheet, script);
    }
};

TEST(BalanceSheet, SidesTotalsAndNetWorthAreExact) {
    BalshtFixture f;
    // Taken before both runs and compared after them, to show that neither the screen pages nor
    // the way back to the menu changes a data file.
    const auto before = f.dataFiles();
    EXPECT_EQ(f.run("s"), NextProgram::end());  // the pages wait for a key
    const std::string screen = f.screen();
    for (const char* expected :
         {"BALANCE SHEET AS OF 07/04/26", "CH FIRST CHECKING", "SV SAVINGS", "0001 HOUSE",
          "250,000.00", "TOTAL ASSETS", "261,500.25", "VI VISA CARD", "0002 MORTGAGE", "180,350.75",
          "NET WORTH", "81,149.50"})
        EXPECT_NE(screen.find(expected), std::string::npos) << expected << "\n" << screen;
    // The record number is searched for, not the name, as the number would show in any line made
    // for the record.
    EXPECT_EQ(screen.find("0003"), std::string::npos);  // the car sold
    EXPECT_EQ(screen.find("BALANCE FORWARD"), std::string::npos);
    EXPECT_NE(screen.find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
    EXPECT_EQ(f.run("s{Enter}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_EQ(f.dataFiles(), before);
}

// Checks the sorting into sides without a disk. Account index 0 counts as an asset and index 5 as
// a liability: 100 + 1000 = 1100 against 40 + 700 = 740. The codes 2999 and 3000 lie on either
// side of the border between assets and liabilities, and 1234 belongs to neither, so its 99999
// appears in no total.
TEST(BalanceSheet, BuildsFromAccountsAndRecords) {
    AccountTable accounts;
    accounts.slots[0] = {"CH", "", 100, false, ""};
    accounts.slots[5] = {"VI", "", 40, false, ""};
    const statements::BalanceSheet sheet = statements::buildBalanceSheet(
        accounts, {assetRecord(1, "BOAT", 2999, 1000), assetRecord(2, "LOAN", 3000, 700),
                   assetRecord(3, "ODD", 1234, 99999)});
    EXPECT_EQ(sheet.totalAssets, 1100);
    EXPECT_EQ(sheet.totalLiabilities, 740);
    EXPECT_EQ(sheet.netWorth(), 360);
    EXPECT_EQ(sheet.assets.size(), 2u);
    EXPECT_EQ(sheet.liabilities.size(), 2u);
}

TEST(BalanceSheet, ToThePrinter) {
    BalshtFixture f;
    // Unlike the screen pages, the printed sheet waits for no key at the end, so the script runs
    // through to FINHUB.
    EXPECT_EQ(f.run("py"), NextProgram::handOver("FINHUB.PRG"));
    const std::string printed = f.printed();
    // The heading has 28 characters and its CR LF two more, so the first 30 must match exactly,
    // with nothing printed ahead of them.
    EXPECT_EQ(printed.substr(0, 30), "BALANCE SHEET AS OF 07/04/26\r\n");
    EXPECT_NE(printed.find("NET WORTH"), std::string::npos);
    EXPECT_NE(printed.find("81,149.50\r\n"), std::string::npos);
    // One page of 66 lines, numbered.
    std::size_t lines = 0;
    // Counts line ends, stepping over both characters of each one found. The short sheet must
    // still fill its page to 66 lines.
    for (std::size_t at = printed.find("\r\n"); at != std::string::npos;
         at = printed.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 66u);
    EXPECT_NE(printed.find(std::string(37, ' ') + "-1-\r\n"), std::string::npos);
}

// A stored balance the transactions do not give: the message line warns before the sheet, and
// the sheet names the account.
TEST(BalanceSheet, WarnsWhenAnAccountIsOutOfBalance) {
    BalshtFixture f(160000);
    // With no keys to read, the program stops at its first wait, which is the warning. It is
    // called directly here, so the end of the script shows as an exception.
    f.console.type("");
    EXPECT_THROW(runBalsht(f.context), KeyScriptEnded);
    EXPECT_NE(f.console.text(2, 3, 76).find("OUT OF BALANCE: CH - USE BALANCE FORWARD"),
              std::string::npos)
        << f.screen();
    // Enter passes the warning and s then picks the screen.
    EXPECT_EQ(f.run("{Enter}s"), NextProgram::end());
    EXPECT_NE(f.screen().find(
                  "* ACCOUNT CH IS OUT OF BALANCE WITH ITS TRANSACTIONS: RUN BALANCE FORWARD"),
              std::string::npos);
    // The extra 10000 cents raise the net worth by 100.00, from 81,149.50 to 81,249.50.
    EXPECT_NE(f.screen().find("81,249.50"), std::string::npos);  // the stored balance counts
}

TEST(BalanceSheet, WithoutAssetFilesShowsTheAccountsAlone) {
    BalshtFixture f;
    // Without the house and the mortgage, 11,500.25 in the accounts less 350.75 on the card leaves
    // 11,149.50.
    std::filesystem::remove(f.drives.directory('B') / "ASSTLIAB.DAT");
    EXPECT_EQ(f.run("s"), NextProgram::end());
    EXPECT_NE(f.screen().find("11,149.50"), std::string::npos) << f.screen();
}

// A counter that holds a count below 0 names no count: the records the file holds count, as in
// the asset programs, so the net worth does not lose the house and the mortgage.
TEST(BalanceSheet, ADamagedAssetCounterCountsTheRecordsTheFileHolds) {
    BalshtFixture f;
    // The three records are still in the file, so the net worth must be the same as with a good
    // counter.
    f.drives.write('B', "ARECORD.CNT", testing::counterFile(-1));
    EXPECT_EQ(f.run("s"), NextProgram::end());
    EXPECT_NE(f.screen().find("NET WORTH"), std::string::npos) << f.screen();
    EXPECT_NE(f.screen().find("81,149.50"), std::string::npos) << f.screen();
}

// In balance, the program shows no warning, so this Esc answers the choice of screen or printer,
// and nothing may have been printed.
TEST(BalanceSheet, EscLeavesToFinhub) {
    BalshtFixture f;
    EXPECT_EQ(f.run("{Esc}"), NextProgram::handOver("FINHUB.PRG"));
    EXPECT_TRUE(f.printed().empty());
}

}  // namespace
}  // namespace homefin
