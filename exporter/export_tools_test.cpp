// The exports opened by the tools they are for: the journal by hledger and ledger, the CSV by
// gnumeric's ssconvert, the QIF by the suite's own import on a fresh drive. Each runs the real
// `homefin export` on the books of every kind of record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "exporter/books_test_fixture.h"
#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/index_codes.h"
#include "tests/support/spreadsheet.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::runCommand;

using testing::quoted;

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool installed(const char* program) {
    int status = -1;
    runCommand(std::string("command -v ") + program + " >/dev/null 2>&1", &status);
    return status == 0;
}

// "AMOUNT  ACCOUNT" lines of a flat balance report, by account, in cents (ledger writes 204.5
// where hledger writes 204.50).
std::map<std::string, std::int64_t> balances(const std::string& report) {
    std::map<std::string, std::int64_t> found;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string amount;
        if (!(words >> amount)) continue;
        std::string account;
        std::getline(words, account);
        account.erase(0, account.find_first_not_of(' '));
        if (!account.empty()) found[account] = std::llround(std::strtod(amount.c_str(), nullptr) * 100);
    }
    return found;
}

// What GENERAL.INF holds, as the journal names the accounts (a liability negative).
const std::map<std::string, std::int64_t> kBookBalances = {
    {"Assets:Checking:CH Main checking", 20450},
    {"Assets:Checking:SV Savings", 60000},
    {"Assets:Checking:OL Old account", 7500},
    {"Liabilities:Charge:VI Visa card", -10000},
};

class ExportTools : public ::testing::Test {
  protected:
    void SetUp() override { testing::layBooks(home_); }
    fs::path exported(const std::string& arguments, const std::string& name) {
        const fs::path file = home_.path() / name;
        const testing::CommandRun run =
            testing::homefinCommand(home_.path(), "export " + arguments + " --output " + quoted(file));
        EXPECT_EQ(run.status, 0) << run.output;
        return file;
    }
    testing::TerminalHome home_;
};

TEST_F(ExportTools, TheJournalChecksInHledgerAndGivesEveryAccountsBalance) {
    if (!installed("hledger")) GTEST_SKIP() << "hledger is not installed (scripts/setup-machine)";
    const fs::path journal = exported("ledger", "books.journal");
    int status = -1;
    std::string check = runCommand("hledger -f " + quoted(journal) + " check 2>&1", &status);
    EXPECT_EQ(status, 0) << check << fileText(journal);
    // Declared accounts too: nothing is spelled two ways.
    check = runCommand("hledger -f " + quoted(journal) + " check accounts 2>&1", &status);
    EXPECT_EQ(status, 0) << check;
    std::map<std::string, std::int64_t> shown = balances(
        runCommand("hledger -f " + quoted(journal) + " balance --flat -N 2>&1", &status));
    for (const auto& [account, balance] : kBookBalances)
        EXPECT_EQ(shown[account], balance) << account << "\n" << fileText(journal);
    // The transfer moves money and is neither income nor an expense; the asset and the
    // liability splits reach their holdings; a record of no account is cash.
    EXPECT_EQ(shown["Assets:Holdings:2001"], 30000);
    EXPECT_EQ(shown["Liabilities:Holdings:3001"], 40000);
    EXPECT_EQ(shown["Assets:Cash"], -1500);
    EXPECT_EQ(shown["Income:INCOME:Salary"], -200000);
    EXPECT_EQ(shown["Expenses:FOOD:Groceries"], 11550);
    EXPECT_EQ(shown["Expenses:OTHER:Misc"], 50000);
    // Cleared records are cleared in the journal: the cheque 101 and the deposit, not the
    // cheque 102.
    std::string cleared = runCommand(
        "hledger -f " + quoted(journal) + " register --cleared -O csv 'Assets:Checking:CH' 2>&1");
    EXPECT_NE(cleared.find("Landlord"), std::string::npos) << cleared;
    EXPECT_EQ(cleared.find("Grocer"), std::string::npos) << cleared;
    EXPECT_EQ(cleared.find("SALE"), std::string::npos) << cleared;
}

TEST_F(ExportTools, APeriodOrAnAccountEndsOnTheBalanceOfItsLastDay) {
    if (!installed("hledger")) GTEST_SKIP() << "hledger is not installed (scripts/setup-machine)";
    struct Case {
        const char* options;
        const char* account;
        std::int64_t balance;  // hledger's total of the account
        std::int64_t opening;  // what "Opening balance" carries, 0 for none
    };
    const Case cases[] = {
        // Up to the cash withdrawal of 01/05: the balance its record holds.
        {"--to 01/05/26", "Assets:Checking:CH Main checking", 101950, 0},
        // From 01/06 on: the balance before it opens the account, the rest follows.
        {"--from 01/06/26 --account CH", "Assets:Checking:CH Main checking", 20450, 101950},
        {"--from 01/06/26 --to 01/07/26 --account VI", "Liabilities:Charge:VI Visa card", -10000,
         0},
        {"--account SV", "Assets:Checking:SV Savings", 60000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const fs::path journal = exported(std::string("ledger ") + c.options, "period.journal");
        int status = -1;
        EXPECT_EQ(runCommand("hledger -f " + quoted(journal) + " check 2>&1", &status), "");
        std::map<std::string, std::int64_t> shown = balances(
            runCommand("hledger -f " + quoted(journal) + " balance --flat -N 2>&1", &status));
        EXPECT_EQ(shown[c.account], c.balance) << fileText(journal);
        std::map<std::string, std::int64_t> opening = balances(runCommand(
            "hledger -f " + quoted(journal) + " balance --flat -N desc:'Opening balance' 2>&1",
            &status));
        EXPECT_EQ(opening[c.account], c.opening) << fileText(journal);
    }
    // Only the account asked for, and a transfer it took part in whole.
    const std::string card = fileText(exported("ledger --account VI", "card.journal"));
    EXPECT_EQ(card.find("Employer"), std::string::npos);
    EXPECT_NE(card.find("Card payment  ; record 7 and 8"), std::string::npos) << card;
}

TEST_F(ExportTools, LedgerReadsTheJournalWithoutAWarningAndGivesTheSameBalances) {
    if (!installed("ledger")) GTEST_SKIP() << "ledger is not installed (scripts/setup-machine)";
    const fs::path journal = exported("ledger", "books.ledger");
    int status = -1;
    std::string report = runCommand(
        "ledger --strict -f " + quoted(journal) + " balance --flat --no-total 2>&1", &status);
    EXPECT_EQ(status, 0) << report;
    EXPECT_EQ(report.find("arning"), std::string::npos) << report;
    std::map<std::string, std::int64_t> shown = balances(report);
    for (const auto& [account, balance] : kBookBalances)
        EXPECT_EQ(shown[account], balance) << account << "\n" << report;
}

TEST_F(ExportTools, TheCsvOpensInASpreadsheetWithTheSameAmounts) {
    if (!testing::spreadsheetProgramInstalled()) GTEST_SKIP() << testing::kNoSpreadsheetProgram;
    const fs::path csv = exported("csv", "books.csv");
    auto rows = testing::openInSpreadsheet(csv);
    const std::vector<std::string> records = testing::booksRecords();
    ASSERT_EQ(rows.size(), records.size() + 1);
    EXPECT_EQ(rows[0][4], "payee");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string>& row = rows[i + 1];
        ASSERT_EQ(row.size(), 20u) << i;
        SCOPED_TRACE(row[4]);
        EXPECT_EQ(testing::cellNumber(row[0]), static_cast<double>(i + 1));
        EXPECT_EQ(std::llround(testing::cellNumber(row[6]) * 100),
                  transactionMoney(records[i], kBalanceField));
        EXPECT_EQ(std::llround(testing::cellNumber(row[9]) * 100),
                  transactionMoney(records[i], splitAmountField(0)));
    }
    // Signed as the account sees it: the deposit adds, the cheque takes off, the charge adds
    // to what the card owes; the payee with a comma-free semicolon and two blanks is whole.
    EXPECT_EQ(rows[2][5], "2000");
    EXPECT_EQ(rows[3][5], "-800");
    EXPECT_EQ(rows[6][5], "400");
    EXPECT_EQ(rows[8][5], "-300");
    EXPECT_EQ(rows[4][4], "Grocer; Market  Hall");
}

// The splits of a record that share out its amount, and what they leave uncovered as 0000.
std::vector<std::pair<int, std::int64_t>> amountSplits(const std::string& record) {
    std::vector<std::pair<int, std::int64_t>> splits;
    std::int64_t uncovered = transactionMoney(record, kAmountField);
    for (int split = 0; split < kSplitCount; ++split) {
        const int code = splitIndex(record, split);
        const std::int64_t cents = transactionMoney(record, splitAmountField(split));
        if (!countsAgainstAmount(code) || (cents == 0 && code == 0)) continue;
        splits.emplace_back(code, cents);
        uncovered -= cents;
    }
    if (uncovered != 0) splits.emplace_back(0, uncovered);
    return splits;
}

TEST_F(ExportTools, TheQifOfAnAccountImportsIntoAFreshDriveAsTheSameRecords) {
    struct Case {
        const char* id;
        int slot;
        std::int64_t balance;
    };
    for (const Case& account : {Case{"CH", 1, 20450}, Case{"VI", 6, 10000}, Case{"SV", 2, 60000}}) {
        SCOPED_TRACE(account.id);
        const fs::path qif = exported(std::string("qif --account ") + account.id,
                                      std::string(account.id) + ".qif");
        testing::TerminalHome fresh;
        testing::layTransactionDisk(fresh, {{account.slot, {account.id, "Fresh", 0}}}, {}, false);
        fresh.write('B', "TRCAT.DAT", testing::booksCategoryFile());
        const testing::CommandRun imported =
            testing::homefinCommand(fresh.path(), "import " + quoted(qif) + " --account " + account.id);
        ASSERT_EQ(imported.status, 0) << imported.output << fileText(qif);

        std::vector<std::string> expected;
        std::string lastDate;
        for (std::string record : testing::booksRecords()) {
            // An undated record takes the date of the record before it in the register.
            const std::string date = transactionField(record, kDateField);
            if (transactionField(record, kAccountIdField) != account.id) {
                if (date != "      ") lastDate = date;
                continue;
            }
            if (isBalanceForward(record)) {
                // It goes in as the step it makes: from nothing to the balance it carries.
                setTransactionMoney(record, kAmountField, transactionMoney(record, kBalanceField));
                record = testing::withSplits(record, {});
            }
            if (transactionField(record, kDateField) == "      ")
                setTransactionField(record, kDateField, lastDate);
            lastDate = transactionField(record, kDateField);
            expected.push_back(record);
        }
        const std::string records = fresh.read('B', "TRANSACT.DAT");
        ASSERT_EQ(records.size(), expected.size() * kTransactionLength) << imported.output;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::string record = testing::recordAt(records, static_cast<int>(i + 1));
            SCOPED_TRACE(transactionField(expected[i], kPayeeField));
            EXPECT_EQ(transactionField(record, kDateField), transactionField(expected[i], kDateField));
            EXPECT_EQ(transactionField(record, kPayeeField),
                      transactionField(expected[i], kPayeeField));
            EXPECT_EQ(transactionMoney(record, kAmountField),
                      transactionMoney(expected[i], kAmountField));
            EXPECT_EQ(amountSplits(record), amountSplits(expected[i]));
        }
        const std::string general = fresh.read('B', "GENERAL.INF");
        EXPECT_EQ(accountBalance(general.substr(static_cast<std::size_t>(account.slot - 1) *
                                                    kAccountRecordLength,
                                                kAccountRecordLength),
                                 account.slot),
                  account.balance);
    }
}


// What each category gets of a record's amount, with the uncovered part under 0000.
std::map<int, std::int64_t> categoryShares(const std::string& record) {
    std::map<int, std::int64_t> shares;
    for (const auto& [code, cents] : amountSplits(record))
        if (cents != 0) shares[code] += cents;
    return shares;
}

// Six splits and a part they leave uncovered are seven, one more than the import takes: the
// uncovered part is folded in without moving a cent between categories where the record
// leaves room, and a record that leaves none is told of (and refused by the import, not lost).
TEST(ExportQifSplits, SixSplitsAndAnUncoveredPartImportWhereTheyCan) {
    using testing::storedRecord;
    using testing::withSplits;
    const std::vector<std::string> records = {
        withSplits(storedRecord("CH", "101", "010226", "No category among them", 10000, 0),
                   {{1000, 301}, {1000, 302}, {1000, 201}, {1000, 202}, {1000, 0}, {1000, 401}}),
        withSplits(storedRecord("CH", "102", "010326", "A split of nothing", 10000, 0),
                   {{1000, 301}, {0, 302}, {1000, 201}, {1000, 202}, {1000, 101}, {1000, 401}}),
        withSplits(storedRecord("CH", "d", "010426", "One category twice", 10000, 0),
                   {{1000, 101}, {1000, 102}, {1000, 201}, {1000, 202}, {-500, 101}, {1000, 401}}),
        withSplits(storedRecord("CH", "104", "010526", "Six categories", 10000, 0),
                   {{1000, 301}, {1000, 302}, {1000, 201}, {1000, 202}, {1000, 101}, {1000, 401}}),
    };
    testing::TerminalHome home;
    testing::layTransactionDisk(home, {{1, {"CH", "Checking", -20000}}}, records, false);
    home.write('B', "TRCAT.DAT", testing::booksCategoryFile());
    const fs::path qif = home.path() / "CH.qif";
    const testing::CommandRun run = testing::homefinCommand(
        home.path(), "export qif --account CH --output " + quoted(qif));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("1 record(s) written with seven splits"), std::string::npos)
        << run.output;

    testing::TerminalHome fresh;
    testing::layTransactionDisk(fresh, {{1, {"CH", "Fresh", 0}}}, {}, false);
    fresh.write('B', "TRCAT.DAT", testing::booksCategoryFile());
    const testing::CommandRun imported =
        testing::homefinCommand(fresh.path(), "import " + quoted(qif) + " --account CH");
    EXPECT_NE(imported.output.find("more than six splits"), std::string::npos) << imported.output;
    const std::string register_ = fresh.read('B', "TRANSACT.DAT");
    ASSERT_EQ(register_.size(), 3 * kTransactionLength) << imported.output << fileText(qif);
    for (int n = 1; n <= 3; ++n) {
        const std::string record = testing::recordAt(register_, n);
        const std::string& original = records[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE(transactionField(original, kPayeeField));
        EXPECT_EQ(transactionField(record, kPayeeField), transactionField(original, kPayeeField));
        EXPECT_EQ(transactionMoney(record, kAmountField), transactionMoney(original, kAmountField));
        EXPECT_EQ(categoryShares(record), categoryShares(original));
    }
}

}  // namespace
}  // namespace homefin
