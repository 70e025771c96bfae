// homefin-import: `homefin import` adds a bank or card statement to the register of the data
// drive.
#include <cstdio>
#include <string>
#include <vector>

#include "formats/dates.h"
#include "importer/import_run.h"
#include "formats/printable_text.h"
#include "platform/drives.h"
#include "platform/session_lock.h"
#include "platform/settings.h"
#include "platform/signal_handling.h"

namespace {

// A message on standard error, its whole text made printable (it may quote an argument or the
// settings file).
void complain(const std::string& problem) {
    const std::string line = "homefin import: " + homefin::printableText(problem) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace homefin;
    // A write beyond the file-size limit then fails as on a full disk and is reported so.
    ignoreFileSizeSignal();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (asksForImportHelp(arguments)) {
        std::fputs(importHelp().c_str(), stdout);
        return 0;
    }
    ImportOptions options;
    if (std::string problem = parseImportArguments(arguments, options); !problem.empty()) {
        complain(problem);
        return 1;
    }
    Settings settings;
    if (std::string problem = loadSettings(settings); !problem.empty()) {
        complain(problem);
        return 2;
    }
    auto data = settings.drives.find(settings.dataDrive);
    if (data == settings.drives.end()) {
        complain(std::string("the data drive ") + settings.dataDrive + " has no directory");
        return 2;
    }
    // Nobody else may work on the register while the statement goes in.
    int lock = -1;
    if (!options.dryRun) {
        if (std::string locked = takeSessionLock(data->second, lock); !locked.empty()) {
            complain(locked);
            return 2;
        }
    }
    Drives drives;
    applySettings(settings, drives);
    std::string report;
    int status = runImport(options, drives, settings.dataDrive,
                           displayDateFromHandover(todayMMDDYY(settings)), report);
    std::fwrite(report.data(), 1, report.size(), status == 0 ? stdout : stderr);
    return status;
}
