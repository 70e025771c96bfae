/*
 * Runs the start of a session in two stages. prepareStartup does all the work that can fail and
 * gathers its results in a StartupPlan; startupMain prints the one line it returns on failure, or
 * passes the plan on to the main program. Inside prepareStartup the order matters: settings,
 * directories, lock, backup, program files, data files, and last a probe of the main program.
 * Functions report failure as text, with "" for success, so each step is a test for a non-empty
 * string followed by an early return.
 */
#include "startup/startup.h"

#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "common/context/default_block.h"
#include "common/context/program_identity.h"
#include "formats/data_files.h"
#include "platform/drives.h"
#include "platform/error_numbers.h"
#include "platform/process.h"
#include "platform/session_lock.h"
#include "platform/terminal_check.h"
#include "startup/backups.h"
#include "startup/fresh_data_disk.h"
#include "startup/program_drive.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;

// Only a directory made here has its mode set to 0700; one that already exists is accepted with
// the mode it has. Missing parents are created too.
std::string makeDirectory(const fs::path& directory) {
    std::error_code error;
    if (fs::is_directory(directory, error)) return "";
    fs::create_directories(directory, error);
    if (error)
        return "Cannot create the drive directory " + directory.string() + ": " + error.message() +
               ".";
    ::chmod(directory.c_str(), 0700);
    return "";
}

// Words the error number of a failed probe and of a failed hand-over alike, so both messages read
// the same for the same cause.
std::string errorWords(int number) {
    return error::wordsOf(number, error::kProgramDriveWords, "error ");
}

}  // namespace

// On failure the plan stays partly filled: lockDescriptor, for one, may already hold the lock. A
// failed backup is not returned here but left in plan.backupProblem.
std::string prepareStartup(const fs::path& installDirectory, StartupPlan& plan) {
    std::string problem = loadSettings(plan.settings);
    if (!problem.empty()) return problem;
    Settings& settings = plan.settings;
    ::umask(077);

    fs::path home = settings.home;
    if (std::string made = makeDirectory(home); !made.empty()) return made;
    // Both letters are looked up before either drive directory is made, so a letter without a
    // directory leaves neither drive behind, though home exists by then.
    auto programDirectory = settings.drives.find(settings.programDrive);
    auto dataDirectory = settings.drives.find(settings.dataDrive);
    if (programDirectory == settings.drives.end())
        return "The program drive " + std::string(1, settings.programDrive) + " has no directory.";
    if (dataDirectory == settings.drives.end())
        return "The data drive " + std::string(1, settings.dataDrive) + " has no directory.";
    for (const fs::path& directory : {programDirectory->second, dataDirectory->second})
        if (std::string made = makeDirectory(directory); !made.empty()) return made;

    // The lock comes first: a second session must not touch anything.
    if (std::string locked = takeSessionLock(dataDirectory->second, plan.lockDescriptor);
        !locked.empty())
        return locked;
    // Before anything is written; a backup that fails is said and the session goes on.
    plan.backupProblem =
        backUpDataDrive(dataDirectory->second, home / "backups", std::time(nullptr)).problem;
    InstalledSuite suite = locateInstalledSuite(installDirectory);
    if (std::string installed = installProgramDrive(suite, programDirectory->second);
        !installed.empty())
        return "Cannot install the programs: " + installed + ".";
    // Runs after the backup, which therefore sees the data drive as it was found, without files
    // laid by this start.
    if (std::string created =
            createFreshDataDisk(dataDirectory->second, suite.files / kCategoryFile);
        !created.empty())
        return "Cannot create a fresh data disk: " + created + ".";

    plan.block = defaultBlock(settings);
    Drives drives;
    applySettings(settings, drives);
    const std::string mainProgram = programFileName(ProgramId::Finhub);
    // Finds a main program that cannot start while the failure can still be told with its drive
    // and directory; a status of 0 means plan.firstProgram may be used.
    int status = probeProgram(drives, settings.programDrive, mainProgram, plan.firstProgram);
    if (status != 0)
        return mainProgram + " cannot be started from drive " + std::string(1, settings.programDrive) +
               " (" + programDirectory->second.string() + "): " + errorWords(status) + ".";
    return "";
}

// Returns only on failure: 2 when the terminal will not do, 1 for the rest. On success the process
// has become the main program.
int startupMain(const fs::path& installDirectory) {
    // Nothing is created for a session that cannot run: the terminal is asked first (the
    // settings come next, in prepareStartup). A run without a terminal (a key script) skips it.
    if (std::getenv("HOMEFIN_HEADLESS_KEYS") == nullptr) {
        if (std::string terminal = terminalProblem(); !terminal.empty()) {
            std::fprintf(stderr, "homefin: %s\n", terminal.c_str());
            return 2;
        }
    }
    StartupPlan plan;
    std::string problem = prepareStartup(installDirectory, plan);
    if (!problem.empty()) {
        std::fprintf(stderr, "homefin: %s\n", problem.c_str());
        return 1;
    }
    if (!plan.backupProblem.empty()) {
        std::fprintf(stderr, "homefin: no backup of the data was made: %s.\n",
                     plan.backupProblem.c_str());
        // The main menu is about to take the screen: a person at the terminal reads it first.
        if (::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO)) {
            // Waits only when both input and error output are terminals; otherwise nobody would
            // see the request or answer it, and the start goes straight on.
            std::fprintf(stderr, "homefin: press Enter to start the suite anyway.\n");
            std::string line;
            std::getline(std::cin, line);
        }
    }
    // The next program gets its state through these three variables. The lock travels as a
    // descriptor number in decimal, which means something there only while that descriptor stays
    // open across the replacement.
    int status =
        replaceProcess(plan.firstProgram, {{kBlockVariable, serializeBlock(plan.block)},
                                           {kSettingsVariable, serializeSettings(plan.settings)},
                                           {kLockVariable, std::to_string(plan.lockDescriptor)}});
    std::fprintf(stderr, "homefin: FINHUB.PRG cannot be started: %s.\n",
                 errorWords(status).c_str());
    return 1;
}

}  // namespace homefin
