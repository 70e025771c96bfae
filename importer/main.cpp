// homefin-import: `homefin import` adds a bank or card statement to the register of the data
// drive.
#include <cstdio>
#include <string>
#include <vector>

#include "formats/dates.h"
#include "importer/import_run.h"
#include "platform/drives.h"
#include "platform/session_lock.h"
#include "platform/settings.h"

int main(int argc, char** argv) {
    using namespace homefin;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ImportOptions options;
    if (std::string problem = parseImportArguments(arguments, options); !problem.empty()) {
        std::fprintf(stderr, "homefin import: %s\n", problem.c_str());
        return 1;
    }
    Settings settings;
    if (std::string problem = loadSettings(settings); !problem.empty()) {
        std::fprintf(stderr, "homefin import: %s\n", problem.c_str());
        return 2;
    }
    auto data = settings.drives.find(settings.dataDrive);
    if (data == settings.drives.end()) {
        std::fprintf(stderr, "homefin import: the data drive %c has no directory\n",
                     settings.dataDrive);
        return 2;
    }
    // Nobody else may work on the register while the statement goes in.
    int lock = -1;
    if (!options.dryRun) {
        if (std::string locked = takeSessionLock(data->second, lock); !locked.empty()) {
            std::fprintf(stderr, "homefin import: %s\n", locked.c_str());
            return 2;
        }
    }
    Drives drives;
    applySettings(settings, drives);
    std::string report;
    int status = runImport(options, drives, settings.dataDrive,
                           displayDateFromHandover(todayMMDDYY(settings)), report);
    std::fputs(report.c_str(), status == 0 ? stdout : stderr);
    return status;
}
