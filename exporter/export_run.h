#pragma once
// `homefin export`: reads the books of the data drive and gives them out as a ledger journal,
// a CSV file or a QIF file; writes nothing on the data drive.

#include <filesystem>
#include <string>

#include "exporter/export_options.h"
#include "platform/drives.h"

namespace homefin {

struct ExportResult {
    int status = 0;      // 0 done, 1 refused (arguments, a journal waiting, a link), 2 unreadable
    std::string text;    // the export
    std::string report;  // what the user is told (standard error)
};

// `today` is the suite's date as YYYYMMDD: the date of what has no date of its own.
ExportResult runExport(const ExportOptions& options, Drives& drives, char dataDrive, int today);

// Writes the export to `file` whole: into a temporary file beside it, made durable, then put
// in its place; "" or what went wrong (nothing of the file is left then). A link is followed
// (the file it names is replaced, the link stays); a file that is not a regular one (a pipe, a
// terminal, /dev/null) is written into as it stands, never replaced.
std::string writeWholeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace homefin
