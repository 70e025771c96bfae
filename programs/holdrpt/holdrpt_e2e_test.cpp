// The asset/liability update in a real terminal, from the start-up program: the main menu's
// Assets/Liabilities, "Y" to update the current amounts, HOLDRPT's account box and questions,
// and the house's value on disk grown by the cheque's split.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/asset_record.h"
#include "formats/transaction_record.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using testing::TmuxSession;

TEST(HoldrptInTerminal, AChequeSplitToTheHouseRaisesItsValue) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TerminalHome home;
    std::string cheque = testing::storedRecord("CH", "1001", "070126", "ROOFER", 250000, -250000);
    setSplitIndex(cheque, 0, 2100);
    home.write('B', "GENERAL.INF", testing::accountFile({{1, {"CH", "FIRST CHECKING", -250000}}}));
    home.write('B', "TRANSACT.DAT", testing::joinRecords({cheque}));
    home.write('B', "TRECORD.CNT", testing::counterFile(1));
    std::string house = newAssetRecord(1, "010126");
    setAssetField(house, kAssetDescriptionField, "HOUSE");
    setAssetField(house, kAssetIndexField, "2100");
    setAssetMoney(house, kAssetValueField, 10000000);
    home.write('B', "ASSTLIAB.DAT", fitAssetRecord(house));
    home.write('B', "ARECORD.CNT", testing::counterFile(1));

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

}  // namespace
}  // namespace homefin
