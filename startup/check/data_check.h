#pragma once
// `homefin check`: reads a data drive without changing it and reports, in plain lines a person
// can act on, whatever the programs would trip over. Each kind of file has a checker of its own
// (register_check.cpp, account_check.cpp, ...); a new kind joins the list in data_check.cpp.

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "startup/check/check_report.h"

namespace homefin {

const std::vector<FileChecker>& dataDriveCheckers();

// Runs every checker over `drive`.
CheckReport checkDataDrive(const DriveFiles& drive);

// Exit status: 0 sound, 1 problems, 2 could not read. Prints the report on `out`.
int checkCommand(const std::filesystem::path& dataDrive, std::ostream& out);

}  // namespace homefin
