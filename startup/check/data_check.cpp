/*
 * Runs the checkers over one data drive and turns their findings into printed lines and an exit
 * status. checkCommand turns away a directory that cannot be listed or holds none of the known
 * files, then hands the drive to checkDataDrive. There the checkers fill one shared report in
 * turn, and the known files that could not be read are added last.
 */
#include "startup/check/data_check.h"

#include <ostream>

#include "formats/data_files.h"
#include "startup/check/checkers.h"

namespace homefin {
namespace {

// Every file a checker may read, for telling a drive without data files.
constexpr const char* kDataFiles[] = {
    kTransactionFile,  kCounterFile,     kLastSearchFile, kAccountFile, kAutoTransactionFile,
    kCategoryFile,     kAssetIndexFile,  kMemoFile,       kPayerFile,   kAssetFile,
    kAssetCounterFile, kAssetSearchFile, kAssetNotesFile, kJournalFile, kStagedRegisterFile};

}  // namespace

// The list is built on the first call and kept, so the reference stays valid. Its order is the
// order of the problem lines.
const std::vector<FileChecker>& dataDriveCheckers() {
    static const std::vector<FileChecker> checkers = {
        {kAccountFile, checkAccounts},
        {"TRANSACT.DAT, TRECORD.CNT, LSTSEARC.DAT", checkRegister},
        {"ASSTLIAB.DAT, ARECORD.CNT, ALSSEARC.DAT, ALGENRL.INF", checkAssetRegister},
        {"TRCAT.DAT, ALCAT.DAT, MEMO.DAT, AUTOTR.DAT, PAYER.INF", checkListFiles},
        {kJournalFile, checkJournal},
        {kBudgetFilePattern, checkBudgets},
        {"temporary files, ASSTLIAB.TMP, ALREORG.JNL", checkLeftovers},
    };
    return checkers;
}

CheckReport checkDataDrive(const DriveFiles& drive) {
    CheckReport report;
    for (const FileChecker& checker : dataDriveCheckers()) checker.check(drive, report);
    // Checkers such as checkAccounts return silently on an unreadable file, so it is named here,
    // once. A checker that reports its own, as checkBudgets does, must keep its files out of this
    // list.
    for (const char* name : kDataFiles)
        if (const FileRead& file = drive.file(name); file.state == FileRead::State::Unreadable)
            report.unreadable.push_back(std::string(name) + ": cannot be read (" + file.error +
                                        "); the programs cannot use it either.");
    return report;
}

int checkCommand(const std::filesystem::path& dataDrive, std::ostream& out) {
    DriveFiles drive(dataDrive);
    if (!drive.listed()) {
        out << "The data drive " << dataDrive.string() << " cannot be read.\n";
        return 2;
    }
    bool anyDataFile = false;
    // A single known file is enough to go on, even an unreadable one, because only missing files
    // are counted out.
    for (const char* name : kDataFiles) anyDataFile = anyDataFile || !drive.file(name).missing();
    if (!anyDataFile) {
        out << dataDrive.string() << " holds no data files of the suite.\n";
        return 2;
    }
    CheckReport report = checkDataDrive(drive);
    for (const std::string& line : report.unreadable) out << line << "\n";
    for (const std::string& line : report.problems) out << line << "\n";
    std::size_t found = report.unreadable.size() + report.problems.size();
    if (found == 0) {
        out << "The data in " << dataDrive.string() << " is sound.\n";
        return 0;
    }
    out << found << (found == 1 ? " problem" : " problems") << " found in " << dataDrive.string()
        << "; nothing was changed.\n";
    // An unreadable file outweighs problems: three problems and one unreadable file print as 4
    // problems and return 2, three problems alone return 1.
    return report.unreadable.empty() ? 1 : 2;
}

}  // namespace homefin
