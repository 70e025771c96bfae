// `homefin import` with the real executables (the start-up program hands the arguments to
// homefin-import): it works on the data drive of the settings, and refuses while a session
// holds that drive.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <cstdio>

#include <gtest/gtest.h>

#include "formats/counters.h"
#include "importer/import_log.h"
#include "platform/session_lock.h"
#include "tests/support/register_test_disk.h"
#include "tests/support/statement_texts.h"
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

// A home whose data drive holds a checking account CH and `records` records before the import.
struct ImportHome {
    testing::TempDrives drives;
    fs::path home = drives.root();
    explicit ImportHome(int records = 0) {
        std::string general = testing::accountRecord({"CH", "CHECKING", 0}, 1);
        for (int slot = 2; slot <= 15; ++slot) general += emptyAccountRecord();
        std::string register_;
        for (int n = 1; n <= records; ++n)
            register_ += fitTransaction(testing::storedRecord("CH", "w", "110126", "OLD", 0, 0));
        drives.write('B', "GENERAL.INF", general);
        drives.write('B', "TRECORD.CNT", testing::counterFile(records));
        drives.write('B', "TRANSACT.DAT", register_);
    }
    std::string read(const char* name) { return drives.read('B', name); }
    std::string everything() {
        return read("TRANSACT.DAT") + read("TRECORD.CNT") + read("GENERAL.INF") +
               read(kImportLogFile);
    }
};

struct ProgramRun {
    int exitStatus = -1;  // -1 when it ended by a signal
    int signal = 0;
    std::string output;   // standard output and error together
};

// Runs the real homefin-import on the home's drives with the arguments, the extra environment
// and, when `fileSizeLimit` is not zero, that limit on the size of every file it writes.
ProgramRun importProgram(const fs::path& home, const std::vector<std::string>& arguments,
                         const std::vector<std::pair<std::string, std::string>>& environment = {},
                         rlim_t fileSizeLimit = 0) {
    const std::string program = std::string(HOMEFIN_BINARY_DIR) + "/bin/homefin-import";
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("HOMEFIN_HOME", home.c_str(), 1);
        ::setenv("HOMEFIN_DATE", "12-24-26", 1);
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        // The signal as a shell leaves it: by default, a write past the limit kills.
        ::signal(SIGXFSZ, SIG_DFL);
        if (fileSizeLimit != 0) {
            rlimit limit{fileSizeLimit, fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ProgramRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

const std::string kChecking =
    (fs::path(HOMEFIN_SOURCE_DIR) / "importer" / "samples" / "checking.qif").string();

// A file-size limit the register reaches with the statement's records: the import stops with a
// full disk instead of dying by the signal, says so, and loses nothing; once there is room the
// same import takes the statement whole.
TEST(ImportCommand, AFileSizeLimitIsAFullDiskAndLosesNothing) {
    ImportHome home(20);  // 2560 bytes of register; the statement adds 384
    const std::string before = home.everything();
    ProgramRun stopped = importProgram(home.home, {kChecking, "--account", "CH"}, {}, 2600);
    EXPECT_EQ(stopped.signal, 0) << stopped.output;
    EXPECT_EQ(stopped.exitStatus, 2) << stopped.output;
    EXPECT_EQ(stopped.output,
              "stopped while writing TRANSACT.DAT: the disk is full; what was written before is "
              "whole, and importing the statement again finishes it\n");
    EXPECT_EQ(home.read("TRANSACT.DAT") + home.read("TRECORD.CNT") + home.read("GENERAL.INF"),
              before);
    EXPECT_FALSE(home.drives.exists('B', "TRANSACT.JNL"));

    ProgramRun finished = importProgram(home.home, {kChecking, "--account", "CH"});
    EXPECT_EQ(finished.exitStatus, 0) << finished.output;
    EXPECT_NE(finished.output.find("added: 3\n"), std::string::npos) << finished.output;
    EXPECT_EQ(decodeCounters(home.read("TRECORD.CNT")).records, 23);
    EXPECT_EQ(readImportLog(home.read(kImportLogFile)).size(), 3u) << home.read(kImportLogFile);
}

// A statement holding an escape sequence and a NUL where an amount belongs: the refusal quotes
// them as escapes, whole, to its line end.
TEST(ImportCommand, ARefusalQuotesAStatementsControlBytesAsEscapes) {
    ImportHome home;
    const fs::path statement = home.drives.root() / "bad.qif";
    std::ofstream(statement, std::ios::binary)
        << std::string("!Type:Bank\r\nD12/01/26\r\nT1\x1b[2J\x1b]2;title\x07") << '\0'
        << "2.00\r\n^\r\n";
    const std::string before = home.everything();
    ProgramRun refused = importProgram(home.home, {statement.string(), "--account", "CH"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.output, "refused: " + statement.string() +
                                  ": line 3: \"1\\x1b[2J\\x1b]2;title\\x07\\02.00\" is not an "
                                  "amount: an amount is digits with a point or a decimal comma "
                                  "before the cents (-1,234.56); nothing was written\n");
    EXPECT_EQ(home.everything(), before);
}

// The home's checking account numbered, and a card account beside it, for a file of a bank's
// and a card's statement.
void numberTheAccounts(ImportHome& home) {
    std::string general = home.read("GENERAL.INF");
    putField(general, {2, 20}, "12-3456-78");
    std::string card = testing::accountRecord({"VI", "VISA", 0}, 6);
    putField(card, {2, 20}, "4111222233334444");
    general.replace(5 * kAccountRecordLength, kAccountRecordLength, card);
    home.drives.write('B', "GENERAL.INF", general);
}

// An import killed by SIGKILL before each of its changes to the disk, then run again: the
// register holds the statement once, and the log one line per transaction, each holding; a file
// of two statements for two accounts is one batch alike.
TEST(ImportCommand, AnImportKilledAnywhereAndRunAgainLeavesAnExactLog) {
    testing::TempDrives statements;
    const std::string both = (statements.root() / "both.ofx").string();
    std::ofstream(both, std::ios::binary) << testing::sgmlOfx(
        testing::ofxBankMessages(testing::ofxStatement(
            false, "12-3456-78",
            testing::ofxTransaction("20261203", "-80.00", "LANDLORD", "<CHECKNUM>1001") +
                testing::ofxTransaction("20261204", "10.00", "REFUND"))) +
        testing::ofxCardMessages(testing::ofxStatement(
            true, "4111222233334444", testing::ofxTransaction("20261205", "-25.00", "SHOP"))));
    struct Case {
        std::vector<std::string> arguments;
        bool twoAccounts;
    };
    const Case cases[] = {{{kChecking, "--account", "CH"}, false}, {{both}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        ImportHome counting;
        if (c.twoAccounts) numberTheAccounts(counting);
        const fs::path changes = counting.drives.root() / "changes.log";
        ASSERT_EQ(importProgram(counting.home, c.arguments,
                                {{"HOMEFIN_TEST_CHANGE_LOG", changes.string()}})
                      .exitStatus,
                  0);
        std::ifstream changeLog(changes);
        int points = 0;
        for (std::string line; std::getline(changeLog, line);) ++points;
        ASSERT_GT(points, 5);
        const std::string finished = counting.everything();

        for (int killAt = 1; killAt <= points; ++killAt) {
            SCOPED_TRACE("killed before change " + std::to_string(killAt));
            ImportHome home;
            if (c.twoAccounts) numberTheAccounts(home);
            ProgramRun killed = importProgram(home.home, c.arguments,
                                              {{"HOMEFIN_TEST_KILL_AT", std::to_string(killAt)}});
            ASSERT_EQ(killed.signal, SIGKILL) << killed.output;
            ProgramRun again = importProgram(home.home, c.arguments);
            ASSERT_EQ(again.exitStatus, 0) << again.output;
            EXPECT_EQ(home.everything(), finished) << again.output;
        }
    }
}

}  // namespace
}  // namespace homefin
