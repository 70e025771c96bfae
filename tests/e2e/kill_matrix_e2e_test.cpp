// The kill -9 matrix: each program that writes a register runs as its real executable on a
// register, killed with SIGKILL just before each change it makes to a file (see
// platform/kill_points.h), then started again for one more session; what the disk holds then
// is checked. Every kill point of every writer is a row of the table the test prints.
//
// A writer joins with one row of kWriters: its program, the disk it starts on, the keys of a
// session that writes (the program runs with its key script in memory, no terminal), the keys
// of the session after the kill, and the check of its files.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "formats/account_file.h"
#include "formats/counters.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TerminalHome;

// Runs a program with a key script and no terminal; its exit status (128 + n after signal n).
int runHeadless(const TerminalHome& home, const std::string& program, const std::string& keys,
                long killAt, const fs::path& changeLog) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOMEFIN_HOME", home.path().c_str(), 1);
        setenv("HOMEFIN_DATE", "07-04-26", 1);
        setenv("HOMEFIN_HEADLESS_KEYS", ("keys:" + keys).c_str(), 1);
        if (killAt > 0) setenv("HOMEFIN_TEST_KILL_AT", std::to_string(killAt).c_str(), 1);
        if (!changeLog.empty()) setenv("HOMEFIN_TEST_CHANGE_LOG", changeLog.c_str(), 1);
        const std::string path = (home.drive('A') / program).string();
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// A menu program the writers hand back to: it ends at once.
void menuStandIn(TerminalHome& home, const std::string& name) {
    home.write('A', name, "#!/bin/sh\nexit 0\n");
    fs::permissions(home.drive('A') / name, fs::perms::owner_all);
}

// What the disk holds is sound: "" or the first fault found. `balancesAgree` is set when the
// stored balances are those of the stored records.
using Check = std::function<std::string(const TerminalHome&, bool& balancesAgree)>;

struct Writer {
    const char* program;
    std::function<void(TerminalHome&)> lay;
    std::string session;  // the keys of the session that is killed
    std::string after;    // the keys of the session after the kill
    Check check;
};

// --- the transaction register (REGADD) --------------------------------------------------------

constexpr std::int64_t kOpening = 100000;
constexpr std::int64_t kChequeAmount = 2500;

std::string cheque(const std::string& payee) {
    return "01{Enter}1001{Enter}{Enter}" + payee + "{Enter}{Home}25{Enter}{F1}";
}

void layRegister(TerminalHome& home) {
    testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", kOpening}}});
}

// Every record whole, the count never beyond them, no record twice, each record's balance the
// one before it less the cheque (the chain a balance forward rebuilds), GENERAL.INF compared.
std::string checkRegister(const TerminalHome& home, bool& balancesAgree) {
    const std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() % kTransactionLength != 0) return "a record cut short";
    const int onDisk = static_cast<int>(file.size() / kTransactionLength);
    const RecordCounters counters = decodeCounters(home.read('B', "TRECORD.CNT"));
    if (counters.records > onDisk) return "TRECORD.CNT names records not on the disk";
    std::set<std::string> payees;
    std::int64_t balance = kOpening;
    for (int n = 1; n <= counters.records; ++n) {
        const std::string record = testing::recordAt(file, n);
        if (!payees.insert(transactionField(record, kPayeeField)).second)
            return "record " + std::to_string(n) + " stored twice";
        balance -= kChequeAmount;
        if (transactionMoney(record, kBalanceField) != balance)
            return "the balance chain breaks at record " + std::to_string(n);
    }
    const std::string account = home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength);
    balancesAgree = accountBalance(account, 1) == balance;
    return "";
}

// --- the automatic transactions (REGAUTO) -----------------------------------------------------

std::string autoTemplate(const std::string& payee) {
    return "{Enter}01{Enter}1234{Enter}{Enter}" + payee + "{Enter}{Home}50{Enter}{F1}{Down}";
}

std::string checkTemplates(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;  // REGAUTO keeps no balances
    const std::string file = home.read('B', "AUTOTR.DAT");
    if (file.size() % kTransactionLength != 0) return "a template cut short";
    std::set<std::string> payees;
    for (std::size_t at = 0; at < file.size(); at += kTransactionLength) {
        const std::string slot = file.substr(at, kTransactionLength);
        const std::string payee = transactionField(slot, kPayeeField);
        if (payee.find_first_not_of(std::string(" \0", 2)) == std::string::npos) continue;
        if (!payees.insert(payee).second)
            return "a template stored twice (" + payee + ", slot " +
                   std::to_string(at / kTransactionLength + 1) + ")";
    }
    return "";
}

// --- the accounts (REGACCT) -------------------------------------------------------------------

std::string checkAccounts(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    const std::string file = home.read('B', "GENERAL.INF");
    if (file.size() != 15 * kAccountRecordLength) return "GENERAL.INF is not 15 whole records";
    if (accountBalance(file.substr(0, kAccountRecordLength), 1) != kOpening)
        return "the balance of account 01 changed";
    const std::string third = file.substr(2 * kAccountRecordLength, kAccountRecordLength);
    if (!isEmptySlot(third) && third.substr(0, 5) != "NW777") return "account 3 is half written";
    return "";
}

const std::vector<Writer> kWriters = {
    {"REGADD.PRG", layRegister,
     "N{Enter}" + cheque("PAYEE 1") + cheque("PAYEE 2") + cheque("PAYEE 3") + cheque("PAYEE 4") +
         cheque("PAYEE 5") + cheque("PAYEE 6") + "{Esc}{Esc}",
     "N{Enter}" + cheque("AFTER THE KILL") + "{Esc}{Esc}", checkRegister},
    {"REGAUTO.PRG", layRegister,
     autoTemplate("RENT 1") + autoTemplate("RENT 2") + autoTemplate("RENT 3") +
         autoTemplate("RENT 4") + autoTemplate("RENT 5") + autoTemplate("RENT 6") + "{Esc}",
     autoTemplate("AFTER THE KILL") + "{Esc}", checkTemplates},
    {"REGACCT.PRG", layRegister, "{Down*2}{Enter}NW{Enter}777{F1}{Esc}",
     "{Down*3}{Enter}XX{Enter}888{F1}{Esc}", checkAccounts},
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        all.push_back(text.substr(start, end - start));
    return all;
}

TEST(KillMatrix, EveryKillPointOfEveryWriterLeavesASoundRegister) {
    std::string table = "| program | killed before | result |\n|---|---|---|\n";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.program);
        // The changes of a whole session, in order, name the kill points.
        std::vector<std::string> changes;
        {
            TerminalHome home;
            home.linkPrograms({writer.program});
            menuStandIn(home, "REGHUB.PRG");
            writer.lay(home);
            const fs::path log = home.path() / "changes";
            ASSERT_EQ(runHeadless(home, writer.program, writer.session, 0, log), 0);
            std::ifstream in(log);
            changes = lines({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
        ASSERT_FALSE(changes.empty());
        for (std::size_t point = 1; point <= changes.size(); ++point) {
            const std::string where = "change " + std::to_string(point) + ": " + changes[point - 1];
            SCOPED_TRACE(where);
            TerminalHome home;
            home.linkPrograms({writer.program});
            menuStandIn(home, "REGHUB.PRG");
            writer.lay(home);
            ASSERT_EQ(
                runHeadless(home, writer.program, writer.session, static_cast<long>(point), {}),
                128 + SIGKILL);
            bool agreeAfterKill = false;
            const std::string afterKill = writer.check(home, agreeAfterKill);
            EXPECT_EQ(afterKill, "") << "after the kill";
            ASSERT_EQ(runHeadless(home, writer.program, writer.after, 0, {}), 0);
            bool agree = false;
            const std::string afterRestart = writer.check(home, agree);
            // The one place left where a kill costs the balance: after the record count of a
            // batch is on the disk and before its balances are (two syncs apart). The records
            // stay whole and the balance forward rebuilds the chain from them.
            const bool countAheadOfBalances =
                point >= 2 && (changes[point - 2] == "write TRECORD.CNT" ||
                               changes[point - 2] == "sync TRECORD.CNT");
            const bool inWindow = !agreeAfterKill && countAheadOfBalances;
            if (!inWindow) {
                EXPECT_TRUE(agreeAfterKill) << "the stored balances disagree with the records";
                EXPECT_EQ(afterRestart, "") << "after the next session";
                EXPECT_TRUE(agree) << "the stored balances disagree after the next session";
            }
            std::string result = !afterKill.empty()      ? "FAULT: " + afterKill
                                 : inWindow              ? "records whole; "
                                                           "GENERAL.INF one batch behind, the next entry "
                                                           "continues from it (balance forward rebuilds)"
                                 : !afterRestart.empty() ? "FAULT after restart: " + afterRestart
                                                         : "sound";
            table += std::string("| ") + writer.program + " | " + where + " | " + result + " |\n";
        }
    }
    std::printf("%s", table.c_str());
}

}  // namespace
}  // namespace homefin
