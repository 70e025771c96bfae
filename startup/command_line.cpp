/*
 * Turns the words after the program name into one action and its exit status. No words at all lead
 * to startupMain, and "import" leaves for another program before the settings are read. The
 * remaining commands must first match in name and word count, then share one load of the settings.
 * A wrong command line or settings that fail to load end with status 2.
 */
#include "startup/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "platform/settings.h"
#include "startup/backup_commands.h"
#include "startup/check/data_check.h"
#include "startup/program_drive.h"
#include "startup/startup.h"

namespace homefin {
namespace {

constexpr const char* kUsage =
    "usage: homefin              start the suite\n"
    "       homefin check        check the data drive without changing it\n"
    "       homefin backups      list the backups of the data drive\n"
    "       homefin restore NAME put a backup back (the present data is backed up first)\n"
    "       homefin import FILE [--account ID] [--rules FILE] [--dry-run]\n"
    "                            add a bank or card statement (OFX, QFX, QIF, CSV) to the register\n";

// The import is a program of its own beside the others (it links the statement readers, which
// the start-up program need not carry): it takes the arguments after "import".
int runImportProgram(const std::vector<std::string>& arguments,
                     const std::filesystem::path& installDirectory) {
    std::filesystem::path program = locateInstalledSuite(installDirectory).programs / "homefin-import";
    std::vector<char*> argv;
    std::string name = program.string();
    // execv takes pointers, not strings: argv points into name and rest, so neither may be changed
    // or go out of scope before the call.
    argv.push_back(name.data());
    // Drops the word "import" itself: import a.qif --dry-run becomes the program path, a.qif,
    // --dry-run and the closing null.
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    for (std::string& argument : rest) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(name.c_str(), argv.data());
    // Reached only when execv failed; otherwise the import has taken over this process and its
    // exit status is the command's.
    std::cerr << "homefin: cannot start " << name << ": " << std::strerror(errno) << "\n";
    return 2;
}

}  // namespace

int homefinCommand(const std::vector<std::string>& arguments,
                   const std::filesystem::path& installDirectory) {
    if (arguments.empty()) return startupMain(installDirectory);
    const std::string& command = arguments[0];
    if (command == "import") return runImportProgram(arguments, installDirectory);
    // The word count is part of the match, so "check x" and a bare "restore" both get the usage
    // text.
    bool known = ((command == "backups" || command == "check") && arguments.size() == 1) ||
                 (command == "restore" && arguments.size() == 2);
    if (!known) {
        std::cerr << kUsage;
        return 2;
    }
    Settings settings;
    if (std::string problem = loadSettings(settings); !problem.empty()) {
        std::cerr << "homefin: " << problem << "\n";
        return 2;
    }
    if (command == "backups") return listBackupsCommand(settings, std::cout);
    if (command == "check") return checkCommand(dataDriveDirectory(settings), std::cout);
    return restoreCommand(settings, arguments[1], std::cin, std::cout);
}

}  // namespace homefin
