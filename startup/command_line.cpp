#include "startup/command_line.h"

#include <iostream>

#include "platform/settings.h"
#include "startup/backup_commands.h"
#include "startup/startup.h"

namespace homefin {
namespace {

constexpr const char* kUsage =
    "usage: homefin              start the suite\n"
    "       homefin check        check the data drive without changing it\n"
    "       homefin backups      list the backups of the data drive\n"
    "       homefin restore NAME put a backup back (the present data is backed up first)\n";

}  // namespace

int homefinCommand(const std::vector<std::string>& arguments,
                   const std::filesystem::path& installDirectory) {
    if (arguments.empty()) return startupMain(installDirectory);
    const std::string& command = arguments[0];
    bool known = (command == "backups" && arguments.size() == 1) ||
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
    return restoreCommand(settings, arguments[1], std::cin, std::cout);
}

}  // namespace homefin
