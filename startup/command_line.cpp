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

// The commands of `homefin`, as `homefin --help` lists them. The manual page (homefin.1) and the
// README describe the same commands; a test holds the three together.
struct CommandUsage {
    const char* name;       // "" for the suite itself
    const char* arguments;  // after the name
    const char* summary;
};
constexpr CommandUsage kCommands[] = {
    {"", "", "start the suite"},
    {"check", "", "check the data drive without changing it"},
    {"backups", "", "list the backups of the data drive"},
    {"restore", "NAME", "put a backup back (the present data is backed up first)"},
    {"import", "FILE [--account ID] [--rules FILE] [--date-order dmy|mdy] [--dry-run]",
     "add a bank or card statement (OFX, QFX, QIF, CSV) to the register"},
    {"export", "ledger|csv|qif [--account ID] [--from MM/DD/YY] [--to MM/DD/YY] [--output FILE]",
     "write the books as a ledger journal, CSV or QIF"},
    {"--version", "", "say the version of the suite"},
    {"--help", "", "list the commands (COMMAND --help: one command)"},
};

std::string usageLine(const CommandUsage& command) {
    std::string line = "homefin";
    if (*command.name != '\0') line += std::string(" ") + command.name;
    if (*command.arguments != '\0') line += std::string(" ") + command.arguments;
    return line;
}

}  // namespace

// Every command with its summary: on one line where it fits, else on the next.
std::string homefinUsage() {
    constexpr std::size_t kSummaryColumn = 28;
    std::string text;
    bool first = true;
    for (const CommandUsage& command : kCommands) {
        std::string line = (first ? "usage: " : "       ") + usageLine(command);
        first = false;
        if (line.size() + 1 > kSummaryColumn) {
            text += line + "\n";
            line.clear();
        }
        line.resize(kSummaryColumn, ' ');
        text += line + command.summary + "\n";
    }
    return text;
}

namespace {

// The subcommand of that name (not the suite itself, not an option).
const CommandUsage* findCommand(const std::string& name) {
    if (name.empty() || name[0] == '-') return nullptr;
    for (const CommandUsage& command : kCommands)
        if (name == command.name) return &command;
    return nullptr;
}

bool asksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

// The import and the export are programs of their own beside the others (they link the
// statement readers and writers, which the start-up program need not carry): each takes the
// arguments after its command's name.
int runCommandProgram(const char* file, const std::vector<std::string>& arguments,
                      const std::filesystem::path& installDirectory) {
    std::filesystem::path program = locateInstalledSuite(installDirectory).programs / file;
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    for (std::string& argument : rest) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(name.c_str(), argv.data());
    std::cerr << "homefin: cannot start " << name << ": " << std::strerror(errno) << "\n";
    return 2;
}

}  // namespace

int homefinCommand(const std::vector<std::string>& arguments,
                   const std::filesystem::path& installDirectory) {
    if (arguments.empty()) return startupMain(installDirectory);
    const std::string& command = arguments[0];
    if (asksForHelp(command)) {
        std::cout << homefinUsage();
        return 0;
    }
    if (command == "--version") {
        std::cout << "homefin " << HOMEFIN_VERSION << "\n";
        return 0;
    }
    // The import and the export answer --help themselves (their own options follow the name).
    if (command == "import") return runCommandProgram("homefin-import", arguments, installDirectory);
    if (command == "export") return runCommandProgram("homefin-export", arguments, installDirectory);
    const CommandUsage* usage = findCommand(command);
    if (usage != nullptr && arguments.size() == 2 && asksForHelp(arguments[1])) {
        std::cout << "usage: " << usageLine(*usage) << "\n  " << usage->summary << "\n";
        return 0;
    }
    bool known = ((command == "backups" || command == "check") && arguments.size() == 1) ||
                 (command == "restore" && arguments.size() == 2);
    if (!known) {
        std::cerr << homefinUsage();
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
