#pragma once
// Test support: a data disk with a record of every kind the exports must carry (a deposit,
// cheques, cash, a withdrawal, charges and a card payment, splits over several categories,
// 0000, an asset and a liability split, a transfer stored as its two records, a
// balance-forward record, a record of no account, an undated record, cleared and outstanding
// records, payees a journal could misread) and an account with an opening balance and no
// records. GENERAL.INF holds the balances Balance Forward leaves. Only tests include this.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "formats/code_lists.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/tmux_session.h"

namespace homefin::testing {

// The category list: "Misc" twice (a QIF names it by code), pages 1 to 4.
inline std::string booksCategoryFile() {
    CategoryNames names;
    names.titles[0] = "INCOME";
    names.names[0][0] = "Salary";
    names.names[0][1] = "Interest";
    names.titles[1] = "HOUSING";
    names.names[1][0] = "Rent";
    names.names[1][1] = "Repairs";
    names.titles[2] = "FOOD";
    names.names[2][0] = "Groceries";
    names.names[2][1] = "Misc";
    names.titles[3] = "OTHER";
    names.names[3][0] = "Misc";
    return categoryFileText(names);
}

inline const std::map<int, TestAccount>& booksAccounts() {
    static const std::map<int, TestAccount> accounts = {
        {1, {"CH", "Main checking", 20450}},
        {2, {"SV", "Savings", 60000}},
        {3, {"OL", "Old account", 7500}},
        {6, {"VI", "Visa card", 10000}},
    };
    return accounts;
}

inline std::string cleared(std::string record) {
    setClearanceFlag(record, kCleared);
    return record;
}

inline std::vector<std::string> booksRecords() {
    std::string forward = storedRecord("SV", "d", "010126", "Balance forward", 0, 50000);
    setRecordMark(forward, kBalanceForwardMark);
    std::string undated = storedRecord("CH", "104", "      ", "Undated", 500, 20450);
    return {
        cleared(forward),                                                            // 1
        cleared(withSplits(storedRecord("CH", "d", "010226", "Employer", 200000, 200000),
                           {{200000, 101}})),                                        // 2
        cleared(withSplits(storedRecord("CH", "101", "010326", "Landlord", 80000, 120000),
                           {{80000, 201}})),                                         // 3
        withSplits(storedRecord("CH", "102", "010426", "Grocer; Market  Hall", 12050, 107950),
                   {{10050, 301}, {2000, 0}}),                                       // 4
        withSplits(storedRecord("CH", "c", "010526", "ATM", 6000, 101950), {{4000, 302}}),  // 5
        withSplits(storedRecord("VI", "", "010626", "Hardware", 40000, 40000),
                   {{10000, 202}, {30000, 0}, {30000, 2001}}),                       // 6
        withSplits(storedRecord("CH", "t", "010726", "Card payment", 30000, 71950),
                   {{30000, 0}}),                                                    // 7
        cleared(withSplits(storedRecord("VI", "p", "010726", "Card payment", 30000, 10000),
                           {})),                                                     // 8
        withSplits(storedRecord("CH", "103", "010826", "Bank loan", 50000, 21950),
                   {{50000, 401}, {40000, 3001}}),                                   // 9
        storedRecord("CH", "w", "010926", "*SALE* (corner)", 1000, 20950),           // 10
        withSplits(storedRecord("", "", "011026", "Lunch", 1500, 0), {{1500, 301}}), // 11
        cleared(withSplits(storedRecord("SV", "d", "011126", "Interest", 10000, 60000),
                           {{10000, 102}})),                                         // 12
        undated,                                                                     // 13
    };
}

// The data disk and the program disk of `disks` (TempDrives or TerminalHome).
template <typename Disks>
void layBooks(Disks& disks) {
    layTransactionDisk(disks, booksAccounts(), booksRecords(), false);
    disks.write('B', "TRCAT.DAT", booksCategoryFile());
}

inline std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

struct CommandRun {
    int status = -1;
    std::string output;  // standard output, then standard error
};

// The real `homefin ARGUMENTS` on the home, on the suite's date 01-31-26.
inline CommandRun homefinCommand(const std::filesystem::path& home, const std::string& arguments) {
    CommandRun run;
    run.output = runCommand("HOMEFIN_HOME=" + quoted(home) + " HOMEFIN_DATE=01-31-26 " +
                                quoted(std::filesystem::path(HOMEFIN_BINARY_DIR) / "bin" /
                                       "homefin-startup") +
                                " " + arguments + " 2>&1",
                            &run.status);
    return run;
}

}  // namespace homefin::testing
