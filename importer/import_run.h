#pragma once
// `homefin import FILE [--account ID] [--rules FILE] [--date-order dmy|mdy] [--dry-run]`: reads
// the statements of a file, works out what each adds to the register of the data drive and
// what it clears, writes that as one batch in the order the register relies on, and reports
// one line per outcome of each statement.

#include <filesystem>
#include <string>
#include <vector>

#include "importer/qif_reader.h"

namespace homefin {

class Drives;

struct ImportOptions {
    std::filesystem::path file;
    std::string account;  // --account ID
    std::string rules;    // --rules FILE for a CSV statement (default: FILE with .rules)
    DateOrder dateOrder = DateOrder::MonthFirst;  // --date-order, for QIF dates that read either way
    bool dryRun = false;
};

// The command's one-line usage, and the help that `--help` prints: the usage and its options.
std::string importUsage();
std::string importHelp();
// True when an argument after "import" asks for the help (--help or -h).
bool asksForImportHelp(const std::vector<std::string>& arguments);

// Parses the arguments after "import"; "" or what is wrong with them.
std::string parseImportArguments(const std::vector<std::string>& arguments, ImportOptions& options);

// Runs the import on the data drive `dataDrive` of `drives`; the report goes to `report`, one
// line each, in printable text (what it quotes of a statement made so by printableText). Returns 0 when the statement was taken (even when nothing was new), 1 when it was
// refused, 2 when the data drive could not be read or written.
int runImport(const ImportOptions& options, Drives& drives, char dataDrive,
              const std::string& todayShownDate, std::string& report);

}  // namespace homefin
