/*
 * Turns the backup functions into two shell commands that print plain text and return an exit
 * status. The listing prints a line for each backup found. A restore passes its checks in a fixed
 * order: known name, existing drive directory, session lock, the user's yes, a backup of the
 * present data, and then the swap. A step that fails ends the command with status 1 and a message.
 */
#include "startup/backup_commands.h"

#include <unistd.h>

#include <cctype>
#include <ctime>
#include <istream>
#include <ostream>

#include "platform/session_lock.h"
#include "startup/backups.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// "2026-12-24_071500" as "2026-12-24 07:15:00".
std::string shownDate(const std::string& name) {
    // Cuts by position, so a "-2" suffix is not shown; the name printed beside the date tells two
    // backups of one second apart.
    return name.substr(0, 10) + " " + name.substr(11, 2) + ":" + name.substr(13, 2) + ":" +
           name.substr(15, 2);
}

std::string shownSize(std::uintmax_t bytes) {
    // A unit starts at ten of itself and divisions round down: 10239 is "10239 bytes", 10240 is
    // "10 KB".
    if (bytes < 10 * 1024) return std::to_string(bytes) + " bytes";
    if (bytes < 10 * 1024 * 1024) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

// A count of -1 means the counter file was absent, giving "no transactions", while a real zero
// gives "0 transactions".
std::string shownCount(int count, const char* what) {
    return count < 0 ? std::string("no ") + what : std::to_string(count) + " " + what;
}

bool confirmed(std::istream& in) {
    std::string answer;
    // End of input counts as a no, so a restore without anyone to answer changes nothing.
    if (!std::getline(in, answer)) return false;
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return answer == "y" || answer == "yes";
}

}  // namespace

fs::path backupsDirectory(const Settings& settings) {
    return settings.home / "backups";
}

fs::path dataDriveDirectory(const Settings& settings) {
    auto found = settings.drives.find(settings.dataDrive);
    return found == settings.drives.end() ? fs::path() : found->second;
}

int listBackupsCommand(const Settings& settings, std::ostream& out) {
    std::vector<BackupSummary> backups = listBackups(backupsDirectory(settings));
    if (backups.empty()) {
        out << "No backups in " << backupsDirectory(settings).string()
            << " yet: one is made at each start of the suite.\n";
        return 0;
    }
    out << "Backups in " << backupsDirectory(settings).string() << " (restore one with "
        << "\"homefin restore NAME\"):\n";
    for (const BackupSummary& backup : backups)
        out << backup.name << "  " << shownDate(backup.name) << "  " << shownSize(backup.bytes)
            << "  " << shownCount(backup.transactions, "transactions") << ", "
            << shownCount(backup.assetRecords, "asset/liability records")
            << (backup.journalWaits ? ", and a batch in TRANSACT.JNL that its next start finishes"
                                    : "")
            << "\n";
    return 0;
}

int restoreCommand(const Settings& settings, const std::string& name, std::istream& in,
                   std::ostream& out) {
    fs::path backups = backupsDirectory(settings), drive = dataDriveDirectory(settings);
    bool known = false;
    BackupSummary chosen;
    // The name is matched against the listed ones before it is used in a path, so text such as
    // "../B" is refused here.
    for (const BackupSummary& backup : listBackups(backups))
        if (backup.name == name) known = true, chosen = backup;
    if (!known) {
        out << "There is no backup \"" << name << "\"; \"homefin backups\" lists them.\n";
        return 1;
    }
    if (drive.empty() || !fs::is_directory(drive)) {
        out << "The data drive " << settings.dataDrive << " has no directory to restore into.\n";
        return 1;
    }
    int lock = -1;
    // Taken before the question and held until the close below, so no session can take the drive
    // while the user is thinking or the files are being swapped.
    if (std::string locked = takeSessionLock(drive, lock); !locked.empty()) {
        out << locked << " Nothing was restored.\n";
        return 1;
    }
    out << "Restore the backup of " << shownDate(name) << " ("
        << shownCount(chosen.transactions, "transactions") << ") into " << drive.string()
        << "? What is there now is backed up first. Type y to restore: " << std::flush;
    // Stays 1 through each refusal and failure below; the last branch alone sets 0.
    int status = 1;
    if (!confirmed(in)) {
        out << "Nothing was restored.\n";
    } else if (BackupResult first = backUpDataDrive(drive, backups, std::time(nullptr));
               !first.problem.empty()) {
        out << "The present data could not be backed up (" << first.problem
            << "), so nothing was restored.\n";
    } else if (std::string problem = restoreBackup(backups, name, drive); !problem.empty()) {
        out << problem << " The data drive is as it was.\n";
    } else {
        out << "Restored the backup of " << shownDate(name) << " into " << drive.string() << ".";
        // Empty when the present files already matched the newest backup or the drive had none.
        if (!first.made.empty()) out << " The data it replaced is the backup " << first.made << ".";
        out << "\n";
        status = 0;
    }
    ::close(lock);
    return status;
}

}  // namespace homefin
