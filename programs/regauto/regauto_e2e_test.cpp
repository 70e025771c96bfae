// REGAUTO.PRG started on its own in a real terminal: a template is stored in slot 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/register_test_disk.h"
#include "tests/support/temp_drives.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

// The program built beside this test.
fs::path builtProgram() {
    return HOMEFIN_PROGRAM_FILE;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RegautoInTerminal, StoresATemplateInTheFirstSlot) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(fs::exists(builtProgram()));
    testing::TempDrives scratch;
    const fs::path home = scratch.root() / "home";
    fs::create_directories(home / "A");
    fs::create_directories(home / "B");
    fs::create_symlink(builtProgram(), home / "A" / "REGAUTO.PRG");
    writeFile(home / "A" / "REGFIND.DAT", testing::shippedFile("REGFIND.DAT"));
    writeFile(home / "A" / "REGHUB.PRG", "#!/bin/sh\necho MENU REACHED\nsleep 30\n");
    fs::permissions(home / "A" / "REGHUB.PRG", fs::perms::owner_all);
    writeFile(home / "B" / "GENERAL.INF",
              testing::accountFile({{1, {"01", "HOUSEHOLD CHECKING", 100000}}}));
    writeFile(home / "B" / "TRECORD.CNT", testing::counterFile(0));
    writeFile(home / "B" / "TRANSACT.DAT", "");

    TmuxSession session((home / "A" / "REGAUTO.PRG").string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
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

    const std::string slots = readFile(home / "B" / "AUTOTR.DAT");
    ASSERT_EQ(slots.size(), 128u);
    EXPECT_EQ(slots.substr(0, 18), "U011234       RENT");
    EXPECT_EQ(slots.substr(44, 16), "  50000         ");  // the amount; a template has no balance
    EXPECT_EQ(slots.substr(60, 11), "  50000" + std::string("0000"));  // split (a)
}

}  // namespace
}  // namespace homefin
