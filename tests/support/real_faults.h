#pragma once
// Real faults for a test, each in a child process so that a change of user, a limit or a mount
// stays there: inChild runs the body in a child and fails the test when an expectation in the
// child failed or the child died; asNormalUser makes the child a user the file permissions bind.
// For the real programs in a terminal: a drive handed to that user read-only, the way to it,
// and the command that runs a program as that user.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

namespace homefin::testing {

constexpr uid_t kNobody = 65534;

enum class Child { Ran, Skipped };

// Runs `body` in a child process. The child exits with 77 when what it needs cannot be had
// here (then Skipped).
inline Child inChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return Child::Skipped;
    EXPECT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "see the child's failures above";
    return Child::Ran;
}

// Becomes a user the file permissions bind (root: nobody, owning everything under `root`).
inline void asNormalUser(const std::filesystem::path& root) {
    if (::geteuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(77);
    if (::chown(root.c_str(), kNobody, kNobody) != 0) _exit(77);
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) _exit(77);
}

// A drive's directory and the files in it made read-only for their owner (the normal user of
// asNormalUser), as on a write-protected disk.
inline void makeReadOnly(const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(directory))
        fs::permissions(entry.path(), fs::perms::owner_read);
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
}

// A real program's data drive handed to the normal user (nobody), read-only or writable again.
// The session's lock file stays writable, as on a disk write-protected after the suite laid it.
inline void protectDrive(const std::filesystem::path& drive, bool readOnly) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(drive)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
        const bool lock = entry.path().filename() == ".homefin.lock";
        fs::permissions(entry.path(), readOnly && !lock
                                          ? fs::perms::owner_read
                                          : fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_EQ(::chown(drive.c_str(), kNobody, kNobody), 0);
    fs::permissions(
        drive, readOnly ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
}

// The directories on the way to the drives opened for every user to read and search; the files
// in them keep their owner and permissions.
inline void openTheWay(std::initializer_list<std::filesystem::path> directories) {
    namespace fs = std::filesystem;
    for (const fs::path& directory : directories)
        fs::permissions(directory, fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
}

// The command that runs a real program as the normal user (nobody).
inline std::string asNobody(const std::filesystem::path& program) {
    return "setpriv --reuid=65534 --regid=65534 --clear-groups " + program.string();
}

}  // namespace homefin::testing
