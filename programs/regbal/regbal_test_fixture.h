/*
 * A test calls lay first, then putLastSearch if it needs a last search, and then run. The order
 * matters because putLastSearch reads TRECORD.CNT back from the data disk and rewrites it. After
 * run, the accessors read the console and the disk files anew at each call, so they show the state
 * the program left behind.
 */
#pragma once
// The test fixture of REGBAL's key-script tests: a program disk, a data disk with the accounts
// and records a test gives, and a run of one of the three functions. Only tests include this.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "programs/regbal/regbal.h"
#include "tests/support/program_fixture.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/screen_assertions.h"

namespace homefin::regbal {

using testing::storedRecord;
using testing::TestAccount;

// The values matter: run casts them to int and hands them over as the menu item.
enum class Function { Analyze = 2, Reconcile = 3, BalanceForward = 4 };

struct RegbalTest : ::testing::Test, homefin::testing::BasicProgramFixture<testing::HookedConsole> {
    RegbalTest() : BasicProgramFixture(ProgramId::Regbal) {}

    void lay(const std::map<int, TestAccount>& accounts, const std::vector<std::string>& records) {
        installPrograms({"REGHUB.PRG"});
        homefin::testing::layTransactionDisk(drives, accounts, records);
    }
    // Stores the numbers in the given order, duplicates included, and sets the lastSearch counter
    // to match. The other counters keep their values because the file is decoded, changed and
    // encoded again. An empty list leaves an empty LSTSEARC.DAT and a count of 0.
    void putLastSearch(const std::vector<int>& numbers) {
        std::string entries;
        for (int number : numbers) entries += encodeSearchEntry(number);
        drives.write('B', "LSTSEARC.DAT", entries);
        RecordCounters counters = decodeCounters(drives.read('B', "TRECORD.CNT"));
        counters.lastSearch = static_cast<int>(numbers.size());
        drives.write('B', "TRECORD.CNT", encodeCounters(counters));
    }

    NextProgram run(Function function, const std::string& script) {
        block.handoverMenu = 1;
        block.handoverItem = static_cast<int>(function);
        return runFresh(runRegbal, ProgramId::Regbal, script);
    }

    std::string text(int row, int column, int length) { return console.text(row, column, length); }
    std::string trimmedRow(int row) { return trimmed(console.row(row)); }
    // Drops trailing blanks only, so a test still sees the indentation; a blank row becomes an
    // empty string.
    static std::string trimmed(std::string line) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    }
    std::string message() { return trimmed(console.text(2, 3, 77)); }
    std::string helpLine() { return trimmed(console.text(25, 3, 78)); }
    std::string transactions() { return drives.read('B', "TRANSACT.DAT"); }
    std::string record(int number) { return homefin::testing::recordAt(transactions(), number); }
    std::string account(int slot) {
        return homefin::testing::recordAt(drives.read('B', "GENERAL.INF"), slot, 146);
    }
};

inline const NextProgram kToMenu = NextProgram::handOver("REGHUB.PRG");

}  // namespace homefin::regbal
