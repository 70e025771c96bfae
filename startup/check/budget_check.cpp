// The budget files of the data drive, BUDGETyy.DAT: each must read as BU.PRG and BT.PRG read it.

#include <cctype>
#include <string>

#include "formats/budget_file.h"
#include "formats/dates.h"
#include "startup/check/checkers.h"

namespace homefin {

void checkBudgets(const DriveFiles& drive, CheckReport& report) {
    for (const std::string& name : drive.names()) {
        if (!isBudgetFileName(name)) continue;
        const FileRead& file = drive.file(name);
        // Budget files are found by name in the drive's listing and are not in the fixed list
        // checkDataDrive goes through, so an unreadable one must be reported here.
        if (file.state == FileRead::State::Unreadable) {
            report.unreadable.push_back(name + ": cannot be read (" + file.error +
                                        "); the budget programs cannot use it either.");
            continue;
        }
        // The name test above makes these two places hold the year's digits: BUDGET87.DAT gives 8
        // * 10 + 7 = 87, which calendarYear turns into the full year.
        const int year = calendarYear((name[6] - '0') * 10 + (name[7] - '0'));
        const BudgetRead read = readBudgetFile(file.bytes, year);
        if (read.budget) continue;
        std::string problem = read.problem;
        // The reader's message lands inside a sentence, hence the lower case. std::tolower is
        // undefined for negative values, so each char goes through unsigned char first.
        for (char& c : problem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        report.problem(name, "the budget of " + std::to_string(year) + " does not read (" +
                                 problem +
                                 "): the budget programs refuse it; put it back from a backup "
                                 "(\"homefin backups\"), or delete it and enter that budget again.");
    }
}

}  // namespace homefin
