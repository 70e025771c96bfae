// The suite started as a user starts it, in a real terminal.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temp_drives.h"
#include "tests/support/tmux_session.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

// The start-up program in the build tree; the tests look for FINHUB.PRG in the same directory.
fs::path startupProgram() {
    return fs::path(HOMEFIN_BINARY_DIR) / "bin" / "homefin-startup";
}

// A file that cannot be opened reads as "", so a comparison with non-empty content also proves
// that the file exists.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The permission bits alone. For a missing path info stays zero, so the result is 0 and matches
// neither 0700 nor 0600.
unsigned mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Keeps one session open in tmux while a second one is tried on the same home, then leaves the
// first through the menu.
TEST(StartupInTerminal, FreshHomeGetsItsDrivesAndASecondSessionIsRefused) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (!fs::exists(startupProgram().parent_path() / "FINHUB.PRG"))
        GTEST_SKIP() << "FINHUB.PRG is not built";
    testing::TempDrives scratch;
    fs::path home = scratch.root() / "home";
    TmuxSession session(startupProgram().string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
    // The main menu appears only after prepareStartup has finished, so from here the drives can be
    // looked at without a race.
    ASSERT_TRUE(session.waitForText("Main Program"));

    EXPECT_EQ(mode(home / "A"), 0700u);
    EXPECT_EQ(mode(home / "B"), 0700u);
    EXPECT_TRUE(fs::exists(home / "A" / "FINHUB.PRG"));
    EXPECT_EQ(readFile(home / "B" / "GENERAL.INF"), std::string(15 * 146, ' '));
    // Six zero bytes, given with a length because a plain literal would end at the first of them.
    EXPECT_EQ(readFile(home / "B" / "TRECORD.CNT"), std::string(6, '\0'));
    EXPECT_EQ(mode(home / "B" / "GENERAL.INF"), 0600u);
    EXPECT_EQ(readFile(home / "B" / "MEMO.DAT").size(), 506u);

    // A second session, on a terminal of its own (script): refused before it touches anything.
    int status = 0;
    // script supplies a terminal, so the refusal must come from the session lock and not from the
    // terminal check. Its -e option passes on the exit status of the start-up program.
    std::string said =
        testing::runCommand("HOMEFIN_HOME='" + home.string() + "' TERM=xterm script -qec '" +
                                startupProgram().string() + "' /dev/null 2>&1",
                            &status);
    EXPECT_NE(status, 0);
    EXPECT_NE(said.find("in use by another session"), std::string::npos) << said;
    // The first session's file still has its 15 * 146 = 2190 spaces after the refused start.
    EXPECT_EQ(readFile(home / "B" / "GENERAL.INF"), std::string(15 * 146, ' '));

    // EXIT / "Return To System", confirmed: the session ends.
    session.sendKeys({"Right", "Right", "Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(session.waitForText("RETURN TO THE OPERATING SYSTEM"));
    session.sendKeys({"y"});
    EXPECT_TRUE(session.waitForExit());
}

// Drives the one failure that does not end a start, with a terminal on both ends so that the
// program waits for Enter.
TEST(StartupInTerminal, AFailedBackupIsSaidAndTheSessionStartsAnyway) {
    if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (!fs::exists(startupProgram().parent_path() / "FINHUB.PRG"))
        GTEST_SKIP() << "FINHUB.PRG is not built";
    testing::TempDrives scratch;
    fs::path home = scratch.root() / "home";
    fs::create_directories(home / "B");
    // A register that is already there gives the backup something to copy and keeps the fresh data
    // disk from being laid.
    std::ofstream(home / "B" / "TRANSACT.DAT") << std::string(128, ' ');
    // A plain file under the name of the backup directory makes the backup fail.
    std::ofstream(home / "backups") << "a file where the backups belong";

    TmuxSession session(startupProgram().string(),
                        {{"HOMEFIN_HOME", home.string()}, {"HOMEFIN_DATE", "07-04-26"}});
    ASSERT_TRUE(session.waitForText("no backup of the data was made"));
    ASSERT_TRUE(session.waitForText("press Enter to start the suite anyway"));
    session.sendKeys({"Enter"});
    EXPECT_TRUE(session.waitForText("Main Program"));
    // The register is the same 128 spaces: neither the failed backup nor the start changed it.
    EXPECT_EQ(readFile(home / "B" / "TRANSACT.DAT"), std::string(128, ' '));
}

// Walks one home through its life in the shell: two headless sessions, a good check, a damaged
// counter, a restore, and a good check again. Each step needs the state the one before it left.
TEST(HomefinCommand, CheckBackupsAndRestoreFromTheShell) {
    if (!fs::exists(startupProgram().parent_path() / "FINHUB.PRG"))
        GTEST_SKIP() << "FINHUB.PRG is not built";
    testing::TempDrives scratch;
    fs::path home = scratch.root() / "home";
    std::string homefin =
        "HOMEFIN_HOME='" + home.string() + "' '" + startupProgram().string() + "'";
    int status = -1;
    // A first session lays a fresh data disk; a second one finds it and backs it up.
    testing::runCommand("HOMEFIN_HEADLESS_KEYS=keys: " + homefin, &status);
    ASSERT_EQ(status, 0);
    testing::runCommand("HOMEFIN_HEADLESS_KEYS=keys: " + homefin, &status);
    // The maintenance commands do not pass through startupMain, so they need neither a terminal
    // nor the headless variable.
    std::string said = testing::runCommand(homefin + " check", &status);
    EXPECT_EQ(status, 0) << said;

    // The length 6 keeps the zero bytes after \x03. The counter now says 3 while the fresh
    // TRANSACT.DAT is empty, which check must report with status 1.
    std::ofstream(home / "B" / "TRECORD.CNT", std::ios::binary) << std::string("\x03\0\0\0\0\0", 6);
    said = testing::runCommand(homefin + " check", &status);
    EXPECT_EQ(status, 1) << said;
    EXPECT_NE(said.find("TRECORD.CNT: counts 3 records but TRANSACT.DAT holds only 0"),
              std::string::npos)
        << said;

    said = testing::runCommand(homefin + " backups", &status);
    EXPECT_EQ(status, 0);
    // Takes the first backup from the listing: the first line is skipped and the next one starts
    // with a name of 17 characters.
    std::string name = said.substr(said.find('\n') + 1, 17);
    // restore reads its confirmation from standard input, so the y is piped in.
    said = testing::runCommand("echo y | " + homefin + " restore " + name, &status);
    EXPECT_EQ(status, 0) << said;
    // The backup was made before the counter was damaged, so putting it back brings the matching
    // counter too.
    said = testing::runCommand(homefin + " check", &status);
    EXPECT_EQ(status, 0) << said;

    // Without a name the word count does not match, which gives status 2 and the usage text; that
    // goes to standard error, hence 2>&1.
    said = testing::runCommand(homefin + " restore 2>&1", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find("usage: homefin"), std::string::npos) << said;
}

// A terminal that cannot place the cursor, or none at all: refused plainly, before the home and
// its drives are made.
TEST(StartupInTerminal, AnUnusableTerminalIsRefusedBeforeAnythingIsCreated) {
    struct Case {
        const char* what;
        std::string command;
        const char* said;
    };
    // Both cases share this home, which nothing creates beforehand; the first case must leave it
    // absent for the second to mean anything.
    testing::TempDrives scratch;
    const fs::path home = scratch.root() / "home";
    const std::string program = startupProgram().string();
    const Case cases[] = {
        {"TERM=dumb", "TERM=dumb script -qec '" + program + "' /dev/null 2>&1",
         "cannot use the terminal type dumb"},
        {"no terminal", "'" + program + "' </dev/null 2>&1", "this program needs a terminal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = 0;
        const std::string said =
            testing::runCommand("HOMEFIN_HOME='" + home.string() + "' " + c.command, &status);
        EXPECT_NE(status, 0);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // startupMain asks the terminal before prepareStartup makes the home, so a refusal leaves
        // no directory behind.
        EXPECT_FALSE(fs::exists(home));
    }
}

}  // namespace
}  // namespace homefin
