// homefin-import: `homefin import` adds a bank or card statement to the register of the data
// drive.
#include <cstdio>
#include <string>
#include <vector>

#include "formats/dates.h"
#include "importer/import_run.h"
#include "platform/shell_command.h"
#include "platform/signal_handling.h"

int main(int argc, char** argv) {
    using namespace homefin;
    // A write beyond the file-size limit then fails as on a full disk and is reported so.
    ignoreFileSizeSignal();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (asksForImportHelp(arguments)) {
        std::fputs(importHelp().c_str(), stdout);
        return 0;
    }
    ShellCommand command{.name = "import"};
    ImportOptions options;
    if (std::string problem = parseImportArguments(arguments, options); !problem.empty()) {
        complain(command, problem);
        return 1;
    }
    // Nobody else may work on the register while the statement goes in.
    if (int status = startShellCommand(command, !options.dryRun); status != 0) return status;
    std::string report;
    int status = runImport(options, command.drives, command.settings.dataDrive,
                           displayDateFromHandover(todayMMDDYY(command.settings)), report);
    std::fwrite(report.data(), 1, report.size(), status == 0 ? stdout : stderr);
    return status;
}
