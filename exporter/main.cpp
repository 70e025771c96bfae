// homefin-export: `homefin export` gives the books of the data drive out as a ledger journal,
// a CSV file or a QIF file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "exporter/export_run.h"
#include "formats/dates.h"
#include "platform/shell_command.h"
#include "platform/signal_handling.h"

namespace {

// YYYYMMDD of the suite's date MM-DD-YY.
int dayOfHandoverDate(const std::string& date) {
    if (date.size() < 8) return 0;
    const int month = std::atoi(date.substr(0, 2).c_str());
    const int day = std::atoi(date.substr(3, 2).c_str());
    return homefin::calendarYear(std::atoi(date.substr(6, 2).c_str())) * 10000 + month * 100 + day;
}

// True when `file` would land in the data drive's directory, which the export never writes
// (also through a link: the file a link names is the one written).
bool insideDirectory(const std::filesystem::path& file, const std::filesystem::path& directory) {
    std::error_code failure;
    const std::filesystem::path drive = std::filesystem::weakly_canonical(directory, failure);
    if (failure) return false;
    const std::filesystem::path written =
        std::filesystem::weakly_canonical(std::filesystem::absolute(file, failure), failure);
    return !failure && written.parent_path() == drive;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace homefin;
    ignoreFileSizeSignal();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (asksForExportHelp(arguments)) {
        std::fputs(exportHelp().c_str(), stdout);
        return 0;
    }
    ShellCommand command{.name = "export"};
    ExportOptions options;
    if (std::string problem = parseExportArguments(arguments, options); !problem.empty()) {
        complain(command, problem);
        return 1;
    }
    // Nobody may change the register while it is read: the export sees it whole.
    if (int status = startShellCommand(command, true); status != 0) return status;
    if (!options.output.empty() && insideDirectory(options.output, command.dataDirectory)) {
        complain(command, "the export writes nothing on the data drive: name a file elsewhere");
        return 1;
    }
    ExportResult result = runExport(options, command.drives, command.settings.dataDrive,
                                    dayOfHandoverDate(todayMMDDYY(command.settings)));
    if (!result.report.empty())
        complain(command, result.report.substr(0, result.report.size() - 1));
    if (result.status != 0) return result.status;
    if (options.output.empty()) {
        if (std::fwrite(result.text.data(), 1, result.text.size(), stdout) != result.text.size() ||
            std::fflush(stdout) != 0) {
            complain(command, "could not write the export to standard output");
            return 2;
        }
        return 0;
    }
    if (std::string problem = writeWholeFile(options.output, result.text); !problem.empty()) {
        complain(command, problem);
        return 2;
    }
    return 0;
}
