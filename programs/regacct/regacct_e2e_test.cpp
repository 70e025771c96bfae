// REGACCT.PRG in a real terminal: a new account typed in, kept with F1, written to GENERAL.INF
// when the program is left, and the hand-over back to REGHUB.PRG.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string screenText(TmuxSession& session) {
    std::string all;
    for (const std::string& line : session.capture()) all += line + "\n";
    return all;
}

TEST(RegacctInTerminal, NewChargeAccountIsWrittenWhenLeaving) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TempDrives scratch;
    fs::path home = layHome(scratch);
    TmuxSession session((home / "A" / "REGACCT.PRG").string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("MODIFY INFORMATION")) << screenText(session);
    EXPECT_TRUE(session.waitForText(" 6. Charge   (empty)"));

    for (int i = 0; i < 5; ++i) session.sendKeys({"Down"});
    ASSERT_TRUE(session.waitForText("CHARGE ACCOUNT")) << screenText(session);
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("ENTER ACCOUNT IDENTIFICATION CODE")) << screenText(session);
    session.sendText("VI");
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitForText("ENTER ACCOUNT NUMBER")) << screenText(session);
    session.sendText("4000 1234");
    session.sendKeys({"Up", "Up"});  // round to the credit limit
    ASSERT_TRUE(session.waitForText("ENTER ACCOUNT CREDIT LIMIT")) << screenText(session);
    session.sendText("1500");
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitForText(" 6. Charge   ( VI  )")) << screenText(session);
    EXPECT_EQ(readFile(home / "B" / "GENERAL.INF"), std::string(15 * 146, ' '));

    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("FUNCTIONS    SEARCH/MODIFY    PRINT    EXIT"))
        << screenText(session);
    std::string record = readFile(home / "B" / "GENERAL.INF").substr(5 * 146, 146);
    EXPECT_EQ(record.substr(0, 11), "VI4000 1234");
    EXPECT_EQ(record.substr(101, 10), "   1500.00");

    session.sendKeys({"Right", "Right", "Right", "Enter"});
    ASSERT_TRUE(session.waitForText("Return to System")) << screenText(session);
    session.sendKeys({"Down", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO OPERATING SYSTEM?(Y/N)")) << screenText(session);
    session.sendKeys({"y"});
    ASSERT_TRUE(session.waitForExit()) << screenText(session);
}

}  // namespace
}  // namespace homefin
