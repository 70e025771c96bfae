// `homefin import` with the real executables (the start-up program hands the arguments to
// homefin-import): it works on the data drive of the settings, and refuses while a session
// holds that drive.
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <cstdio>

#include <gtest/gtest.h>

#include "formats/counters.h"
#include "platform/session_lock.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// A status of -1 means the command could not be started or did not exit by itself, so it cannot
// pass for an exit code.
struct CommandRun {
    int status = -1;
    std::string output;
};

// Runs the command with HOMEFIN_HOME set; standard output and error together.
CommandRun importCommand(const fs::path& home, const std::string& arguments) {
    // The home path is quoted for the shell, while the arguments go in as they are, so a caller
    // can pass several words and must quote a path itself.
    std::string command = "HOMEFIN_HOME='" + home.string() + "' HOMEFIN_DATE=12-24-26 '" +
                          std::string(HOMEFIN_BINARY_DIR) + "/bin/homefin-startup' import " + arguments +
                          " 2>&1";
    CommandRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    // The pipe is read to its end before pclose waits, as a command blocked on a full pipe would
    // never exit.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ImportCommand, ImportsIntoTheDataDriveAndRefusesWhileASessionHoldsIt) {
    testing::TempDrives drives;
    const fs::path home = drives.root();
    // The move takes the directory away from the fixture, so an empty one is put back in its
    // place.
    fs::rename(drives.directory('B'), home / "B");  // the default data drive of a home
    fs::create_directories(drives.directory('B'));
    std::string checking = testing::accountRecord({"CH", "CHECKING", 0}, 1);
    std::string general = checking;
    // Slot 1 holds the checking account; slots 2 to 15 are filled with empty records.
    for (int slot = 2; slot <= 15; ++slot) general += emptyAccountRecord();
    std::ofstream(home / "B" / "GENERAL.INF", std::ios::binary) << general;
    std::ofstream(home / "B" / "TRECORD.CNT", std::ios::binary) << testing::counterFile(0);
    std::ofstream(home / "B" / "TRANSACT.DAT", std::ios::binary) << "";
    const std::string statement =
        "'" + (fs::path(HOMEFIN_SOURCE_DIR) / "importer" / "samples" / "checking.qif").string() +
        "' --account CH";

    int lock = -1;
    // The test itself plays the session: it holds the lock during the first import and closes the
    // descriptor before the second.
    ASSERT_EQ(takeSessionLock(home / "B", lock), "");
    CommandRun refused = importCommand(home, statement);
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("in use"), std::string::npos) << refused.output;
    ::close(lock);

    CommandRun imported = importCommand(home, statement);
    EXPECT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("added: 3"), std::string::npos) << imported.output;
    // The count is read back from the disk, so the three records must have been counted there and
    // not just reported.
    std::ifstream counter(home / "B" / "TRECORD.CNT", std::ios::binary);
    std::string counterBytes((std::istreambuf_iterator<char>(counter)), {});
    EXPECT_EQ(decodeCounters(counterBytes).records, 3);

    // A missing file name ends with status 1, which differs from the 2 of a refused import.
    CommandRun usage = importCommand(home, "");
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.output.find("usage: homefin import FILE"), std::string::npos);
}

}  // namespace
}  // namespace homefin
