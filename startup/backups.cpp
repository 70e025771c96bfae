/*
 * Copies a data drive into dated directories, thins out the old ones and puts a chosen one back.
 * Both directions build a synced copy under a name starting with a dot and only then move it into
 * place, by a rename for a backup and by a swap for a restore. Copies keep their modification
 * times, so comparing file stamps with the newest backup tells whether a new one is needed.
 * Retention works on the names alone. The helpers that copy, sync and swap return a problem text,
 * and an empty one means success.
 */
#include "startup/backups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "formats/counters.h"
#include "formats/data_files.h"
#include "formats/register_journal.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

constexpr int kKeptNewest = 10;
constexpr int kMonthsKept = 12;

// The whole name must match, so ".incomplete-" directories are no backups, and a name with a slash
// or ".." cannot lead restoreBackup out of the backups directory. Only the shape is checked: a
// month of 99 would pass.
bool isBackupName(const std::string& name) {
    static const std::regex pattern(R"(\d{4}-\d{2}-\d{2}_\d{6}(-\d+)?)");
    return std::regex_match(name, pattern);
}

// Year * 12 + month - 1 of a "YYYY-MM-DD..." text.
int monthIndex(const std::string& date) {
    // 2026-03 gives 2026 * 12 + 3 - 1 = 24314. Counting this way makes December and the next
    // January differ by 1. std::stoi throws on text without digits, so names must have passed
    // isBackupName first.
    return std::stoi(date.substr(0, 4)) * 12 + std::stoi(date.substr(5, 2)) - 1;
}

// Call this straight after the failing call, since a later system call may overwrite errno.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A link to a regular file counts as one, because the check follows links. An entry whose type
// cannot be read is left out.
bool backedUp(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && entry.path().filename().string().front() != '.';
}

// Copies one file and makes it durable, keeping its modification time (which tells an
// unchanged data drive from a changed one).
std::string copyFileDurably(const fs::path& from, const fs::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return systemError(from.string());
    // The times are taken before the first read. If the source is written to during the copy, the
    // copy keeps the earlier time, and the next comparison sees a difference.
    struct stat info {};
    ::fstat(in, &info);
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        // The text is made before the close below, which could change errno.
        std::string problem = systemError(to.string());
        ::close(in);
        return problem;
    }
    std::string problem;
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0) {
            problem = systemError(from.string());
            break;
        }
        if (got == 0) break;
        // write may take fewer bytes than offered, so the loop goes on from where the last call
        // stopped.
        for (ssize_t written = 0; written < got;) {
            ssize_t put = ::write(out, buffer + written, static_cast<std::size_t>(got - written));
            if (put < 0) {
                problem = systemError(to.string());
                break;
            }
            written += put;
        }
        // The break on a write error leaves only the inner loop; this one ends the copying.
        if (!problem.empty()) break;
    }
    // The times are set after the last write, which would otherwise move them, and before fsync,
    // so that they are synced with the data.
    struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (problem.empty() && ::futimens(out, times) != 0) problem = systemError(to.string());
    if (problem.empty() && ::fsync(out) != 0) problem = systemError(to.string());
    // close comes first in the condition so that it runs after an earlier failure too; its own
    // error is reported only when there is no earlier one.
    if (::close(out) != 0 && problem.empty()) problem = systemError(to.string());
    ::close(in);
    return problem;
}

// Syncing a file does not make its directory entry durable; new and renamed entries need a sync of
// the directory itself.
std::string syncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return systemError(directory.string());
    std::string problem = ::fsync(fd) == 0 ? "" : systemError(directory.string());
    ::close(fd);
    return problem;
}

// A fresh directory `to` holding durable copies of the backed-up files of `from`.
std::string copyDirectoryDurably(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A copy cut short earlier may have left this directory behind, and mkdir fails on an existing
    // one.
    fs::remove_all(to, error);
    if (::mkdir(to.c_str(), 0700) != 0) return systemError(to.string());
    for (const auto& entry : fs::directory_iterator(from, error)) {
        if (!backedUp(entry)) continue;
        if (std::string problem = copyFileDurably(entry.path(), to / entry.path().filename());
            !problem.empty())
            return problem;
    }
    // When `from` cannot be opened the loop runs zero times; without this check an empty copy
    // would pass for a whole one.
    if (error) return from.string() + ": " + error.message();
    return syncDirectory(to);
}

// Name, size and modification time of each backed-up file.
using FileStamps = std::set<std::tuple<std::string, std::uintmax_t, std::int64_t>>;

// The result is a set, so two directories compare equal whatever order their entries are listed
// in.
FileStamps stampsOf(const fs::path& directory) {
    FileStamps stamps;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        if (!backedUp(entry)) continue;
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) != 0) continue;
        // The time is one count of nanoseconds: 2 s and 5 ns become 2000000005.
        stamps.emplace(entry.path().filename().string(), static_cast<std::uintmax_t>(info.st_size),
                       std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec);
    }
    return stamps;
}

// A missing directory gives an empty list. The order matters: backUpDataDrive takes the last name
// as the newest backup.
std::vector<std::string> backupNames(const fs::path& backupsDirectory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(backupsDirectory, error))
        if (entry.is_directory(error) && isBackupName(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string localTimeText(std::time_t when, const char* format) {
    std::tm local{};
    ::localtime_r(&when, &local);
    // The longest format used here gives 17 characters. strftime leaves the buffer undefined when
    // the text does not fit, so a longer format may need more room.
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

int countIn(const fs::path& counterFile) {
    int fd = ::open(counterFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char bytes[kCounterRecordLength] = {};
    ssize_t got = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    // After a short read only the bytes received are decoded, and after a failed one an empty
    // text; -1 is returned above only when the file cannot be opened.
    return decodeCounters(std::string_view(bytes, got > 0 ? static_cast<std::size_t>(got) : 0))
        .records;
}

// Swaps two directories in one step where the file system can; otherwise in two renames.
std::string swapDirectories(const fs::path& first, const fs::path& second) {
    // After success `first` names what `second` held before. restoreBackup relies on this when it
    // then deletes `first`.
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0)
        return "";
    // Only errors that mean the exchange is not supported lead to the renames below; another
    // error, such as missing permission, is reported at once.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return systemError("cannot swap " + first.string() + " and " + second.string());
    fs::path aside = second.string() + ".old";
    if (::rename(second.c_str(), aside.c_str()) != 0) return systemError(second.string());
    if (::rename(first.c_str(), second.c_str()) != 0) {
        // The text is made before the rename that puts `second` back, as that call may change
        // errno.
        std::string problem = systemError(first.string());
        ::rename(aside.c_str(), second.c_str());
        return problem;
    }
    // Gives the old contents the name `first`, so that the caller finds the same result as after
    // an exchange.
    if (::rename(aside.c_str(), first.c_str()) != 0) return systemError(aside.string());
    return "";
}

}  // namespace

std::string backupName(std::time_t when) {
    return localTimeText(when, "%Y-%m-%d_%H%M%S");
}

std::vector<std::string> backupsToDrop(const std::vector<std::string>& names,
                                       const std::string& today) {
    std::vector<std::string> backups;
    for (const std::string& name : names)
        if (isBackupName(name)) backups.push_back(name);
    std::sort(backups.begin(), backups.end());
    std::set<std::string> kept;
    // With 13 backups the newest ten start at index 3. The size is compared first because the
    // unsigned subtraction would wrap with fewer than ten.
    for (std::size_t i = backups.size() > kKeptNewest ? backups.size() - kKeptNewest : 0;
         i < backups.size(); ++i)
        kept.insert(backups[i]);
    std::map<int, std::string> newestOfMonth;
    // For a `today` in March 2026 the index is 24314, so months above 24302 count: April 2025
    // onwards. There is no upper limit, so a backup dated in a later month is kept as well.
    int thisMonth = monthIndex(today);
    for (const std::string& name : backups)
        if (int month = monthIndex(name); month > thisMonth - kMonthsKept)
            newestOfMonth[month] = name;  // names come in time order: the last one wins
    // A backup may be both among the newest ten and the last of its month; the set holds it once.
    for (const auto& [month, name] : newestOfMonth) kept.insert(name);
    std::vector<std::string> dropped;
    for (const std::string& name : backups)
        if (!kept.count(name)) dropped.push_back(name);
    return dropped;
}

BackupResult backUpDataDrive(const fs::path& dataDrive, const fs::path& backupsDirectory,
                             std::time_t now) {
    BackupResult result;
    FileStamps present = stampsOf(dataDrive);
    if (present.empty()) return result;  // nothing on the drive yet
    std::error_code error;
    fs::create_directories(backupsDirectory, error);
    if (error) {
        result.problem = backupsDirectory.string() + ": " + error.message();
        return result;
    }
    ::chmod(backupsDirectory.c_str(), 0700);
    std::vector<std::string> names = backupNames(backupsDirectory);
    // Both fields stay empty here, which tells the caller that no backup was needed and nothing
    // failed.
    if (!names.empty() && stampsOf(backupsDirectory / names.back()) == present) return result;

    std::string name = backupName(now);
    // A second backup within the same second gets "-2", the next "-3".
    for (int suffix = 2; fs::exists(backupsDirectory / name, error); ++suffix)
        name = backupName(now) + "-" + std::to_string(suffix);
    // The prefix keeps a half-made copy from being listed or taken as the newest. It lies in the
    // backups directory itself, so the rename stays within one file system.
    fs::path incomplete = backupsDirectory / (".incomplete-" + name);
    if (std::string problem = copyDirectoryDurably(dataDrive, incomplete); !problem.empty()) {
        fs::remove_all(incomplete, error);
        result.problem = problem;
        return result;
    }
    if (::rename(incomplete.c_str(), (backupsDirectory / name).c_str()) != 0 ||
        !syncDirectory(backupsDirectory).empty()) {
        result.problem = systemError(backupsDirectory.string());
        fs::remove_all(incomplete, error);
        return result;
    }
    result.made = name;
    // The names were read before this backup existed; it must be added so that retention counts it
    // among the newest ten.
    names.push_back(name);
    for (const std::string& dropped : backupsToDrop(names, localTimeText(now, "%Y-%m-%d")))
        fs::remove_all(backupsDirectory / dropped, error);
    // What an interrupted backup left behind.
    for (const auto& entry : fs::directory_iterator(backupsDirectory, error))
        if (entry.path().filename().string().rfind(".incomplete-", 0) == 0)
            fs::remove_all(entry.path(), error);
    return result;
}

std::vector<BackupSummary> listBackups(const fs::path& backupsDirectory) {
    std::vector<BackupSummary> summaries;
    for (const std::string& name : backupNames(backupsDirectory)) {
        BackupSummary summary;
        summary.name = name;
        fs::path directory = backupsDirectory / name;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(directory, error))
            if (entry.is_regular_file(error)) summary.bytes += entry.file_size(error);
        // A backup without a counter file shows -1, which sets it apart from one with a count of
        // 0.
        summary.transactions = countIn(directory / kCounterFile);
        summary.assetRecords = countIn(directory / kAssetCounterFile);
        summary.journalWaits = fs::exists(directory / kJournalFile, error);
        summaries.push_back(summary);
    }
    return summaries;
}

std::string restoreBackup(const fs::path& backupsDirectory, const std::string& name,
                          const fs::path& dataDrive) {
    // The name is checked before it is joined to a path.
    if (!isBackupName(name) || !fs::is_directory(backupsDirectory / name))
        return "There is no backup " + name + " in " + backupsDirectory.string() + ".";
    std::error_code error;
    // Resolves links, so that when the data drive is given through a link the directory behind it
    // is swapped and the link stays.
    fs::path drive = fs::canonical(dataDrive, error);
    if (error) return dataDrive.string() + ": " + error.message();
    // The swap replaces the directory whole: one that holds more than a drive's files (the home
    // directory itself, with the backups in it) is never swapped away.
    for (const auto& entry : fs::directory_iterator(drive, error))
        if (entry.is_directory(error))
            return "The data drive " + drive.string() + " holds the directory " +
                   entry.path().filename().string() +
                   ", so it cannot be replaced whole; give the data drive a directory of its "
                   "own in homefin.conf.";
    // The copy lies beside the drive because a rename cannot cross file systems: for a drive
    // directory "data" it is ".data.restoring". Until the swap the drive is untouched, so a failed
    // copy only needs this directory removed.
    fs::path incoming = drive.parent_path() / ("." + drive.filename().string() + ".restoring");
    if (std::string problem = copyDirectoryDurably(backupsDirectory / name, incoming);
        !problem.empty()) {
        fs::remove_all(incoming, error);
        return "Cannot copy the backup: " + problem + ".";
    }
    if (std::string problem = swapDirectories(incoming, drive); !problem.empty()) {
        fs::remove_all(incoming, error);
        return "Cannot put the backup in place: " + problem + ".";
    }
    // Syncs the swapped names before the old files are deleted. A failure is not reported, since
    // the restored files are already in place.
    syncDirectory(drive.parent_path());
    fs::remove_all(incoming, error);  // now the replaced files, already backed up
    return "";
}

}  // namespace homefin
