// The asset/liability module in a real terminal, from the start-up program: the main menu's
// "Assets/Liabilities", a house, a car and a mortgage added, the car deleted, the file
// reorganised by index, all records searched, and back to the main menu; then the bytes on
// disk.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "formats/asset_record.h"
#include "formats/counters.h"
#include "formats/sequential_items.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using AssetsInTerminal = testing::TerminalTest;

using testing::TmuxSession;

// The pause gives the program time to take in the text before the next key is sent.
void typeText(TmuxSession& session, const std::string& text) {
    session.sendText(text);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
}

TEST_F(AssetsInTerminal, AddDeleteReorganizeSearchAndBackToTheMainMenu) {
    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    session.sendKeysSlowly({"Right", "Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("WANT TO UPDATE CURRENT AMOUNTS?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("Assets/Liabilities")) << testing::screenText(session);

    // FUNCTIONS / Add Records.
    session.sendKeysSlowly({"Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("<F1> ADD RECORD")) << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("    Rec #0001 Description")) << testing::screenText(session);
    auto add = [&](const std::string& description, const std::string& amount,
                   const std::string& index) {
        session.sendKeysSlowly({"Enter"});
        typeText(session, description);
        session.sendKeysSlowly({"Enter"});
        typeText(session, amount);
        session.sendKeysSlowly({"Enter", "Enter"});
        typeText(session, index);
        session.sendKeysSlowly({"Enter"});
        // The index entered shows its classification beside it.
        EXPECT_TRUE(session.waitForText(index < "3000" ? "**ASSET**" : "*LIABILITY*"))
            << testing::screenText(session);
        session.sendKeysSlowly({"F1"});
    };
    add("HOUSE", "250000", "2000");
    // Stored, the cursor and the form are on the new line.
    ASSERT_TRUE(session.waitForText("    Rec #0002 Description")) << testing::screenText(session);
    add("CAR", "15000", "2100");
    add("MORTGAGE", "80000", "3000");
    ASSERT_TRUE(session.waitForText("MORTGAGE")) << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("0004")) << testing::screenText(session);
    // The car, two lines up from the new line: delete it.
    session.sendKeysSlowly({"Up", "Up", "F5"});
    ASSERT_TRUE(session.waitForText("ARE YOU SURE?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForText("***** DELETED RECORD *****")) << testing::screenText(session);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("UPDATE A/L INDEX INFO")) << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("<Enter> PULL-DOWN MENU")) << testing::screenText(session);
    EXPECT_EQ(home.read('B', "ASSTLIAB.DAT").size(), 3 * kAssetRecordLength);

    // FUNCTIONS / Reorganize Records, sorted: the mortgage moves from 3 to 2.
    session.sendKeysSlowly({"Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("SORT THE FILE BY INDEX NUMBER?(Y/N)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForText("INSERT YOUR TRANSACTION DATA DISK IN DRIVE B"))
        << testing::screenText(session);
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("RECORD REORGANIZATION COMPLETED"))
        << testing::screenText(session);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("<Enter> PULL-DOWN MENU")) << testing::screenText(session);

    // SEARCH/MODIFY / Search Records: all records.
    session.sendKeysSlowly({"Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("ALL RECORDS OR SEARCH?(A/S)")) << testing::screenText(session);
    session.sendKeysSlowly({"a"});
    ASSERT_TRUE(session.waitForText("MORTGAGE")) << testing::screenText(session);
    session.sendKeysSlowly({"Escape"});
    ASSERT_TRUE(session.waitForText("DO ANOTHER SEARCH?(Y/N)")) << testing::screenText(session);
    session.sendKeysSlowly({"n"});
    ASSERT_TRUE(session.waitForText("<Enter> PULL-DOWN MENU")) << testing::screenText(session);

    // EXIT / Return to Main Menu.
    session.sendKeysSlowly({"Right", "Right", "Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);

    const std::string file = home.read('B', "ASSTLIAB.DAT");
    ASSERT_EQ(file.size(), 3 * kAssetRecordLength);  // two records and the blank one
    const std::string house = file.substr(0, kAssetRecordLength);
    EXPECT_EQ(house, "0001HOUSE" + std::string(45, ' ') + "25000000" + std::string(6, ' ') +
                         "2000" + "070426" + "25000000" + "    ");
    const std::string mortgage = file.substr(kAssetRecordLength, kAssetRecordLength);
    EXPECT_EQ(mortgage.substr(0, 12), "0002MORTGAGE");
    EXPECT_EQ(assetMoney(mortgage, kAssetCostField), 8000000);
    EXPECT_EQ(assetIndex(mortgage), 3000);
    EXPECT_EQ(file.substr(2 * kAssetRecordLength), std::string(kAssetRecordLength, ' '));
    RecordCounters counters = decodeCounters(home.read('B', "ARECORD.CNT"));
    EXPECT_EQ(counters.records, 2);
    EXPECT_EQ(counters.lastSearch, 2);  // "all records" after the reorganisation
    std::vector<std::string> items = sequentialItems(home.read('B', "ALCAT.DAT"));
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[1], "2000 HOUSE           ");
    EXPECT_EQ(items[2], "3000 MORTGAGE        ");
}

}  // namespace
}  // namespace homefin
