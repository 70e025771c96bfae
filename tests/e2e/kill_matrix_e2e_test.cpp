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

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/register_journal.h"
#include "tests/support/writer_disks.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct Writer {
    const char* program;
    std::function<void(TerminalHome&)> lay;
    std::string session;  // the keys of the session that is killed
    std::string after;    // the keys of the session after the kill
    Check check;
    int item = 0;       // the menu entry the killed session is started from (0: none)
    int afterItem = 0;  // the same for the session after the kill
    // After the next session: what the files of drive B held after the kill that must still be
    // there (none: nothing more than `check`).
    Kept kept = {};
    int menu = 1;  // the menu of `item` and `afterItem`
};

// Drive B's files by name.
DriveFiles driveFiles(const TerminalHome& home) {
    DriveFiles files;
    for (const auto& entry : fs::directory_iterator(home.drive('B')))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = home.read('B', entry.path().filename());
    return files;
}

// HOLDREC's new records: every record the kill left numbered at its place, counted or not, is
// still there unchanged and counted, and the record added after the kill follows them.
std::string assetRecordsTakenIn(const TerminalHome& home, const DriveFiles& afterKill) {
    const std::string before = afterKill.count("ASSTLIAB.DAT") ? afterKill.at("ASSTLIAB.DAT") : "";
    int numbered = 0;
    while (static_cast<std::size_t>(numbered + 1) * kAssetRecordLength <= before.size() &&
           assetRecordNumber(assetRecordAt(before, numbered + 1)) == numbered + 1)
        ++numbered;
    const std::string file = home.read('B', "ASSTLIAB.DAT");
    const int counted = decodeCounters(home.read('B', "ARECORD.CNT")).records;
    for (int n = 1; n <= numbered; ++n)
        if (assetRecordAt(file, n) != assetRecordAt(before, n))
            return "record " + std::to_string(n) + " the kill left was overwritten";
    if (counted != numbered + 1)
        return "ARECORD.CNT counts " + std::to_string(counted) + " records, not the " +
               std::to_string(numbered) + " the kill left and the one added after it";
    if (assetField(assetRecordAt(file, counted), kAssetDescriptionField).rfind("AFTER THE KILL", 0) != 0)
        return "the record added after the kill is not the last";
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
     assetEntry("AFTER THE KILL") + "{Esc}n", checkAssets, 0, 0, assetRecordsTakenIn},
    // The next session reorganises again, keeping the order: it finds the first one finished
    // (nothing more moves) or never begun.
    {"HOLDHUB.PRG", layReorganisation, kReorganizeSorted, kReorganizeKept, checkReorganisation, 0,
     0, reorganisationSettled},
    {"HOLDREC.PRG", layThreeAssets, kAssetEdits, assetEntry("AFTER THE KILL") + "{Esc}n",
     checkAssetEdits},
    {"REGPRINT.PRG", layChequeRegister, kChequeForTheLast, kChequeAgain, checkChequeMark,
     kWriteChecksItem, kWriteChecksItem, chequeMarked, kPrintMenu},
    {"HOLDRPT.PRG", layUpdate, kWholeUpdate, kWholeUpdate, checkUpdate, kUpdateItem, kUpdateItem,
     updatedOnce},
    {"BU.PRG", layBudgetDisk, kBudgetSession, kBudgetAfter, checkBudget, kBudgetingItem,
     kBudgetingItem, budgetKept},
    {"BT.PRG", layBudgetDisk, kActualUpdate, kActualUpdate, checkBudget, kBudgetingItem,
     kBudgetingItem, actualAmountsSet, 2},
};

// A whole journal on the data drive: the batch it holds, which the next start finishes.
std::optional<RegisterJournal> pendingJournal(const TerminalHome& home) {
    if (!fs::exists(home.drive('B') / kJournalFile)) return std::nullopt;
    JournalRead read = decodeJournal(home.read('B', kJournalFile));
    if (read.state != JournalState::Whole) return std::nullopt;
    return read.journal;
}

TEST(KillMatrix, EveryKillPointOfEveryWriterLeavesASoundRegister) {
    std::string table = "| program | killed before | result |\n|---|---|---|\n";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.program);
        // The changes of a whole session, in order, name the kill points.
        const std::vector<std::string> changes =
            changesOfASession(writer.program, writer.lay, writer.session, writer.item, writer.menu);
        ASSERT_FALSE(changes.empty());
        for (std::size_t point = 1; point <= changes.size(); ++point) {
            const std::string where = "change " + std::to_string(point) + ": " + changes[point - 1];
            SCOPED_TRACE(where);
            TerminalHome home;
            home.linkPrograms({writer.program});
            menuStandIn(home, "REGHUB.PRG");
            menuStandIn(home, "HOLDHUB.PRG");
            menuStandIn(home, "FINHUB.PRG");
            writer.lay(home);
            ASSERT_EQ(runHeadless(home, writer.program, writer.session, static_cast<long>(point),
                                  {}, writer.item, writer.menu),
                      128 + SIGKILL);
            bool agreeAfterKill = false;
            const std::string afterKill = writer.check(home, agreeAfterKill);
            const DriveFiles filesAfterKill = driveFiles(home);
            EXPECT_EQ(afterKill, "") << "after the kill";
            // Until the next start a whole journal may carry balances the disk does not hold
            // yet; without one they must agree at once.
            const std::optional<RegisterJournal> journal = pendingJournal(home);
            if (!journal) {
                EXPECT_TRUE(agreeAfterKill) << "the stored balances disagree with the records";
            }
            ASSERT_EQ(runHeadless(home, writer.program, writer.after, 0, {}, writer.afterItem,
                                  writer.menu),
                      0);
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
            if (lost.empty() && writer.kept) lost = writer.kept(home, filesAfterKill);
            if (const std::string left = leftovers(home); lost.empty() && !left.empty())
                lost = "the next session left " + left;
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
