// The window-close matrix: each writer runs as its real executable, started from a shell in a
// tmux window as a user starts it, stores a change, and the window is closed with tmux
// kill-window (the terminal goes, the kernel hangs up the shell and the program, the shell's
// end hangs it up again) at one of three moments: the change still waiting in the program's
// pending writes, in the middle of the save that leaving begins (the program held at a write
// of that save until the hang-up comes), and after the save. After the next start of the
// program on the same disk the change is there with the balances it gives, no temporary file
// is left and `homefin check` finds nothing. Every row and moment is a line of the table the
// test prints.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "formats/counters.h"
#include "platform/key_script.h"
#include "tests/support/terminal_test.h"
#include "tests/support/writer_disks.h"

namespace homefin {
namespace {

using WindowClose = testing::TerminalTest;

namespace fs = std::filesystem;
using namespace testing;

// A key script's keys sent to the terminal one by one, in tmux's names.
void typeScript(TmuxSession& session, const std::string& script) {
    for (const std::string& key : parseKeyScript(script)) {
        const std::string name = keyName(key);
        if (name.size() > 2 && name.front() == '{' && name.back() == '}') {
            std::string tmuxName = name.substr(1, name.size() - 2);
            if (tmuxName == "Esc") tmuxName = "Escape";
            if (tmuxName == "Bksp") tmuxName = "BSpace";
            if (tmuxName == "PgUp") tmuxName = "PPage";
            if (tmuxName == "PgDn") tmuxName = "NPage";
            if (tmuxName == "Ins") tmuxName = "IC";
            if (tmuxName == "Del") tmuxName = "DC";
            session.sendKeys({tmuxName});
        } else {
            session.sendText(name);
        }
    }
}

// One step of a session: keys, then the text that shows they were taken.
struct Step {
    std::string keys;
    std::string shown;
};

// "" when the change is on the disk, else what is missing.
using Stored = std::function<std::string(const TerminalHome&)>;

struct Row {
    const char* writer;
    const char* program;
    std::function<void(TerminalHome&)> lay;  // a disk `homefin check` finds sound
    // Through the suite's menus from its start-up program to the writer; none: the writer is
    // started alone.
    std::vector<Step> reach;
    std::vector<Step> store;  // to a stored change still waiting in the pending writes
    Step leave;               // the keys that save it, and what shows once it is saved
    std::string after;        // the keys of the next session (headless), which only leaves
    Stored stored;
    int item = 0;  // the menu entry the program is started from (0: none)
    int menu = 1;  // the menu of `item`
    // False for a writer that writes at once: there is no moment with the change pending.
    bool pendingWrites = true;
    // False for a disk laid with what the writer mends (a stale balance chain).
    bool laidSound = true;
};

// A register of checking account 01 that opens with a balance-forward record of 1000.00, then
// `cheques` cheques of 25.00 to PAYEE 1, PAYEE 2, ..., all of them the last search's matches.
void layOpenedRegister(TerminalHome& home, int cheques) {
    std::string opening = storedRecord("01", "", "070126", "OPENING BALANCE", 0, kOpening);
    setRecordMark(opening, kBalanceForwardMark);
    std::vector<std::string> records{opening};
    std::string found;
    for (int n = 1; n <= cheques; ++n) {
        records.push_back(storedRecord("01", std::to_string(1000 + n), "070426",
                                       "PAYEE " + std::to_string(n), kChequeAmount,
                                       kOpening - kChequeAmount * n));
        found += encodeSearchEntry(n + 1);
    }
    layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", kOpening - kChequeAmount * cheques}}},
                       records);
    const int count = cheques + 1;
    home.write('B', "TRECORD.CNT", counterFile(count, 0, cheques));
    if (cheques > 0) home.write('B', "LSTSEARC.DAT", found);
}

std::string fieldIs(const std::string& what, const std::string& held, const std::string& wanted) {
    return held == wanted ? "" : what + " holds \"" + held + "\", not \"" + wanted + "\"";
}

std::string moneyIs(const std::string& what, std::int64_t held, std::int64_t wanted) {
    return held == wanted ? ""
                          : what + " holds " + std::to_string(held) + " cents, not " +
                                std::to_string(wanted);
}

// REGADD's cheque: from "NEW CHEQUE" stored with F1 on.
std::string addedCheque(const TerminalHome& home) {
    const std::string record = recordAt(home.read('B', "TRANSACT.DAT"), 2);
    if (std::string fault =
            fieldIs("record 2", transactionField(record, kPayeeField).substr(0, 10), "NEW CHEQUE");
        !fault.empty())
        return fault;
    return moneyIs("account 01",
                   accountBalance(home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength), 1),
                   kOpening - kChequeAmount);
}

// REGFIND's correction of the last of six cheques to 175.00, so that no later record's balance
// field is left for Balance Forward.
std::string correctedAmount(const TerminalHome& home) {
    const std::string record = recordAt(home.read('B', "TRANSACT.DAT"), 7);
    if (std::string fault = moneyIs("record 7", transactionMoney(record, kAmountField), 17500);
        !fault.empty())
        return fault;
    return moneyIs("account 01",
                   accountBalance(home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength), 1),
                   70000);
}

const std::vector<Row> kRows = {
    {"the suite's REGADD: a cheque stored with F1", "REGADD.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 0); },
     {{"", "Main Program"}, {"{Right}{Enter}{Enter}", "Transaction Entry"}, {"{Enter}{Enter}", "AUTOMATIC TRANSACTIONS?(Y/N)"}},
     {{"N", "<F1> ADD TRANSACTION"},
      {"{Enter}", "ENTER THE ACCOUNT ID"},
      {cheque("NEW CHEQUE"), "Transaction #  0003"}},
     {"{Esc}{Esc}", "Transaction Entry"}, "N{Esc}", addedCheque},
    {"REGADD: a cheque stored with F1", "REGADD.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 0); }, {},
     {{"N", "<F1> ADD TRANSACTION"},
      {"{Enter}", "ENTER THE ACCOUNT ID"},
      {cheque("NEW CHEQUE"), "Transaction #  0003"}},
     {"{Esc}{Esc}", "MENU REACHED"}, "N{Esc}", addedCheque},
    {"REGFIND: an amount corrected from 25.00 to 175.00", "REGFIND.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 6); }, {},
     {{"{Enter}", "<F1> STORE TRANSACTION"}, {"{Down*4}{Home}175{F1}", "175.00      700.00"}},
     {"{Esc}N", "MENU REACHED"}, "{Esc}N", correctedAmount},
    // SEARCH/MODIFY / Last Search from the transaction menu.
    {"the suite's REGFIND: the same correction in the last search", "REGFIND.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 6); },
     {{"", "Main Program"},
      {"{Right}{Enter}{Enter}", "Transaction Entry"},
      {"{Right}{Enter}{Down}{Down}{Enter}", "PAYEE 6"}},
     {{"{Enter}", "<F1> STORE TRANSACTION"}, {"{Down*4}{Home}175{F1}", "175.00      700.00"}},
     {"{Esc}N", "Transaction Entry"}, "{Esc}N", correctedAmount},
    {"REGACCT: an account stored with F1", "REGACCT.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 0); }, {},
     {{"{Down*2}{Enter}NW{Enter}777{F1}", "3. Checking ( NW  )"}}, {"{Esc}", "MENU REACHED"}, "{Esc}",
     [](const TerminalHome& home) {
         return fieldIs("slot 3", home.read('B', "GENERAL.INF").substr(2 * kAccountRecordLength, 5),
                        "NW777");
     }},
    {"REGAUTO: a template stored with F1", "REGAUTO.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 0); }, {},
     {{autoTemplate("RENT"), "RENT                               50.00"}}, {"{Esc}", "MENU REACHED"}, "{Esc}",
     [](const TerminalHome& home) -> std::string {
         const std::string file = home.read('B', "AUTOTR.DAT");
         for (std::size_t at = 0; at + kTransactionLength <= file.size(); at += kTransactionLength)
             if (transactionField(file.substr(at, kTransactionLength), kPayeeField).rfind("RENT", 0) == 0)
                 return "";
         return "AUTOTR.DAT holds no template of RENT";
     }},
    {"HOLDREC: a record stored with F1", "HOLDREC.PRG",
     [](TerminalHome& home) {
         layOpenedRegister(home, 0);
         layAssetDisk(home, {});
     },
     {},
     {{assetEntry("NEW ITEM"), "0002         0.00    07/04/26"}}, {"{Esc}n", "MENU REACHED"}, "{Esc}n",
     [](const TerminalHome& home) -> std::string {
         if (decodeCounters(home.read('B', "ARECORD.CNT")).records != 1) return "ARECORD.CNT is not 1";
         return fieldIs("record 1",
                        assetField(assetRecordAt(home.read('B', "ASSTLIAB.DAT"), 1),
                                   kAssetDescriptionField).substr(0, 8),
                        "NEW ITEM");
     }},
    // Cheque 5 of six marked as cleared: the marks wait in the list, and F1 writes them before
    // the reconciliation asks for the account.
    {"REGBAL: the reconciliation's marks", "REGBAL.PRG",
     [](TerminalHome& home) { layOpenedRegister(home, 6); }, {},
     {{"", "ALL TRANSACTIONS OR LAST SEARCH?(A/L)"},
      {"a", "CLEARED/OUTSTANDING"},
      {"{Up}{Enter}", "01*   1005"}},
     {"{F1}", "SELECT ACCOUNT TO BE RECONCILED"}, "{Esc}",
     [](const TerminalHome& home) -> std::string {
         const std::string file = home.read('B', "TRANSACT.DAT");
         if (recordAt(file, 6)[0] != 'R') return "cheque 5 is not marked as reconciled";
         for (int n : {2, 3, 4, 5, 7})
             if (recordAt(file, n)[0] == 'R') return "record " + std::to_string(n) + " is marked";
         return "";
     },
     3, 1, true},
    // Balance Forward runs as REGBAL starts from its menu entry; its next start runs it again.
    {"REGBAL: Balance Forward", "REGBAL.PRG", layStaleChain, {}, {},
     {"", "BALANCE FORWARD COMPLETED"}, "",
     [](const TerminalHome& home) -> std::string {
         const std::string file = home.read('B', "TRANSACT.DAT");
         for (int n = 1; n <= kCarriedCheques + 1; ++n)
             if (transactionMoney(recordAt(file, n), kBalanceField) != kRebuiltChain[n - 1])
                 return "the balance field of record " + std::to_string(n) + " is not rebuilt";
         return "";
     },
     4, 1, false, false},
    {"HOLDHUB: the reorganisation", "HOLDHUB.PRG",
     [](TerminalHome& home) {
         layReorganisation(home);
         home.write('B', "ALSSEARC.DAT", searchFile({1, 3}));
         layOpenedRegister(home, 0);
     },
     {}, {{"N{Enter}{Down*2}{Enter}", "SORT THE FILE BY INDEX NUMBER"}},
     {"Y{Enter}", "RECORD REORGANIZATION COMPLETED"}, kReorganizeKept,
     [](const TerminalHome& home) -> std::string {
         bool agree = true;
         if (std::string fault = checkReorganisation(home, agree); !fault.empty()) return fault;
         const std::string file = home.read('B', "ASSTLIAB.DAT");
         return fieldIs("record 1", assetField(assetRecordAt(file, 1), kAssetDescriptionField).substr(0, 6),
                        "ITEM 3");
     },
     0, 1, false},
    {"HOLDRPT: the update of the current amounts", "HOLDRPT.PRG", layUpdate, {},
     {{"", "SELECT THE ACCOUNTS TO BE INCLUDED"}},
     {"{F2}NN", "ASSET AND LIABILITY UPDATE COMPLETED"}, kWholeUpdate,
     [](const TerminalHome& home) { return updatedOnce(home, {}); }, kUpdateItem, 1, false, false},
    {"REGPRINT: a cheque's mark and PAYER.INF", "REGPRINT.PRG", layChequeRegister, {}, {},
     {"JANE DOE{F1}ay{F1}{F1}y", "Transaction #  0004 +"}, kChequeAgain,
     [](const TerminalHome& home) { return chequeMarked(home, {}); }, kWriteChecksItem, kPrintMenu,
     false, false},
    // FUNCTIONS, Budgeting, N: 100.00 a month for 0101, stored with F1 (written at once).
    {"the suite's BU.PRG: a budget stored with F1", "BU.PRG", layBudgetDisk,
     {{"", "Main Program"}, {"{Right}{Enter}{Down}{Enter}n", "BUDGET FOR WHICH YEAR?"}},
     {{"{Enter}", "YEAR 2026"},
      {"{Enter}{Enter}", "CATEGORY CODE?"},
      {"0101{Enter}", "CATEGORY 0101"},
      {"100{F2}", "1,200.00"}},
     {"{F1}", "0101 STORED"}, "{Esc}",
     [](const TerminalHome& home) -> std::string {
         // The budget held by name: a loop over a part of a temporary would outlive it.
         const auto budget = storedBudget(home, 2026);
         for (std::int64_t month : budget.lines[0].budget)
             if (month != 10000) return "the budget of 0101 is not 100.00 a month";
         return "";
     },
     kBudgetingItem, 1, false},
    {"BT.PRG: the update of the actual amounts", "BT.PRG", layBudgetDisk, {}, {},
     {"{Enter}n", "UPDATED FROM 2 TRANSACTIONS"}, kActualUpdate,
     [](const TerminalHome& home) { return actualAmountsSet(home, {}); }, kBudgetingItem, 2,
     false},
};

// What `homefin check` finds on the data drive, a problem a line: none when it finds it sound.
std::set<std::string> checkReport(const TerminalHome& home) {
    const std::string report =
        runCommand("HOMEFIN_HOME='" + home.path().string() + "' '" +
                   builtProgram("homefin-startup").string() + "' check 2>&1");
    std::set<std::string> problems;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("The data in ") && line.find(" found in ") == std::string::npos)
            problems.insert(line);
    return problems;
}

// What `homefin check` finds now that it did not find on the disk as laid.
std::string newProblems(const TerminalHome& home, const std::set<std::string>& laid) {
    std::string found;
    for (const std::string& line : checkReport(home))
        if (!laid.count(line)) found += "homefin check: " + line + "\n";
    return found;
}

enum class Moment { Pending, DuringTheSave, AfterTheSave };

const char* momentName(Moment moment) {
    switch (moment) {
        case Moment::Pending:
            return "the change in the pending writes";
        case Moment::DuringTheSave:
            return "during the save";
        case Moment::AfterTheSave:
            return "after the save";
    }
    return "";
}

// Runs the row to the moment, closes the window and waits for the program's end; "" or what
// went wrong on the way.
std::string closeAt(const Row& row, Moment moment, long holdAt, TerminalHome& home) {
    const bool alone = row.reach.empty();
    if (alone) {
        home.linkPrograms({row.program});
        for (const char* menu : {"REGHUB.PRG", "HOLDHUB.PRG", "FINHUB.PRG"})
            if (std::string(menu) != row.program) home.standInProgram(menu);
    }
    const fs::path pidFile = home.path() / "pid";
    const fs::path held = home.path() / "held";
    std::map<std::string, std::string> environment = {{"HOMEFIN_HOME", home.path().string()},
                                                      {"HOMEFIN_DATE", "07-04-26"}};
    if (row.item > 0) environment[kBlockVariable] = blockOfItem(home, row.item, row.menu);
    if (moment == Moment::DuringTheSave) {
        environment["HOMEFIN_TEST_HOLD_AT"] = std::to_string(holdAt);
        environment["HOMEFIN_TEST_HOLD_NOTE"] = held.string();
    }
    // The pane's shell starts the program and stays, as `bash -c './homefin; sleep 600'` does.
    const fs::path program =
        alone ? home.drive('A') / row.program : builtProgram("homefin-startup");
    TmuxSession session("echo $$ > '" + pidFile.string() + "'; exec '" + program.string() + "'",
                        environment);
    std::vector<Step> steps = row.reach;
    steps.insert(steps.end(), row.store.begin(), row.store.end());
    for (const Step& step : steps) {
        typeScript(session, step.keys);
        if (!session.waitForText(step.shown))
            return "\"" + step.shown + "\" did not come:\n" + screenText(session);
    }
    if (moment != Moment::Pending) typeScript(session, row.leave.keys);
    if (moment == Moment::DuringTheSave) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(held) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!fs::exists(held)) return "the save was not held:\n" + screenText(session);
    }
    if (moment == Moment::AfterTheSave && !session.waitForText(row.leave.shown))
        return "\"" + row.leave.shown + "\" did not come:\n" + screenText(session);
    const int pid = std::stoi(home.read('A', "../pid"));
    session.closeWindow();
    if (!waitForProcessEnd(pid)) return "the program did not end after the window closed";
    return "";
}

TEST_F(WindowClose, EveryWriterKeepsWhatWasStoredWhenItsWindowCloses) {
    std::string table = "| writer | window closed | result |\n|---|---|---|\n";
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.writer);
        std::string keys;
        for (const Step& step : row.store) keys += step.keys;
        const std::vector<std::string> changes =
            changesOfASession(row.program, row.lay, keys + row.leave.keys, row.item, row.menu);
        ASSERT_FALSE(changes.empty());
        // The middle of the session's changes: the save has begun and is not done.
        const long holdAt = static_cast<long>(changes.size() + 1) / 2;
        for (Moment moment : {Moment::Pending, Moment::DuringTheSave, Moment::AfterTheSave}) {
            if (moment == Moment::Pending && !row.pendingWrites) {
                table += std::string("| ") + row.writer + " | " + momentName(moment) +
                         " | none: the change is written at once |\n";
                continue;
            }
            std::string when = momentName(moment);
            if (moment == Moment::DuringTheSave)
                when += " (at " + changes[static_cast<std::size_t>(holdAt - 1)] + ")";
            SCOPED_TRACE(when);
            TerminalHome home;
            row.lay(home);
            const std::set<std::string> laid = checkReport(home);
            if (row.laidSound) ASSERT_TRUE(laid.empty()) << "the disk laid: " << *laid.begin();
            std::string result = closeAt(row, moment, holdAt, home);
            if (result.empty()) {
                // The next start of the program finishes what a journal holds. (In the suite's
                // drive A the menus are links to the built programs, which run on.)
                if (row.reach.empty()) {
                    menuStandIn(home, "REGHUB.PRG");
                    menuStandIn(home, "HOLDHUB.PRG");
                    menuStandIn(home, "FINHUB.PRG");
                }
                EXPECT_EQ(runHeadless(home, row.program, row.after, 0, {}, row.item, row.menu), 0);
                result = row.stored(home);
                if (const std::string left = leftovers(home); result.empty() && !left.empty())
                    result = "left " + left;
                if (result.empty()) result = newProblems(home, laid);
            }
            EXPECT_EQ(result, "");
            table += std::string("| ") + row.writer + " | " + when + " | " +
                     (result.empty() ? "kept" : "FAULT: " + result.substr(0, 80)) + " |\n";
        }
    }
    std::printf("%s", table.c_str());
}

}  // namespace
}  // namespace homefin
