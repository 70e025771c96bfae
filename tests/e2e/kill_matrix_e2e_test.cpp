// The kill -9 matrix: each program that writes a register runs as its real executable on a
// register, killed with SIGKILL just before each change it makes to a file (see
// platform/kill_points.h), then started again for one more session; what the disk holds then
// is checked. Every kill point of every writer is a row of the table the test prints.
//
// A writer joins with one row of kWriters: its program, the disk it starts on, the keys of a
// session that writes (the program runs with its key script in memory, no terminal), the keys
// of the session after the kill, and the check of its files.
//
// The register's batches go through a redo journal (TRANSACT.JNL): a kill after the journal is
// whole may leave GENERAL.INF behind the records until the next start, which finishes the
// batch from the journal; so right after the kill the balances must agree unless a whole
// journal waits, and after the next session they must agree, with no journal left and every
// record of the journal's batch counted.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "formats/account_file.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/register_journal.h"
#include "formats/transaction_record.h"
#include "platform/process.h"
#include "tests/support/asset_test_disk.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TerminalHome;

// The hand-over block of a program started from its menu entry `item`.
std::string blockOfItem(const TerminalHome& home, int item) {
    Settings settings = defaultSettings(home.path());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);
    block.handoverMenu = 1;
    block.handoverItem = static_cast<std::int16_t>(item);
    return serializeBlock(block);
}

// Runs a program with a key script and no terminal, started from its menu entry `item` when it
// is set; its exit status (128 + n after signal n).
int runHeadless(const TerminalHome& home, const std::string& program, const std::string& keys,
                long killAt, const fs::path& changeLog, int item = 0) {
    const std::string block = item > 0 ? blockOfItem(home, item) : "";
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOMEFIN_HOME", home.path().c_str(), 1);
        setenv("HOMEFIN_DATE", "07-04-26", 1);
        setenv("HOMEFIN_HEADLESS_KEYS", ("keys:" + keys).c_str(), 1);
        if (!block.empty()) setenv(kBlockVariable, block.c_str(), 1);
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
    int item = 0;       // the menu entry the killed session is started from (0: none)
    int afterItem = 0;  // the same for the session after the kill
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

// --- the corrections of the register (REGFIND) -----------------------------------------------

constexpr int kFoundCheques = 6;

// Six cheques of 25.00 in the register, all of them the last search's matches.
void layFoundCheques(TerminalHome& home) {
    std::vector<std::string> records;
    for (int n = 1; n <= kFoundCheques; ++n)
        records.push_back(testing::storedRecord("01", std::to_string(1000 + n), "070426",
                                                "PAYEE " + std::to_string(n), kChequeAmount,
                                                kOpening - kChequeAmount * n));
    testing::layTransactionDisk(
        home, {{1, {"01", "HOUSEHOLD CHECKING", kOpening - kChequeAmount * kFoundCheques}}},
        records);
    std::string found;
    for (int n = 1; n <= kFoundCheques; ++n) found += encodeSearchEntry(n);
    home.write('B', "LSTSEARC.DAT", found);
    home.write('B', "TRECORD.CNT", testing::counterFile(kFoundCheques, 0, kFoundCheques));
}

// The highlighted match's amount one dollar up (25.00 becomes 26.00), then the match above.
std::string correction(const std::string& dollars) {
    return "{Enter}{Down*4}{Home}" + dollars + "{F1}{Up}";
}

// The records whole, none added or lost, and the balance of GENERAL.INF the opening balance
// less every amount the register holds: the corrections and their balances went together.
std::string checkCorrections(const TerminalHome& home, bool& balancesAgree) {
    const std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() != kFoundCheques * kTransactionLength) return "a record cut short or added";
    if (decodeCounters(home.read('B', "TRECORD.CNT")).records != kFoundCheques)
        return "TRECORD.CNT changed";
    std::int64_t balance = kOpening;
    for (int n = 1; n <= kFoundCheques; ++n) {
        const std::string record = testing::recordAt(file, n);
        if (transactionField(record, kPayeeField).rfind("PAYEE " + std::to_string(n), 0) != 0)
            return "record " + std::to_string(n) + " is not the one stored there";
        const std::int64_t amount = transactionMoney(record, kAmountField);
        if (amount < kChequeAmount || amount > kChequeAmount + 200)
            return "record " + std::to_string(n) + " holds an amount never typed";
        balance -= amount;
    }
    const std::string account = home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength);
    balancesAgree = accountBalance(account, 1) == balance;
    return "";
}

// --- the balance forward (REGBAL) ------------------------------------------------------------

// A register whose balance fields are stale: record 1 carries 1000.00 forward, then five
// cheques whose fields were written for 25.00 each, though the third was corrected to 30.00.
// GENERAL.INF holds the last record's 875.00. The balance forward rebuilds the fields as 975,
// 945, 920, 895, 870 and stores 870.00: both files change.
constexpr int kCarriedCheques = 5;
const std::vector<std::int64_t> kStaleChain = {100000, 97500, 95000, 92500, 90000, 87500};
const std::vector<std::int64_t> kRebuiltChain = {100000, 97500, 94500, 92000, 89500, 87000};

void layStaleChain(TerminalHome& home) {
    std::string opening = testing::storedRecord("01", "", "070126", "OPENING BALANCE", 0, kOpening);
    setRecordMark(opening, kBalanceForwardMark);
    std::vector<std::string> records{opening};
    for (int n = 1; n <= kCarriedCheques; ++n)
        records.push_back(testing::storedRecord("01", std::to_string(1000 + n), "070426",
                                                "PAYEE " + std::to_string(n),
                                                n == 2 ? 3000 : kChequeAmount, kStaleChain[n]));
    testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", kStaleChain.back()}}},
                                records);
}

// The records whole and as they were but for their balance fields, which are all the old ones
// or all the rebuilt ones; GENERAL.INF agrees when it holds the last field of the register.
std::string checkCarriedForward(const TerminalHome& home, bool& balancesAgree) {
    const std::string file = home.read('B', "TRANSACT.DAT");
    if (file.size() != (kCarriedCheques + 1) * kTransactionLength)
        return "a record cut short or added";
    std::vector<std::int64_t> chain;
    for (int n = 1; n <= kCarriedCheques + 1; ++n) {
        const std::string record = testing::recordAt(file, n);
        const std::string payee = n == 1 ? "OPENING BALANCE" : "PAYEE " + std::to_string(n - 1);
        if (transactionField(record, kPayeeField).rfind(payee, 0) != 0)
            return "record " + std::to_string(n) + " is not the one stored there";
        chain.push_back(transactionMoney(record, kBalanceField));
    }
    if (chain != kStaleChain && chain != kRebuiltChain)
        return "the balance fields mix the old chain and the rebuilt one";
    const std::string account = home.read('B', "GENERAL.INF").substr(0, kAccountRecordLength);
    balancesAgree = accountBalance(account, 1) == chain.back();
    return "";
}

// --- the asset/liability records (HOLDREC) -----------------------------------------------------

std::string assetEntry(const std::string& description) {
    return "{Enter}" + description + "{F1}";
}

void layAssets(TerminalHome& home) {
    testing::layAssetDisk(home, {});
    home.write('B', "TRANSACT.DAT", "");
}

// Every record whole, ARECORD.CNT never beyond them, each counted record numbered as its place
// and stored once. HOLDREC keeps no balances: nothing else could disagree with its records.
std::string checkAssets(const TerminalHome& home, bool& balancesAgree) {
    balancesAgree = true;
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    if (file.size() % kAssetRecordLength != 0) return "a record cut short";
    const int onDisk = static_cast<int>(file.size() / kAssetRecordLength);
    const int counted = decodeCounters(home.read('B', "ARECORD.CNT")).records;
    if (counted > onDisk) return "ARECORD.CNT names records not on the disk";
    std::set<std::string> descriptions;
    for (int n = 1; n <= counted; ++n) {
        const std::string record = testing::assetRecordAt(file, n);
        if (assetRecordNumber(record) != n) return "record " + std::to_string(n) + " misnumbered";
        if (!descriptions.insert(assetField(record, kAssetDescriptionField)).second)
            return "record " + std::to_string(n) + " stored twice";
    }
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
    // Six corrections: a batch of five, then one on leaving the list.
    {"REGFIND.PRG", layFoundCheques,
     correction("26") + correction("26") + correction("26") + correction("26") + correction("26") +
         correction("26") + "{Esc}N",
     correction("27") + "{Esc}N", checkCorrections},
    // Balance Forward, then the analysis as the next session (its start finishes a batch a kill
    // left; it changes nothing itself).
    {"REGBAL.PRG", layStaleChain, "", "", checkCarriedForward, 4, 2},
    {"HOLDREC.PRG", layAssets,
     assetEntry("ITEM 1") + assetEntry("ITEM 2") + assetEntry("ITEM 3") + assetEntry("ITEM 4") +
         assetEntry("ITEM 5") + assetEntry("ITEM 6") + "{Esc}n",
     assetEntry("AFTER THE KILL") + "{Esc}n", checkAssets},
};

// A whole journal on the data drive: the batch it holds, which the next start finishes.
std::optional<RegisterJournal> pendingJournal(const TerminalHome& home) {
    if (!fs::exists(home.drive('B') / kJournalFile)) return std::nullopt;
    JournalRead read = decodeJournal(home.read('B', kJournalFile));
    if (read.state != JournalState::Whole) return std::nullopt;
    return read.journal;
}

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
            menuStandIn(home, "HOLDHUB.PRG");
            writer.lay(home);
            const fs::path log = home.path() / "changes";
            ASSERT_EQ(runHeadless(home, writer.program, writer.session, 0, log, writer.item), 0);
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
            menuStandIn(home, "HOLDHUB.PRG");
            writer.lay(home);
            ASSERT_EQ(runHeadless(home, writer.program, writer.session, static_cast<long>(point),
                                  {}, writer.item),
                      128 + SIGKILL);
            bool agreeAfterKill = false;
            const std::string afterKill = writer.check(home, agreeAfterKill);
            EXPECT_EQ(afterKill, "") << "after the kill";
            // Until the next start a whole journal may carry balances the disk does not hold
            // yet; without one they must agree at once.
            const std::optional<RegisterJournal> journal = pendingJournal(home);
            if (!journal) {
                EXPECT_TRUE(agreeAfterKill) << "the stored balances disagree with the records";
            }
            ASSERT_EQ(runHeadless(home, writer.program, writer.after, 0, {}, writer.afterItem), 0);
            bool agree = false;
            const std::string afterRestart = writer.check(home, agree);
            EXPECT_EQ(afterRestart, "") << "after the next session";
            EXPECT_TRUE(agree) << "the stored balances disagree after the next session";
            EXPECT_FALSE(fs::exists(home.drive('B') / kJournalFile))
                << "the next session left the journal";
            EXPECT_FALSE(fs::exists(home.drive('B') / kStagedRegisterFile))
                << "the next session left a new register beside the old one";
            std::string lost;
            if (journal && journal->recordCount &&
                decodeCounters(home.read('B', "TRECORD.CNT")).records < *journal->recordCount)
                lost = "the batch of the journal was not finished";
            EXPECT_EQ(lost, "");
            const std::string result = !afterKill.empty()            ? "FAULT: " + afterKill
                                       : !journal && !agreeAfterKill ? "FAULT: balances disagree"
                                       : !afterRestart.empty()
                                           ? "FAULT after restart: " + afterRestart
                                       : !agree        ? "FAULT: balances disagree after restart"
                                       : !lost.empty() ? "FAULT: " + lost
                                                       : "sound";
            table += std::string("| ") + writer.program + " | " + where + " | " + result + " |\n";
        }
    }
    std::printf("%s", table.c_str());
}

}  // namespace
}  // namespace homefin
