#pragma once
// Backups of the data drive, kept without asking: at each session start the data drive is
// copied into HOME/backups/<date and time> (copied, synced, then renamed into place, so that a
// backup either is whole or is not there). The last 10 are kept and, for a year, the last one
// of each month. A backup is restored into a new directory that is swapped with the data drive
// in one step, so that a kill at any moment leaves either the old drive or the restored one.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace homefin {

// A backup's name: its local date and time, "YYYY-MM-DD_HHMMSS", with "-2", "-3", ... when
// that second already has one. Names sort in time order.
std::string backupName(std::time_t when);

// The backups to remove, of those named: all but the 10 newest and, of the 12 calendar months
// up to and including `today`'s (YYYY-MM-DD), the newest of each month. Names that are not
// backup names are never removed.
std::vector<std::string> backupsToDrop(const std::vector<std::string>& names,
                                       const std::string& today);

struct BackupResult {
    std::string made;     // the new backup's name, "" when none was needed or it failed
    std::string problem;  // "" or a plain sentence: why no backup could be made
};

// Backs up the data drive into `backupsDirectory` unless its files are exactly as the newest
// backup holds them, then removes the backups the retention rule drops. Only regular files
// whose names do not start with "." are backed up (not the session lock).
BackupResult backUpDataDrive(const std::filesystem::path& dataDrive,
                             const std::filesystem::path& backupsDirectory, std::time_t now);

struct BackupSummary {
    std::string name;
    std::uintmax_t bytes = 0;
    int transactions = -1;  // TRECORD.CNT's count, -1 without the file
    int assetRecords = -1;  // ARECORD.CNT's count, -1 without the file
    // TRANSACT.JNL is in it: a batch a program was stopped in the middle of, carried with the
    // register it belongs to and finished when the backup is next used.
    bool journalWaits = false;
};

// The backups in `backupsDirectory`, oldest first.
std::vector<BackupSummary> listBackups(const std::filesystem::path& backupsDirectory);

// Puts backup `name` in place of the data drive's files: copied into a new directory beside the
// data drive, synced, and swapped with it in one step; the old files are then removed. The
// caller holds the session lock and has backed up the present files. Returns "" or a plain
// sentence.
std::string restoreBackup(const std::filesystem::path& backupsDirectory, const std::string& name,
                          const std::filesystem::path& dataDrive);

}  // namespace homefin
