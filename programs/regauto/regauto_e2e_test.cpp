// REGAUTO.PRG started on its own in a real terminal: a template is stored in slot 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/register_test_disk.h"
#include "tests/support/terminal_home.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST(RegautoInTerminal, StoresATemplateInTheFirstSlot) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TerminalHome home;
    home.linkPrograms({"REGAUTO.PRG"});
    home.standInProgram("REGHUB.PRG");
    testing::layTransactionDisk(home, {{1, {"01", "HOUSEHOLD CHECKING", 100000}}}, {}, false);

    TmuxSession session((home.drive('A') / "REGAUTO.PRG").string(),
                        {{"HOMEFIN_HOME", home.path().string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("<F1> ADD/MODIFY"));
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

}  // namespace
}  // namespace homefin
