// The asset/liability update in a real terminal, from the start-up program: the main menu's
// Assets/Liabilities, "Y" to update the current amounts, HOLDRPT's account box and questions,
// and the house's value on disk grown by the cheque's split. Then the update run as a user
// the file permissions bind, on a read-only data drive where a batch of the register waits.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/context/default_block.h"
#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/register_journal.h"
#include "formats/transaction_record.h"
#include "platform/process.h"
#include "tests/support/real_faults.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using HoldrptInTerminal = testing::TerminalTest;

using testing::TmuxSession;

namespace fs = std::filesystem;

// A cheque of account CH with its whole amount split to index 2100.
std::string houseCheque(const std::string& number, const std::string& payee, std::int64_t cents) {
    std::string cheque = testing::storedRecord("CH", number, "070126", payee, cents, -cents);
    setSplitIndex(cheque, 0, 2100);
    return cheque;
}

// Both disks on drive B: the account, the register, and the house worth 100,000.00.
void layDisks(testing::TerminalHome& home, const std::vector<std::string>& cheques) {
    home.write('B', "GENERAL.INF", testing::accountFile({{1, {"CH", "FIRST CHECKING", -250000}}}));
    home.write('B', "TRANSACT.DAT", testing::joinRecords(cheques));
    home.write('B', "TRECORD.CNT", testing::counterFile(static_cast<int>(cheques.size())));
    std::string house = newAssetRecord(1, "010126");
    setAssetField(house, kAssetDescriptionField, "HOUSE");
    setAssetField(house, kAssetIndexField, "2100");
    setAssetMoney(house, kAssetValueField, 10000000);
    home.write('B', "ASSTLIAB.DAT", fitAssetRecord(house));
    home.write('B', "ARECORD.CNT", testing::counterFile(1));
}

TEST_F(HoldrptInTerminal, AChequeSplitToTheHouseRaisesItsValue) {
    layDisks(home, {houseCheque("1001", "ROOFER", 250000)});

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    session.sendKeysSlowly({"Right", "Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("WANT TO UPDATE CURRENT AMOUNTS?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForText("USE THE KEYS SHOWN BELOW TO SELECT THE ACCOUNTS"))
        << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("Cash Transactions")) << testing::screenText(session);
    session.sendKeysSlowly({"F2"});
    ASSERT_TRUE(session.waitForText("LISTED ON THE PRINTER?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("ANOTHER TRANSACTION FILE?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("ASSET AND LIABILITY UPDATE COMPLETED"))
        << testing::screenText(session);

    const std::string stored = home.read('B', "ASSTLIAB.DAT");
    EXPECT_EQ(assetMoney(stored, kAssetValueField), 10250000);
    EXPECT_EQ(assetField(stored, kAssetModifiedDateField), "070426");
    EXPECT_EQ(recordMark(home.read('B', "TRANSACT.DAT")), kAppliedMark);

    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("Assets/Liabilities")) << testing::screenText(session);
}

// The update opens the register as every writer of it does: on a drive the user may not write it
// names the batch a kill left in TRANSACT.JNL, and once the drive can be written Enter finishes
// the batch, whose cheque then moves the house with the other.
TEST_F(HoldrptInTerminal, ABatchWaitingOnAReadOnlyDriveIsNamedAndTakenUpOnceItCanBeWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the programs as another user";
    home.copyPrograms({"HOLDRPT.PRG"});
    home.standInProgram("HOLDHUB.PRG");
    layDisks(home, {houseCheque("1001", "ROOFER", 250000)});
    RegisterJournal batch;
    batch.records = {{2, houseCheque("1002", "PAINTER", 100000)}};
    batch.recordCount = 2;
    home.write('B', kJournalFile, encodeJournal(batch));
    home.write('B', ".homefin.lock", "");
    testing::openTheWay({home.path().parent_path(), home.path(), home.drive('A')});
    fs::permissions(home.drive('A') / "HOLDHUB.PRG",
                    fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    testing::protectDrive(home.drive('B'), true);

    // Started from the update's entry of the asset/liability menu.
    Settings settings = defaultSettings(home.path());
    settings.date = "07-04-26";
    HandoverBlock block = defaultBlock(settings);
    block.handoverMenu = 1;
    block.handoverItem = 2;
    TmuxSession session(testing::asNobody(home.drive('A') / "HOLDRPT.PRG"),
                        {{"HOMEFIN_HOME", home.path().string()},
                         {"HOMEFIN_DATE", "07-04-26"},
                         {kBlockVariable, serializeBlock(block)}});
    ASSERT_TRUE(session.waitForText("USE THE KEYS SHOWN BELOW TO SELECT THE ACCOUNTS"))
        << testing::screenText(session);
    session.sendKeysSlowly({"F2"});
    ASSERT_TRUE(session.waitForText("LISTED ON THE PRINTER?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText(
        "UNFINISHED BATCH ON WRITE-PROTECTED DISK B: UNPROTECT IT, PRESS THE ENTER KEY"))
        << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("<Esc> MENU")) << testing::screenText(session);
    EXPECT_TRUE(fs::exists(home.drive('B') / kJournalFile));

    testing::protectDrive(home.drive('B'), false);
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("ANOTHER TRANSACTION FILE?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("ASSET AND LIABILITY UPDATE COMPLETED"))
        << testing::screenText(session);
    EXPECT_FALSE(fs::exists(home.drive('B') / kJournalFile));
    EXPECT_EQ(decodeCounters(home.read('B', "TRECORD.CNT")).records, 2);
    EXPECT_EQ(assetMoney(home.read('B', "ASSTLIAB.DAT"), kAssetValueField), 10350000);
    EXPECT_EQ(recordMark(testing::recordAt(home.read('B', "TRANSACT.DAT"), 2)), kAppliedMark);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("MENU REACHED")) << testing::screenText(session);
}

}  // namespace
}  // namespace homefin
