// The disk initialisation in a real terminal, from the start-up program: INIT, Initialize
// Transaction Disk on a new drive C mapped in the settings; the files there are those of the
// start-up's fresh data disk on B, byte for byte, and FINHUB's menu comes back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/terminal_test.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

using InitInTerminal = testing::TerminalTest;

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST_F(InitInTerminal, InitialisesATransactionDiskOnANewDriveC) {
    fs::create_directories(home.drive('C'));
    std::ofstream(home.path() / "homefin.conf") << "drive.C = C\n";

    TmuxSession session(testing::builtProgram("homefin-startup").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << testing::screenText(session);
    session.sendKeysSlowly({"Enter", "Enter"});
    ASSERT_TRUE(session.waitForText("Initialize Transaction Disk")) << testing::screenText(session);
    ASSERT_TRUE(session.waitForText("INITIALIZE WHICH DRIVE?(A/B/C/D)"))
        << testing::screenText(session);
    session.sendKeysSlowly({"c"});
    ASSERT_TRUE(session.waitForText("MAKE DRIVE C A NEW TRANSACTION DATA DISK?(Y/N)"))
        << testing::screenText(session);
    EXPECT_TRUE(session.waitForText("TRANSACT.DAT  0 BYTES"));
    session.sendKeysSlowly({"y"});
    ASSERT_TRUE(session.waitForText("TRANSACTION DATA DISK READY IN DRIVE C"))
        << testing::screenText(session);
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"))
        << testing::screenText(session);

    for (const std::string& name : dataDiskFileNames(DataDiskType::Transaction))
        EXPECT_EQ(home.read('C', name), home.read('B', name)) << name;
    EXPECT_FALSE(fs::exists(home.drive('C') / "ASSTLIAB.DAT"));

    // The same again: drive C is a data disk now and is refused as soon as it is named.
    session.sendKeysSlowly({"Enter", "Enter", "c"});
    ASSERT_TRUE(session.waitForText("DRIVE C HOLDS DATA FILES - NOT INITIALIZED"))
        << testing::screenText(session);
    EXPECT_EQ(testing::screenText(session).find("(Y/N)"), std::string::npos);
    session.sendKeysSlowly({"Enter"});
    ASSERT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"))
        << testing::screenText(session);
}

}  // namespace
}  // namespace homefin
