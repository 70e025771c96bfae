/*
 * Compares the counts a data drive stores with the bytes its record files hold, and words each
 * mismatch as a problem in a CheckReport. The counter file comes first: checkCounterFile gives the
 * counts, checkCountedRecords turns a count into the number of records wholly there, and
 * checkSearchEntries takes such a number as the upper limit for its entries. A finding does not
 * stop the work, so one damaged file can give several lines. Faults that may repeat in many
 * records are gathered in a RecordFaults, which words them as one line at the end.
 */
#include "startup/check/record_checks.h"

#include <cctype>

#include "formats/account_file.h"
#include "formats/dates.h"

namespace homefin {
namespace {

// Has no full stop, because one message goes on after it with "if they are wanted."
constexpr const char* kRestoreAdvice = "\"homefin backups\" lists the backups to restore from";

std::string plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

RecordCounters checkCounterFile(const DriveFiles& drive, const std::string& name,
                                CheckReport& report) {
    const FileRead& file = drive.file(name);
    if (!file.read()) return {};
    if (file.bytes.size() != kCounterRecordLength)
        report.problem(name, "holds " +
                                 plural(static_cast<int>(file.bytes.size()), "byte", "bytes") +
                                 " where 6 belong; " + kRestoreAdvice + ".");
    // Decoded even after a wrong size was reported, so the checks that follow still have counts to
    // work with. A negative count is returned as it stands.
    RecordCounters counters = decodeCounters(file.bytes);
    if (counters.records < 0)
        report.problem(name, "counts " + std::to_string(counters.records) +
                                 " records, below zero: the programs see an empty register; " +
                                 kRestoreAdvice + ".");
    return counters;
}

int checkCountedRecords(const DriveFiles& drive, const std::string& dataFile,
                        std::size_t recordLength, const std::string& counterFile, int count,
                        CheckReport& report, const std::string& beyondOutcome) {
    const FileRead& file = drive.file(dataFile);
    std::size_t size = file.read() ? file.bytes.size() : 0;
    int complete = static_cast<int>(size / recordLength);
    std::size_t cut = size % recordLength;
    // A negative count would turn into a huge offset when cast to std::size_t below, and would
    // come back as the number of usable records.
    if (count < 0) count = 0;
    // The torn tail is reported here only if the count reaches it. With records of 100 bytes and a
    // size of 250, complete is 2 and cut is 50: a count of 3 gives this problem alone, a count of
    // 4 the next one too, and a count of 2 leaves the tail to the loop below.
    if (cut != 0 && complete + 1 <= count)
        report.problem(dataFile, "record " + std::to_string(complete + 1) + " is cut short (" +
                                     std::to_string(cut) + " of " + std::to_string(recordLength) +
                                     " bytes): a write was interrupted; " + kRestoreAdvice + ".");
    if (count > complete + (cut != 0 ? 1 : 0))
        report.problem(
            counterFile,
            "counts " + std::to_string(count) + " records but " + dataFile +
                (file.read() ? " holds only " + std::to_string(complete) : " is missing") +
                ": the programs use only what is there; " + kRestoreAdvice + ".");
    // Records beyond the count that hold something: a record of blanks there is what the
    // asset/liability reorganisation leaves behind the last one, and holds nothing to lose.
    int beyond = 0;
    for (std::size_t at = static_cast<std::size_t>(count) * recordLength; at < size;
         at += recordLength) {
        // The last piece may be shorter than a record; the view must not run past the file's
        // bytes.
        std::string_view record(file.bytes.data() + at, std::min(recordLength, size - at));
        if (record.find_first_not_of(' ') != std::string_view::npos) ++beyond;
    }
    if (beyond > 0) {
        report.problem(dataFile,
                       "holds " + plural(beyond, "record", "records") + " beyond the count of " +
                           std::to_string(count) + " in " + counterFile +
                           " (written but never counted, as when a session ends during a write); " +
                           beyondOutcome + "; " + kRestoreAdvice + " if they are wanted.");
    }
    // A torn record is left out, so a caller may view recordLength bytes for every number up to
    // the result.
    return std::min(count, complete);
}

void checkSearchEntries(const DriveFiles& drive, const std::string& searchFile,
                        const std::string& counterFile, int count, int records,
                        CheckReport& report) {
    if (count <= 0) return;
    const FileRead& file = drive.file(searchFile);
    int held = static_cast<int>((file.read() ? file.bytes.size() : 0) / kSearchEntryLength);
    std::string advice = "searching again replaces the last search.";
    if (held < count)
        report.problem(counterFile, "counts " + std::to_string(count) +
                                        " records found by the last search but " + searchFile +
                                        " holds " + std::to_string(held) + "; " + advice);
    RecordFaults outside(searchFile,
                         "a record number outside the register's 1 to " + std::to_string(records),
                         advice, "entry", "entries");
    // The count may exceed what the file holds: with a count of 5 and 3 entries held, only 1 to 3
    // are read.
    for (int k = 1; k <= std::min(count, held); ++k) {
        std::string_view entry(file.bytes.data() + (k - 1) * kSearchEntryLength,
                               kSearchEntryLength);
        if (!validRecordNumber(decodeSearchEntry(entry), records)) outside.add(k);
    }
    outside.report(report);
}

std::string accountSlotRecord(const FileRead& accountFile, int slot) {
    std::size_t offset = static_cast<std::size_t>(slot - 1) * kAccountRecordLength;
    if (offset >= accountFile.bytes.size()) return "";
    std::string record = accountFile.bytes.substr(offset, kAccountRecordLength);
    // A record cut short by the end of the file gets blanks, so its fields can still be taken at
    // fixed offsets.
    record.resize(kAccountRecordLength, ' ');
    return record;
}

bool recordDateParses(std::string_view field) {
    if (field.find_first_not_of(' ') == std::string_view::npos) return true;
    if (field.size() != 6) return false;
    for (char c : field)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int month = (field[0] - '0') * 10 + (field[1] - '0');
    int day = (field[2] - '0') * 10 + (field[3] - '0');
    // The month is tested first because it indexes the table: "130199" fails at month 13 before
    // kDayTable is read. The year only has to be digits.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDayTable[month - 1];
}

void RecordFaults::report(CheckReport& report) const {
    if (count_ == 0) return;
    std::string which = (count_ == 1 ? one_ : many_) + " ";
    for (std::size_t i = 0; i < records_.size(); ++i)
        which += (i ? ", " : "") + std::to_string(records_[i]);
    // count_ goes on rising after records_ is full: seven faults show five numbers "and 2 more".
    if (count_ > static_cast<int>(records_.size()))
        which += " and " + std::to_string(count_ - static_cast<int>(records_.size())) + " more";
    report.problem(file_, which + ": " + fault_ + "; " + advice_);
}

}  // namespace homefin
