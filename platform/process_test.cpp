/*
 * Checks the search for a startable program and the hand-over to it. A successful replaceProcess
 * never returns, so that case runs in a forked child, with one pipe feeding a script to the shell
 * and another bringing its output back. The failing cases can run in the test process itself,
 * because it survives a failed exec.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/drives.h"
#include "platform/error_numbers.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

using testing::TempDrives;

void makeExecutable(TempDrives& temp, const std::string& name) {
    temp.write('A', name, "#!/bin/sh\n");
    std::filesystem::permissions(temp.directory('A') / name, std::filesystem::perms::owner_all);
}

TEST(Process, ProbeFindsAStartableProgram) {
    TempDrives temp;
    // The file is made in lower case and asked for in upper case; the path that comes back must
    // have the spelling on disk.
    makeExecutable(temp, "reghub.prg");
    temp.write('A', "DATA.PRG", "not executable");
    std::filesystem::permissions(
        temp.directory('A') / "DATA.PRG",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A directory usually has execute permission too, so it is the regular-file check that must
    // refuse it.
    std::filesystem::create_directory(temp.directory('A') / "DIR.PRG");

    std::filesystem::path path;
    ASSERT_EQ(probeProgram(temp.drives(), 'A', "REGHUB.PRG", path), 0);
    EXPECT_EQ(path, temp.directory('A') / "reghub.prg");

    struct Case {
        char drive;
        const char* name;
        int expected;
    };
    // DATA.PRG exists but lacks the execute bit, and "../A/REGHUB.PRG" is refused for its form
    // although it would lead to a real file.
    for (const Case& c : {Case{'A', "MISSING.PRG", error::FileNotFound},
                          Case{'C', "REGHUB.PRG", error::DiskNotReady},
                          Case{'A', "../A/REGHUB.PRG", error::BadFileName},
                          Case{'A', "DATA.PRG", error::PermissionDenied},
                          Case{'A', "DIR.PRG", error::PermissionDenied}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probeProgram(temp.drives(), c.drive, c.name, path), c.expected);
    }
}

// Runs replaceProcess in a child whose standard input holds a shell script and whose standard
// output comes back here; gives the output and the exit status.
struct ChildResult {
    std::string output;
    // Stays -1 when the child was ended by a signal instead of exiting.
    int exitStatus = -1;
};

ChildResult runReplaced(const std::string& script) {
    int input[2], output[2];
    EXPECT_EQ(::pipe(input), 0);
    EXPECT_EQ(::pipe(output), 0);
    // The variables are set after the fork, so the test process keeps its own environment.
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::close(input[1]);
        ::close(output[0]);
        ::setenv(kSettingsVariable, "old settings", 1);
        ::setenv("HOMEFIN_TEST_KEPT", "kept", 1);
        // The settings variable was set just before, so passing it empty tests a removal and not a
        // variable that never existed.
        replaceProcess("/bin/sh", {{kBlockVariable, "block text"}, {kSettingsVariable, ""}});
        ::_exit(99);  // only when the exec failed
    }
    ::close(input[0]);
    ::close(output[1]);
    // The script is short enough for the pipe to take in one write, so this does not block
    // although the output is not being read yet.
    EXPECT_EQ(::write(input[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(input[1]);
    ChildResult result;
    char buffer[256];
    // The end of output comes when no writing end is left open. The parent must therefore have
    // closed its own output[1], or this loop would wait forever after the shell had ended.
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(got));
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}

TEST(Process, ReplaceProcessPassesTheVariables) {
    // "${HOMEFIN_SETTINGS-removed}" gives "removed" only for an unset variable; one set to an
    // empty text would print an empty line. Status 3 shows that the script ran to its end, as a
    // failed exec gives 99.
    ChildResult result = runReplaced(
        "echo \"$HOMEFIN_BLOCK\"; echo \"${HOMEFIN_SETTINGS-removed}\"; "
        "echo \"$HOMEFIN_TEST_KEPT\"; exit 3\n");
    EXPECT_EQ(result.output, "block text\nremoved\nkept\n");
    EXPECT_EQ(result.exitStatus, 3);
}

TEST(Process, AFailedReplaceReturnsAnErrorNumber) {
    TempDrives temp;
    EXPECT_EQ(replaceProcess(temp.root() / "missing", {}), error::FileNotFound);
    // The file can be found but has no execute bit, which execve refuses even for the superuser.
    temp.write('A', "PLAIN.PRG", "x");
    std::filesystem::permissions(temp.directory('A') / "PLAIN.PRG",
                                 std::filesystem::perms::owner_read);
    EXPECT_EQ(replaceProcess(temp.directory('A') / "PLAIN.PRG", {}), error::PermissionDenied);
}

}  // namespace
}  // namespace homefin
