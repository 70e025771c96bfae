#pragma once
// What the checkers of the record files share: a counted file of fixed-length records held
// against its count, the fields that must parse, and faults of many records told in a few lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/counters.h"
#include "startup/check/check_report.h"

namespace homefin {

// The counters of TRECORD.CNT or ARECORD.CNT: a missing file is three zeros; a file of another
// size than 6 bytes is a problem (read as far as it goes).
RecordCounters checkCounterFile(const DriveFiles& drive, const std::string& name,
                                CheckReport& report);

// Holds the records of `dataFile` against `count` (field 1 of `counterFile`): a record cut
// short, a count above the records the file holds, records beyond the count (`beyondOutcome`
// says what the programs make of them). Returns the number of records the readers can use.
inline constexpr const char* kUnseenBeyondTheCount =
    "the programs do not show them and the next new record overwrites the first";
int checkCountedRecords(const DriveFiles& drive, const std::string& dataFile,
                        std::size_t recordLength, const std::string& counterFile, int count,
                        CheckReport& report,
                        const std::string& beyondOutcome = kUnseenBeyondTheCount);

// Holds the last-search entries 1 to `count` of `searchFile` against a register of `records`.
void checkSearchEntries(const DriveFiles& drive, const std::string& searchFile,
                        const std::string& counterFile, int count, int records,
                        CheckReport& report);

// GENERAL.INF's record of account slot 1-15, padded to its length; "" beyond the file.
std::string accountSlotRecord(const FileRead& accountFile, int slot);

// A money field: blanks, or an optional "-" and digits, right-aligned. Read from the right, as
// the digits stand: the check reads eight of them in every record.
inline bool moneyFieldParses(std::string_view field) {
    const auto isDigit = [](char c) { return static_cast<unsigned>(c - '0') <= 9; };
    std::size_t at = field.size();
    while (at > 0 && isDigit(field[at - 1])) --at;
    if (at < field.size() && at > 0 && field[at - 1] == '-') --at;  // a sign before digits
    for (std::size_t i = 0; i < at; ++i)
        if (field[i] != ' ') return false;
    return true;
}
// A record date MMDDYY: six blanks, or six digits with a month 1-12 and a day the month has.
bool recordDateParses(std::string_view field);

// Faults of one kind in many records, reported in one line: the first few record numbers, how
// many more, the fault and what to do ("TRANSACT.DAT: records 3, 9 and 2 more: <fault>; <advice>").
class RecordFaults {
  public:
    RecordFaults(std::string file, std::string fault, std::string advice,
                 std::string one = "record", std::string many = "records")
        : file_(std::move(file)),
          fault_(std::move(fault)),
          advice_(std::move(advice)),
          one_(std::move(one)),
          many_(std::move(many)) {}
    void add(int record) {
        if (records_.size() < kShown) records_.push_back(record);
        ++count_;
    }
    void report(CheckReport& report) const;

  private:
    static constexpr std::size_t kShown = 5;
    std::string file_, fault_, advice_, one_, many_;
    std::vector<int> records_;
    int count_ = 0;
};

}  // namespace homefin
