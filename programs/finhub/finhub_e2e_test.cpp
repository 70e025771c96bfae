// FINHUB.PRG in a real terminal: the bar, a real hand-over to REGHUB.PRG and back, and the
// return to the operating system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_drives.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

fs::path programFile(const std::string& name) {
    return fs::path(HOMEFIN_PROGRAM_DIR) / name;
}

// A home with drive A holding the programs and the disk markers, drive B a data disk.
fs::path layHome(testing::TempDrives& scratch) {
    fs::path home = scratch.root() / "home";
    fs::create_directories(home / "A");
    fs::create_directories(home / "B");
    for (const char* name : {"FINHUB.PRG", "REGHUB.PRG"})
        fs::create_symlink(programFile(name), home / "A" / name);
    for (const char* marker : {"xc.prg", "HF1.EXE"}) std::ofstream(home / "A" / marker);
    std::ofstream(home / "B" / "GENERAL.INF") << std::string(15 * 146, ' ');
    return home;
}

std::string screenText(TmuxSession& session) {
    std::string all;
    for (const std::string& line : session.capture()) all += line + "\n";
    return all;
}

TEST(FinhubInTerminal, ToTheTransactionMenuAndBackThenToTheSystem) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TempDrives scratch;
    fs::path home = layHome(scratch);
    TmuxSession session((home / "A" / "FINHUB.PRG").string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program")) << screenText(session);
    EXPECT_TRUE(session.waitForText("INIT    FUNCTIONS    PRINT    EXIT"));

    // FUNCTIONS / "Transaction Entry": REGHUB starts without a prompt.
    session.sendKeys({"Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Assets/Liabilities")) << screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Entry")) << screenText(session);
    ASSERT_TRUE(session.waitForText("SEARCH/MODIFY")) << screenText(session);

    // EXIT / "Return to Main Menu": FINHUB again, on FUNCTIONS.
    session.sendKeys({"Right", "Right", "Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Return to Main Menu")) << screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Main Program")) << screenText(session);

    // Budgeting's programs are not on the disk: the program-disk prompt, then Esc.
    session.sendKeys({"Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("UPDATE ACTUAL AMOUNTS?(Y/N)")) << screenText(session);
    session.sendKeys({"n"});
    ASSERT_TRUE(session.waitForText("INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY"))
        << screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("Main Program")) << screenText(session);

    session.sendKeys({"Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO THE OPERATING SYSTEM?(Y/N)")) << screenText(session);
    session.sendKeys({"y"});
    ASSERT_TRUE(session.waitForExit()) << screenText(session);
    EXPECT_EQ(session.exitStatus(), 0);
}

}  // namespace
}  // namespace homefin
