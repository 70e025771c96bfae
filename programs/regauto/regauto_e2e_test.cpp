// REGAUTO.PRG started on its own in a real terminal: a template is stored in slot 1, and one
// in slot 3 of a disk without templates.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

// REGAUTO on a transaction disk with account 01, at its list.
struct RegautoInTerminal : ::testing::Test {
    testing::TerminalHome home;
    std::unique_ptr<TmuxSession> running;

    void SetUp() override {
        if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        home.linkPrograms({"REGAUTO.PRG"});
        home.standInProgram("REGHUB.PRG");
        testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", 100000}}}, {}, false);
        running = std::make_unique<TmuxSession>(
            (home.drive('A') / "REGAUTO.PRG").string(),
            std::map<std::string, std::string>{{"HOMEFIN_HOME", home.path().string()},
                                               {"HOMEFIN_DATE", "07-04-26"}});
        ASSERT_TRUE(running->waitForText("<F1> ADD/MODIFY"));
    }
};

TEST_F(RegautoInTerminal, StoresATemplateInTheFirstSlot) {
    TmuxSession& session = *running;
    EXPECT_TRUE(session.waitForText("********"));
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("<F1> STORE TRANSACTION"));
    session.sendText("01");
    session.sendKeys({"Enter"});
    session.sendText("1234");
    session.sendKeys({"Enter", "Enter"});
    session.sendText("RENT");
    session.sendKeys({"Enter", "Home"});
    session.sendText("500");
    session.sendKeys({"Enter", "F1"});
    ASSERT_TRUE(session.waitForText("<F1> ADD/MODIFY"));
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("MENU REACHED"));

    const std::string slots = home.read('B', "AUTOTR.DAT");
    ASSERT_EQ(slots.size(), 128u);
    EXPECT_EQ(slots.substr(0, 18), "U011234       RENT");
    EXPECT_EQ(slots.substr(44, 16), "  50000         ");  // the amount; a template has no balance
    EXPECT_EQ(slots.substr(60, 11), "  50000" + std::string("0000"));  // split (a)
}

// Slot 3 stored first, on a disk without AUTOTR.DAT: slots 1 and 2 are blanks on the disk, and
// the suite's check of the data drive finds nothing wrong with the file.
TEST_F(RegautoInTerminal, ASlotStoredFurtherOnLeavesBlankSlotsThatTheCheckAccepts) {
    TmuxSession& session = *running;
    session.sendKeysSlowly({"Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("<F1> STORE TRANSACTION"));
    session.sendText("01");
    session.sendKeysSlowly({"Enter", "Enter", "Enter"});  // no reference, no date
    session.sendText("RENT");
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitForText("<F1> ADD/MODIFY"));
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("MENU REACHED"));

    const std::string slots = home.read('B', "AUTOTR.DAT");
    ASSERT_EQ(slots.size(), 3u * 128);
    EXPECT_EQ(slots.substr(0, 256), std::string(256, ' '));
    EXPECT_EQ(slots.substr(256, 3), "U01");

    int status = -1;
    const std::string said =
        testing::runCommand("HOMEFIN_HOME='" + home.path().string() + "' '" +
                                testing::builtProgram("homefin-startup").string() + "' check",
                            &status);
    EXPECT_EQ(status, 0) << said;
}

}  // namespace
}  // namespace homefin
