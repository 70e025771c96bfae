// REGHUB.PRG in a real terminal: started on its own, a directory view, a real hand-over to
// REGACCT.PRG and back onto the same menu, and the return to the operating system.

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
    for (const char* name : {"REGHUB.PRG", "REGACCT.PRG"})
        fs::create_symlink(programFile(name), home / "A" / name);
    std::ofstream(home / "A" / "HF1.EXE");
    std::ofstream(home / "B" / "GENERAL.INF") << std::string(15 * 146, ' ');
    std::ofstream(home / "B" / "TRECORD.CNT") << std::string(6, '\0');
    return home;
}

std::string screenText(TmuxSession& session) {
    std::string all;
    for (const std::string& line : session.capture()) all += line + "\n";
    return all;
}

TEST(ReghubInTerminal, DirectoryAccountsAndBackThenToTheSystem) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TempDrives scratch;
    fs::path home = layHome(scratch);
    TmuxSession session((home / "A" / "REGHUB.PRG").string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"))
        << screenText(session);
    EXPECT_TRUE(session.waitForText("Transaction Entry"));

    // FUNCTIONS / "View Directory" of drive A, typed in lower case.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("View Directory")) << screenText(session);
    for (int i = 0; i < 5; ++i) session.sendKeys({"Down"});
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("WHICH DISK DRIVE?(A/B/C/D)")) << screenText(session);
    session.sendKeys({"a"});
    ASSERT_TRUE(session.waitForText("DIRECTORY OF DISK CURRENTLY IN DRIVE A"))
        << screenText(session);
    EXPECT_TRUE(session.waitForText("REGACCT.PRG")) << screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("PULL-DOWN MENU")) << screenText(session);

    // SEARCH/MODIFY / "General Information": REGACCT, then Esc back to REGHUB.
    session.sendKeys({"Right", "Enter"});
    ASSERT_TRUE(session.waitForText("General Information")) << screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("TRANSACTION ACCOUNT")) << screenText(session);
    ASSERT_TRUE(session.waitForText("MODIFY INFORMATION")) << screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("SEARCH/MODIFY    PRINT")) << screenText(session);
    // The bar stands on SEARCH/MODIFY: Enter opens its pull-down.
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("Transaction Search")) << screenText(session);
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("PULL-DOWN MENU")) << screenText(session);

    session.sendKeys({"Right", "Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Return to System")) << screenText(session);
    session.sendKeys({"Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("DO YOU WANT TO RETURN TO OPERATING SYSTEM?(Y/N)"))
        << screenText(session);
    session.sendKeys({"y"});
    ASSERT_TRUE(session.waitForExit()) << screenText(session);
    EXPECT_EQ(session.exitStatus(), 0);
}

}  // namespace
}  // namespace homefin
