#pragma once
// The command line of `homefin export`: the format (ledger, csv or qif), the account, the
// period and where the export goes.

#include <filesystem>
#include <string>
#include <vector>

namespace homefin {

enum class ExportFormat { Ledger, Csv, Qif };

struct ExportOptions {
    ExportFormat format = ExportFormat::Ledger;
    std::string account;            // a two-character ID, or empty for every account
    int fromDay = 0;                // YYYYMMDD of --from, 0 for none
    int toDay = 0;                  // YYYYMMDD of --to, 0 for none
    std::filesystem::path output;   // empty: standard output
    bool period() const { return fromDay != 0 || toDay != 0; }
};

std::string exportUsage();
std::string exportHelp();
bool asksForExportHelp(const std::vector<std::string>& arguments);
// "" or what is wrong with the arguments (the usage when there is no format).
std::string parseExportArguments(const std::vector<std::string>& arguments,
                                 ExportOptions& options);

}  // namespace homefin
