#pragma once
// What the checkers of `homefin check` tell, and the form of a checker.

#include <string>
#include <vector>

#include "formats/printable_text.h"
#include "startup/check/drive_files.h"

namespace homefin {

struct CheckReport {
    std::vector<std::string> problems;    // each a line naming the file and what to do
    std::vector<std::string> unreadable;  // files that could not be read at all

    // A line may quote the drive's files (an account ID): it is kept printable.
    void problem(const std::string& file, const std::string& text) {
        problems.push_back(printableText(file + ": " + text));
    }
};

// One checker: the files it reads and what it tells about them.
struct FileChecker {
    const char* files;  // for the report: "TRANSACT.DAT, TRECORD.CNT, LSTSEARC.DAT"
    void (*check)(const DriveFiles& drive, CheckReport& report);
};

}  // namespace homefin
