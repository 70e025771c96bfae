#pragma once
// `homefin backups` and `homefin restore NAME`: the backups of the data drive, listed and put
// back, for a person at a shell.

#include <iosfwd>
#include <string>

#include "platform/settings.h"

namespace homefin {

// Lists the backups with date, size and record counts. Exit status 0.
int listBackupsCommand(const Settings& settings, std::ostream& out);

// Restores backup `name` after the user confirms on `in`; refuses while a session holds the
// data drive, and backs up the present data first. Exit status 0 when restored, 1 otherwise.
int restoreCommand(const Settings& settings, const std::string& name, std::istream& in,
                   std::ostream& out);

// The directory of the backups and the data drive's directory of the settings.
std::filesystem::path backupsDirectory(const Settings& settings);
std::filesystem::path dataDriveDirectory(const Settings& settings);

}  // namespace homefin
