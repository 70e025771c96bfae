/*
 * Runs prepareStartup against a small install tree and a home directory in scratch space, then
 * checks the returned text, the plan and the files left on disk. The fixture steers it through the
 * environment and, in two tests, through a settings file written into home. The hand-over itself
 * is not run, so the main program only has to exist and be executable. Tests that start twice
 * depend on the lock: it is held until the plan's descriptor is closed.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
using testing::TempDrives;

// An install directory with a program file and the shipped files, and a home directory.
struct Startup : ::testing::Test {
    TempDrives scratch;
    fs::path install = scratch.root() / "bin";
    fs::path home = scratch.root() / "home";

    // Leaves home uncreated, so the first start has to make it. The date is fixed to let a test
    // compare it in the block.
    void SetUp() override {
        fs::create_directories(install / "files");
        std::ofstream(install / "FINHUB.PRG") << "#!/bin/sh\n";
        // A file written through a stream has no execute permission, so it is given here for the
        // probe of the main program.
        fs::permissions(install / "FINHUB.PRG", fs::perms::owner_all);
        std::ofstream(install / "files" / "TRCAT.DAT") << "\"HOUSEHOLD\"\r\n";
        std::ofstream(install / "files" / "REGFIND.DAT") << "1\r\n";
        setenv("HOMEFIN_HOME", home.c_str(), 1);
        setenv("HOMEFIN_DATE", "07-04-26", 1);
    }
    // The variables belong to the whole test process and would otherwise reach whatever test runs
    // next.
    void TearDown() override {
        unsetenv("HOMEFIN_HOME");
        unsetenv("HOMEFIN_DATE");
    }
};

TEST_F(Startup, FirstRunCreatesTheDrivesAndFillsTheBlock) {
    StartupPlan plan;
    ASSERT_EQ(prepareStartup(install, plan), "");
    EXPECT_TRUE(fs::is_symlink(home / "A" / "FINHUB.PRG"));
    EXPECT_TRUE(fs::exists(home / "A" / "REGFIND.DAT"));
    EXPECT_TRUE(fs::exists(home / "A" / "HF1.EXE"));
    EXPECT_TRUE(fs::exists(home / "A" / "xc.prg"));
    // The shipped category list goes to the program drive under the name TRCAT.NEW only; its own
    // name appears on the data drive.
    EXPECT_FALSE(fs::exists(home / "A" / "TRCAT.DAT"));
    // The disk initialisation's category list: the one the fresh data disk got.
    std::ifstream categories(home / "A" / "TRCAT.NEW", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(categories), {}), "\"HOUSEHOLD\"\r\n");
    EXPECT_TRUE(fs::exists(home / "B" / "GENERAL.INF"));
    EXPECT_TRUE(fs::exists(home / "B" / "TRCAT.DAT"));
    for (const fs::path& dir : {home, home / "A", home / "B"}) {
        struct stat info {};
        ASSERT_EQ(stat(dir.c_str(), &info), 0);
        // The mask strips the file type bits that st_mode also carries, leaving the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << dir;
    }
    EXPECT_EQ(plan.block.handoverText[handoverDate], "07-04-26");
    EXPECT_EQ(plan.block.handoverText[programDrive], "A");
    EXPECT_EQ(plan.block.handoverText[dataDrive], "B");
    EXPECT_EQ(plan.firstProgram.filename(), "FINHUB.PRG");
}

// Both plans live in one process, so the lock has to refuse a second taker even there.
TEST_F(Startup, ASecondSessionIsToldAndTouchesNothing) {
    StartupPlan first, second;
    ASSERT_EQ(prepareStartup(install, first), "");
    // Had the refused start gone on to lay this file again, it would be back at the end.
    fs::remove(home / "B" / "MEMO.DAT");
    std::string problem = prepareStartup(install, second);
    EXPECT_NE(problem.find("in use by another session"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(home / "B" / "MEMO.DAT"));
}

TEST_F(Startup, EachLaterStartBacksUpTheDataDriveAsItWasFound) {
    StartupPlan first;
    ASSERT_EQ(prepareStartup(install, first), "");
    EXPECT_FALSE(fs::exists(home / "backups")) << "a fresh data disk needs no backup";
    // Ends the first session; with its descriptor open the second start would be refused.
    close(first.lockDescriptor);
    // Changes the data after the first session. The backup must then hold exactly these 128 bytes,
    // which also shows that the register had no content before.
    std::ofstream(home / "B" / "TRANSACT.DAT", std::ios::app) << std::string(128, 'x');

    StartupPlan second;
    ASSERT_EQ(prepareStartup(install, second), "");
    EXPECT_EQ(second.backupProblem, "");
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(home / "backups")) backups.push_back(entry);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(fs::file_size(backups[0] / "TRANSACT.DAT"), 128u);
    EXPECT_TRUE(fs::exists(backups[0] / "GENERAL.INF"));
    close(second.lockDescriptor);
}

TEST_F(Startup, ABadSettingsFileNamesTheLineAndStartsNothing) {
    fs::create_directories(home);
    std::ofstream(home / "homefin.conf") << "sound = off\ncolour = blue\n";
    StartupPlan plan;
    std::string problem = prepareStartup(install, plan);
    EXPECT_NE(problem.find("line 2: unknown setting \"colour\""), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(home / "A"));
    EXPECT_FALSE(fs::exists(home / "B"));
}

// This failure comes from the last step, the probe, after both drives have been laid out; the text
// after "): " is the worded error number.
TEST_F(Startup, AMissingMainProgramIsSaidInOneLine) {
    fs::remove(install / "FINHUB.PRG");
    StartupPlan plan;
    std::string problem = prepareStartup(install, plan);
    EXPECT_EQ(problem.find('\n'), std::string::npos);
    EXPECT_NE(problem.find("FINHUB.PRG cannot be started from drive A"), std::string::npos)
        << problem;
    EXPECT_NE(problem.find("): file not found."), std::string::npos) << problem;
}

TEST_F(Startup, ADriveDirectoryThatCannotBeMadeIsReported) {
    fs::create_directories(home);
    // A regular file in the middle of the path stops the directory from being made even for root,
    // whom permission bits would not hold back.
    std::ofstream(home / "blocker") << "a file, not a directory";
    std::ofstream(home / "homefin.conf") << "drive.B = blocker/B\n";
    StartupPlan plan;
    std::string problem = prepareStartup(install, plan);
    EXPECT_NE(problem.find("Cannot create the drive directory"), std::string::npos) << problem;
}

}  // namespace
}  // namespace homefin
