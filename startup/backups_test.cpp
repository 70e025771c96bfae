/*
 * Checks the retention rule on plain lists of names, and backup, listing and restore on real files
 * in scratch directories. The retention tests touch no disk, as the rule takes names and a date
 * and returns names. The others share a fixture whose settings, drive and backups directory belong
 * together, so that the shell commands and the direct calls work on the same files. They make a
 * backup, change the drive, act again and then compare file contents and printed text.
 */
#include "startup/backups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/session_lock.h"
#include "platform/settings.h"
#include "startup/backup_commands.h"
#include "tests/support/temp_drives.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// daily("2026-12", 9, 10) gives "2026-12-09_120000" and "2026-12-10_120000". The padding is needed
// both to count as a backup name and to sort by day.
std::vector<std::string> daily(const std::string& month, int first, int last) {
    std::vector<std::string> names;
    for (int day = first; day <= last; ++day)
        names.push_back(month + "-" + (day < 10 ? "0" : "") + std::to_string(day) + "_120000");
    return names;
}

// Takes `a` by value and extends that copy, so calls can be nested in the table below.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(BackupRetention, KeepsTheLastTenAndTheNewestOfEachMonthForAYear) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::string today;
        std::vector<std::string> dropped;
    };
    // Fifteen months, one backup each. With today in December 2026 the ten newest reach back to
    // March, so January and February stay by the monthly rule alone, and the three of 2025 fall
    // outside the year.
    std::vector<std::string> monthly;
    for (const char* month :
         {"2025-10", "2025-11", "2025-12", "2026-01", "2026-02", "2026-03", "2026-04", "2026-05",
          "2026-06", "2026-07", "2026-08", "2026-09", "2026-10", "2026-11", "2026-12"})
        monthly.push_back(std::string(month) + "-15_080000");
    // In the third case the ten December backups fill the newest ten, so October and November keep
    // one each; "2026-10-31_230000-2" wins October because it sorts after the name without a
    // suffix. In the fourth, the two foreign names are neither counted nor returned, leaving
    // eleven backups and one to drop.
    const Case cases[] = {
        {"ten or fewer are all kept", daily("2026-12", 1, 10), "2026-12-10", {}},
        {"months older than a year go; the rest of the year stays",
         monthly,
         "2026-12-24",
         {"2025-10-15_080000", "2025-11-15_080000", "2025-12-15_080000"}},
        {"of an earlier month only its newest stays",
         joined(joined({"2026-10-01_090000", "2026-10-31_230000", "2026-10-31_230000-2"},
                       daily("2026-11", 1, 3)),
                daily("2026-12", 1, 10)),
         "2026-12-10",
         {"2026-10-01_090000", "2026-10-31_230000", "2026-11-01_120000", "2026-11-02_120000"}},
        {"other names are never touched",
         joined({"notes", "2026-13"}, daily("2026-12", 1, 11)),
         "2026-12-11",
         {"2026-12-01_120000"}},
    };
    for (const Case& c : cases) EXPECT_EQ(backupsToDrop(c.names, c.today), c.dropped) << c.what;
}

TEST(BackupRetention, TheOldestOfAFullMonthBeyondTenGo) {
    // Twelve in one month: the two oldest go, the newest (of the month) is among the ten.
    EXPECT_EQ(backupsToDrop(daily("2026-12", 1, 12), "2026-12-12"),
              (std::vector<std::string>{"2026-12-01_120000", "2026-12-02_120000"}));
}

// The members are initialised in this order and the later ones use the earlier: settings need the
// scratch root, and the backups path needs the settings.
struct Backups : ::testing::Test {
    testing::TempDrives scratch;
    Settings settings = defaultSettings(scratch.root());
    fs::path drive = scratch.directory('B');
    fs::path backups = backupsDirectory(settings);
    std::time_t now = std::time(nullptr) - 86400;  // earlier than the restore's own backup

    std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Replaces the whole file. The tests that rewrite a file also change its length, so its stamp
    // differs even if the clock has not visibly moved.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(drive / name, std::ios::binary) << bytes;
    }
    // Runs the shell command with `answer` as the typed input and returns what it printed; the
    // exit status goes to `status`.
    std::string restore(const std::string& name, const std::string& answer, int* status) {
        std::istringstream in(answer);
        std::ostringstream out;
        *status = restoreCommand(settings, name, in, out);
        return out.str();
    }
};

TEST_F(Backups, CopiesTheDataButNotTheLockAndOnlyWhenItChanged) {
    EXPECT_EQ(backUpDataDrive(drive, backups, now).made, "");  // an empty drive
    write("TRANSACT.DAT", std::string(128, 'x'));
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // The listing below shows this record as 1 transaction.
    write("TRECORD.CNT", std::string("\x01\0\0\0\0\0", 6));
    // Held as in a running session, so that the check for .homefin.lock in the backup is made
    // under those conditions.
    int lock = -1;
    ASSERT_EQ(takeSessionLock(drive, lock), "");

    BackupResult first = backUpDataDrive(drive, backups, now);
    ASSERT_EQ(first.problem, "");
    ASSERT_NE(first.made, "");
    EXPECT_EQ(read(backups / first.made / "TRANSACT.DAT"), std::string(128, 'x'));
    EXPECT_FALSE(fs::exists(backups / first.made / ".homefin.lock"));
    // Works because the copies kept their modification times; with fresh times each call would see
    // a change.
    EXPECT_EQ(backUpDataDrive(drive, backups, now).made, "") << "nothing changed";

    write("TRANSACT.DAT", std::string(256, 'y'));
    // The same `now` as the first backup, so the plain name is taken and a suffix has to be added.
    BackupResult second = backUpDataDrive(drive, backups, now);
    EXPECT_NE(second.made, "");
    EXPECT_NE(second.made, first.made) << "two backups in one second get different names";
    ::close(lock);

    std::ostringstream listing;
    listBackupsCommand(settings, listing);
    EXPECT_NE(listing.str().find(first.made + "  " + first.made.substr(0, 10)), std::string::npos)
        << listing.str();
    // There is no ARECORD.CNT, hence "no". The line break straight after "records" also shows that
    // no journal is mentioned.
    EXPECT_NE(listing.str().find("1 transactions, no asset/liability records\n"), std::string::npos)
        << listing.str();

    // A batch a kill left in the journal travels with the register it belongs to.
    write("TRANSACT.JNL", "a whole journal");
    // One added file is enough to make the stamps differ, though the register itself is unchanged.
    BackupResult third = backUpDataDrive(drive, backups, now);
    ASSERT_NE(third.made, "");
    EXPECT_EQ(read(backups / third.made / "TRANSACT.JNL"), "a whole journal");
    std::ostringstream withJournal;
    listBackupsCommand(settings, withJournal);
    EXPECT_NE(withJournal.str().find(third.made + "  "), std::string::npos);
    EXPECT_NE(withJournal.str().find(
                  "no asset/liability records, and a batch in TRANSACT.JNL that its next start "
                  "finishes"),
              std::string::npos)
        << withJournal.str();
}

TEST_F(Backups, AFailedBackupIsSaidAndLeavesTheDataAlone) {
    write("TRANSACT.DAT", std::string(128, 'x'));
    // A regular file under that name makes creating the directory fail, before anything is copied.
    std::ofstream(backups) << "a file where the backups directory belongs";
    BackupResult result = backUpDataDrive(drive, backups, now);
    EXPECT_EQ(result.made, "");
    EXPECT_NE(result.problem, "");
    EXPECT_EQ(read(drive / "TRANSACT.DAT"), std::string(128, 'x'));
}

TEST_F(Backups, RestorePutsTheOldDataBackAndKeepsWhatItReplaced) {
    write("TRANSACT.DAT", "old");
    std::string old = backUpDataDrive(drive, backups, now).made;
    write("TRANSACT.DAT", "newer");
    write("PAYER.INF", "added later");

    // Starts at the value that is not expected, so a command that left it unset would be noticed.
    int status = 0;
    std::string said = restore(old, "n\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read(drive / "TRANSACT.DAT"), "newer") << said;

    said = restore(old, "y\n", &status);
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(read(drive / "TRANSACT.DAT"), "old");
    // The directory is replaced whole and not merged, so a file that the backup lacks is gone from
    // the drive.
    EXPECT_FALSE(fs::exists(drive / "PAYER.INF"));
    // The drive is now the directory that the restore created, with access for its owner alone.
    EXPECT_EQ(fs::status(drive).permissions() & fs::perms::all, fs::perms::owner_all);
    std::vector<BackupSummary> all = listBackups(backups);
    // The first backup and the one the command made of the "newer" data. The latter uses the real
    // clock, a day after `now`, so it is the last in the list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(read(backups / all.back().name / "TRANSACT.DAT"), "newer");
    EXPECT_NE(said.find(all.back().name), std::string::npos) << said;
    // The sibling directory used for the swap must be gone as well.
    for (const auto& entry : fs::directory_iterator(drive.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".restoring"), std::string::npos);
}

TEST_F(Backups, RestoreIsRefusedWhileASessionRunsOverMoreThanADriveAndForAnUnknownName) {
    write("TRANSACT.DAT", "old");
    std::string old = backUpDataDrive(drive, backups, now).made;
    write("TRANSACT.DAT", "in use");
    int session = -1;
    // Held by this same process through another descriptor, and the command's own attempt must
    // still be refused.
    ASSERT_EQ(takeSessionLock(drive, session), "");
    int status = 0;
    std::string said = restore(old, "y\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("in use by another session"), std::string::npos) << said;
    EXPECT_EQ(read(drive / "TRANSACT.DAT"), "in use");
    ::close(session);

    // The lock is free by now, so the command gets past the question and it is restoreBackup that
    // refuses.
    fs::create_directory(drive / "reports");  // a drive that is more than a drive's files
    said = restore(old, "y\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("cannot be replaced whole"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(drive / "reports"));
    EXPECT_EQ(read(drive / "TRANSACT.DAT"), "in use");

    // The directory "reports" is still there, but the name is checked first, so the message is
    // about the name.
    said = restore("../B", "y\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("There is no backup"), std::string::npos) << said;
}

}  // namespace
}  // namespace homefin
