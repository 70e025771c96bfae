// The suite installed as a user installs it, started from the installed command in a real
// terminal: the program drive must lead into the installed tree, never back into the build.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_drives.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

TEST(InstalledSuite, StartsFromItsOwnTreeToTheMainMenu) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    testing::TempDrives scratch;
    fs::path prefix = scratch.root() / "prefix";
    fs::path home = scratch.root() / "home";
    int status = 0;
    std::string said = testing::runCommand("cmake --install '" + std::string(HOMEFIN_BINARY_DIR) +
                                               "' --prefix '" + prefix.string() + "' 2>&1",
                                           &status);
    ASSERT_EQ(status, 0) << said;
    // Moved as a whole after installing, the tree still finds its parts.
    fs::path moved = scratch.root() / "moved";
    fs::rename(prefix, moved);

    TmuxSession session((moved / "bin" / "homefin").string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("Main Program"));

    fs::path installedPrograms = fs::canonical(moved / "libexec" / "homefin");
    int links = 0;
    for (const auto& entry : fs::directory_iterator(home / "A")) {
        if (entry.path().extension() != ".PRG") continue;
        ++links;
        EXPECT_EQ(fs::canonical(entry.path()).parent_path(), installedPrograms) << entry.path();
    }
    EXPECT_GE(links, 2);
    EXPECT_TRUE(fs::exists(home / "A" / "REGFIND.DAT"));
    EXPECT_TRUE(fs::exists(home / "B" / "TRCAT.DAT"));

    session.sendKeys({"Right", "Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO THE OPERATING SYSTEM"));
    session.sendKeys({"y"});
    EXPECT_TRUE(session.waitForExit());
}

// The manual page goes in with the programs, and man reads it.
TEST(InstalledSuite, TheManualPageIsInstalledAndReads) {
    testing::TempDrives scratch;
    fs::path prefix = scratch.root() / "prefix";
    int status = 0;
    std::string said = testing::runCommand("cmake --install '" + std::string(HOMEFIN_BINARY_DIR) +
                                               "' --prefix '" + prefix.string() + "' 2>&1",
                                           &status);
    ASSERT_EQ(status, 0) << said;
    const fs::path manual = prefix / "share" / "man" / "man1" / "homefin.1.gz";
    ASSERT_TRUE(fs::exists(manual));
    EXPECT_TRUE(fs::exists(prefix / "share" / "doc" / "homefin" / "copyright"));
    if (testing::runCommand("command -v man").empty()) GTEST_SKIP() << "man is not installed";
    said = testing::runCommand("MANWIDTH=80 man -l '" + manual.string() + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(said.find("homefin import FILE"), std::string::npos) << said;
    EXPECT_NE(said.find("printer_command"), std::string::npos) << said;
}

}  // namespace
}  // namespace homefin
