// The drives on real faults, not on the test flags: a file-size limit (RLIMIT_FSIZE), a small
// file system that fills up, and read-only files for a user the permissions bind. Each case
// runs in a child process, so that a limit, a mount or a change of user stays there; a failed
// expectation in the child fails the test through the child's exit status.

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/drives.h"
#include "platform/error_numbers.h"
#include "platform/signal_handling.h"
#include "tests/support/real_faults.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

using testing::TempDrives;

using testing::asNormalUser;
using testing::Child;
using testing::inChild;

// A write over the file-size limit fails like a full disk (no SIGXFSZ), and what it wrote of
// the record is cut back: the file ends on the last whole record.
TEST(RealFaults, AFileSizeLimitIsAFullDiskAndThePartWrittenIsCutBack) {
    TempDrives temp;
    temp.write('B', "TRANSACT.DAT", "");
    inChild([&] {
        installSignalHandlers();
        const rlimit limit{1000, 1000};  // 7 whole records and 104 bytes of an eighth
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        Drives& d = temp.drives();
        ASSERT_EQ(d.open(1, 'B', "TRANSACT.DAT", OpenMode::Random, 128), 0);
        int status = 0;
        int number = 1;
        for (; number <= 10 && status == 0; ++number)
            status = d.writeRecord(1, number, std::string(128, 'a' + number));
        EXPECT_EQ(status, error::DiskFull);
        EXPECT_EQ(number - 1, 8);  // the eighth record found the limit
        EXPECT_EQ(d.commit(1), 0);
        EXPECT_EQ(d.close(1), 0);
        EXPECT_EQ(std::filesystem::file_size(temp.directory('B') / "TRANSACT.DAT"), 7u * 128);
    });
}

// A file system with room for a few records: the write that finds it full is refused whole,
// the records before it stay, and once there is room the same record is written.
TEST(RealFaults, ASmallFileSystemFillsUpWithoutAHalfRecord) {
    TempDrives temp;
    const std::filesystem::path small = temp.root() / "small";
    std::filesystem::create_directories(small);
    const Child ran = inChild([&] {
        // A mount of our own, gone with the child.
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) _exit(77);
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0) _exit(77);
        Drives& d = temp.drives();
        d.map('C', small);
        ASSERT_EQ(d.open(1, 'C', "FILLER.DAT", OpenMode::Random, 4096), 0);
        ASSERT_EQ(d.open(2, 'C', "TRANSACT.DAT", OpenMode::Random, 128), 0);
        int status = 0;
        int filler = 1;
        // Fill all but a little of it, then records until it is full.
        for (; status == 0; ++filler) status = d.writeRecord(1, filler, std::string(4096, 'f'));
        EXPECT_EQ(status, error::DiskFull);
        int number = 1;
        status = 0;
        for (; number <= 1000 && status == 0; ++number)
            status = d.writeRecord(2, number, std::string(128, 'x'));
        EXPECT_EQ(status, error::DiskFull);
        const int whole = number - 2;
        EXPECT_EQ(std::filesystem::file_size(small / "TRANSACT.DAT"),
                  static_cast<std::uintmax_t>(whole) * 128);
        // Room again: the record that failed goes in at its place.
        ASSERT_EQ(d.close(1), 0);
        ASSERT_EQ(d.remove('C', "FILLER.DAT"), 0);
        EXPECT_EQ(d.writeRecord(2, whole + 1, std::string(128, 'y')), 0);
        EXPECT_EQ(d.commit(2), 0);
        EXPECT_EQ(std::filesystem::file_size(small / "TRANSACT.DAT"),
                  static_cast<std::uintmax_t>(whole + 1) * 128);
    });
    if (ran == Child::Skipped) GTEST_SKIP() << "no small file system can be mounted here";
}

// Read-only files and directories for a user they bind: records are still read, nothing is
// written, and a file rewritten whole keeps its old text when the rename cannot happen.
TEST(RealFaults, ReadOnlyFilesRefuseWritesAndKeepTheirText) {
    TempDrives temp;
    temp.write('A', "REGFIND.DAT", "abcd");
    temp.write('B', "TRANSACT.DAT", "old");
    temp.write('C', "MEMO.DAT", "memo");
    temp.insert('C');
    const Child ran = inChild([&] {
        asNormalUser(temp.root());
        namespace fs = std::filesystem;
        fs::permissions(temp.directory('A') / "REGFIND.DAT", fs::perms::owner_read);
        fs::permissions(temp.directory('B') / "TRANSACT.DAT", fs::perms::owner_read);
        Drives& d = temp.drives();

        ASSERT_EQ(d.open(1, 'A', "REGFIND.DAT", OpenMode::Random, 4), 0);
        std::string record;
        EXPECT_EQ(d.readRecord(1, 1, record), 0);
        EXPECT_EQ(record, "abcd");
        EXPECT_EQ(d.writeRecord(1, 1, "x"), error::PermissionDenied);
        EXPECT_EQ(d.close(1), 0);

        EXPECT_EQ(d.open(2, 'B', "TRANSACT.DAT", OpenMode::Output), error::PermissionDenied);
        EXPECT_EQ(temp.read('B', "TRANSACT.DAT"), "old");

        // A directory that takes no new entries: the new text cannot be made, the old stays.
        fs::permissions(temp.directory('C'), fs::perms::owner_read | fs::perms::owner_exec);
        const int opened = d.open(3, 'C', "MEMO.DAT", OpenMode::Output);
        if (opened == 0) {
            d.print(3, "new");
            EXPECT_NE(d.close(3), 0);
        } else {
            EXPECT_EQ(opened, error::PermissionDenied);
        }
        EXPECT_EQ(temp.read('C', "MEMO.DAT"), "memo");
        fs::permissions(temp.directory('C'), fs::perms::owner_all);
    });
    if (ran == Child::Skipped) GTEST_SKIP() << "no user the permissions bind";
}

}  // namespace
}  // namespace homefin
