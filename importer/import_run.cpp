/*
 * Turns a parsed statement file into additions and clearances in the register of a data drive.
 * Control runs from runImport into importStatement, which reads the file, loads accounts, counter,
 * records, log and category names, plans each statement in memory, and only then writes. The
 * writes follow a fixed order: log, journal, new records, record count, balances, clearance flags,
 * removal of the journal. A stop between two steps relies on that order, so steps must not be
 * swapped. The drive files are opened one at a time on a single shared channel, so each is closed
 * before the next is opened.
 */
#include "importer/import_run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/register/register_journal.h"
#include "formats/account_file.h"
#include "formats/code_lists.h"
#include "formats/counters.h"
#include "formats/data_files.h"
#include "formats/dates.h"
#include "formats/money_text.h"
#include "formats/printable_text.h"
#include "formats/register_journal.h"
#include "formats/transaction_record.h"
#include "importer/csv_reader.h"
#include "importer/import_plan.h"
#include "importer/ofx_reader.h"
#include "importer/qif_reader.h"
#include "importer/register_view.h"
#include "importer/statement_accounts.h"
#include "importer/statement_text.h"
#include "platform/drives.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

namespace fs = std::filesystem;
// The one channel for the reads, the writes and the journal calls alike. A step that left it open
// would get in the way of the next open.
constexpr int kChannel = 1;

// Finds the size by seeking to the end and reads that many bytes in one go. Gives false when the
// file can't be opened or the stream goes bad, and true with an empty text for an empty file.
bool readWholeFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        // Not a file whose size can be known (a pipe): read it as it comes.
        in.clear();
        // An empty source makes this insertion set the fail bit of out, not of in, so it still
        // ends as a successful read of nothing.
        std::ostringstream out;
        out << in.rdbuf();
        text = out.str();
        return !in.bad();
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    // A file that shrank after it was measured gives fewer bytes. That sets the fail and end bits
    // but not the bad bit, so the text is cut to what arrived and the read still counts as good.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

std::string errorText(int status) {
    return error::wordsOf(status, error::kDataDriveWords, "disk error ");
}

// The statements of a file, by its extension and, failing that, its first characters.
StatementResult readStatement(const ImportOptions& options, const std::string& text) {
    // Compared in lower case, so STATEMENT.QIF is taken like statement.qif.
    std::string extension = lowerText(options.file.extension().string());
    // Only the first 512 bytes are searched for marks. A header further in is not seen, and then
    // the extension alone has to tell the format.
    std::string start = lowerText(text.substr(0, 512));
    // The UTF-8 byte order mark is dropped because the !account and !option tests below need their
    // word at the very start. Only this copy loses it; the readers get the text with the mark
    // still there.
    if (start.rfind("\xEF\xBB\xBF", 0) == 0) start.erase(0, 3);
    // The order of the tests matters: the content marks of QIF and OFX are tried before the .csv
    // extension, so a .csv file with !Type: in its first 512 bytes is read as QIF.
    if (extension == ".qif" || start.find("!type:") != std::string::npos ||
        start.rfind("!account", 0) == 0 || start.rfind("!option", 0) == 0)
        return readQif(text, options.dateOrder);
    if (extension == ".ofx" || extension == ".qfx" ||
        start.find("ofxheader") != std::string::npos || start.find("<ofx>") != std::string::npos)
        return readOfx(text);
    if (extension == ".csv") {
        // Without --rules the rules lie beside the statement under the same name: march.csv looks
        // for march.rules in its own directory.
        fs::path rulesFile = options.rules.empty()
                                 ? fs::path(options.file).replace_extension(".rules")
                                 : fs::path(options.rules);
        std::string rulesText;
        if (!readWholeFile(rulesFile, rulesText))
            return refusedStatement("a CSV statement needs its rules file " + rulesFile.string() +
                                    " (or name one with --rules FILE)");
        CsvRulesResult rules = readCsvRules(rulesText);
        // Names the rules file, because the caller puts the name of the statement file in front
        // and the reader must know which of the two to correct.
        if (!rules.rules) return refusedStatement(rulesFile.string() + ": " + rules.error);
        return readCsv(text, *rules.rules);
    }
    return refusedStatement("not a statement this command reads (OFX, QFX, QIF or CSV)");
}

// What the two read helpers below need to reach the data drive. It holds a reference, so it must
// not outlive the Drives it was made from.
struct Disk {
    Drives& drives;
    char drive;
    int status = 0;
};

// Records 1 to `limit` of a file (fewer when it holds fewer; a part record at its end is
// padded with blanks), one after the other.
int readRecords(Disk& disk, const char* name, int length, std::int64_t limit,
                std::string& records) {
    records.clear();
    int status = disk.drives.open(kChannel, disk.drive, name, OpenMode::Random, length);
    // An absent file counts as an empty one: status 0 and no records. The caller then fills in
    // empty accounts or a zeroed counter.
    if (status == error::FileNotFound) return 0;
    if (status != 0) return status;
    std::int64_t available = 0;
    status = disk.drives.recordCount(kChannel, available);
    // The limit guards against records the caller doesn't want, and a limit of 0 reads nothing
    // while still opening and closing the file.
    const std::int64_t count = std::min(available, limit);
    if (status == 0 && count > 0) status = disk.drives.readBlock(kChannel, 1, count, records);
    // Callers cut this string by fixed offsets, so its length must be an exact multiple of the
    // record length. Three records of 128 of which 300 bytes were read are filled up to 384.
    if (status == 0) records.resize(static_cast<std::size_t>(count * length), ' ');
    // Closed even after a failed read, to free the channel. The earlier error is the one returned;
    // an error of the close shows only when all before it went well.
    int closed = disk.drives.close(kChannel);
    return status ? status : closed;
}

// Gives an absent file as empty text with status 0, so a drive without an import log or category
// file can still be imported to.
int readText(Disk& disk, const char* name, std::string& text) {
    text.clear();
    fs::path path;
    int status = disk.drives.resolve(disk.drive, name, path);
    if (status == error::FileNotFound) return 0;
    if (status != 0) return status;
    // Only a regular file, as the drives open: a pipe or a device could block or never end.
    std::error_code failure;
    // The overload with an error code doesn't throw. A path that can't be examined gives false and
    // so ends in the same status as a directory.
    if (!fs::is_regular_file(path, failure)) return error::PathFileAccess;
    return readWholeFile(path, text) ? 0 : error::DeviceIo;
}

// The files an import writes on the data drive.
constexpr const char* kWrittenFiles[] = {kImportLogFile,   kJournalFile, kStagedRegisterFile,
                                         kTransactionFile, kCounterFile, kAccountFile};

// Why the import may not write the data drive: one of its files is a link to a file outside
// the drive, which no program writes through. "" when there is none.
std::string linkOutOfTheDrive(Drives& drives, char drive) {
    // Goes through the whole list whether or not this run would touch the file, and reports the
    // first link found. A status of 0 means that linkOutside found one and filled target.
    for (const char* name : kWrittenFiles) {
        fs::path target;
        if (drives.linkOutside(drive, name, target) == 0)
            return std::string(name) + " on the data drive is a link to " + target.string() +
                   ", outside the drive, and no program writes through such a link: put the "
                   "file itself in its place";
    }
    return "";
}

// The refusals told one by one, then how many more of each kind there are.
void tellRefusals(std::ostream& out, const ImportPlan& plan) {
    // The total counts every refusal and is printed even when it is 0, while plan.refused holds
    // just the ones to be told line by line.
    out << "refused: " << plan.refusedCount() << "\n";
    for (const ImportRefusal& refusal : plan.refused)
        out << "  line " << refusal.line << ": " << refusal.why << "\n";
    for (std::size_t kind = 0; kind < kRefusalKinds; ++kind) {
        // Negative or 0 when all of a kind were told. With 1000000 refusals of one kind and 20
        // shown, 999980 are left for the summary line.
        const int more = plan.refusedOfKind[kind] - kRefusalsShown;
        if (more > 0)
            out << "  and " << more << " more " << (more == 1 ? "line" : "lines") << ": "
                << refusalReason(static_cast<RefusalKind>(kind)) << "\n";
    }
}

// Formats into a field 14 wide and drops the blanks in front, so 344250 cents reads 3442.50 in
// running text. It relies on the formatted amount having at least one character that isn't blank,
// since substr throws when none is found.
std::string money(std::int64_t cents) {
    std::string text = formatMoneyDisplay(cents, 14);
    return text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::string importUsage() {
    return "usage: homefin import FILE [--account ID] [--rules FILE] [--date-order dmy|mdy] "
           "[--dry-run]";
}

std::string importHelp() {
    return importUsage() +
           "\n  adds a bank or card statement (OFX, QFX, QIF, CSV) to the register of the data"
           " drive\n"
           "  --account ID   the account the statement goes to (a QIF or CSV file names none;\n"
           "                 of a file of several statements, the one of that account)\n"
           "  --rules FILE   how the columns of a CSV file read\n"
           "  --date-order dmy|mdy\n"
           "                 QIF dates that read either way are day or month first (mdy)\n"
           "  --dry-run      says what the import would do, and writes nothing\n";
}

// Looks at each argument wherever it stands, so -h counts even where it would be the value of
// another option.
bool asksForImportHelp(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h") return true;
    return false;
}

// Stops at the first problem and leaves in options what was set before it, so a caller must not
// use them after a non-empty result. An option given twice keeps its last value.
std::string parseImportArguments(const std::vector<std::string>& arguments,
                                 ImportOptions& options) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--dry-run") {
            options.dryRun = true;
        } else if (argument == "--date-order") {
            if (i + 1 >= arguments.size()) return argument + " needs a value (dmy or mdy)";
            // Stepping i here consumes the value, which would otherwise come round again as the
            // statement file.
            const std::string& order = arguments[++i];
            if (order != "dmy" && order != "mdy")
                return "--date-order is dmy (day first) or mdy (month first), not " + order;
            options.dateOrder = order == "dmy" ? DateOrder::DayFirst : DateOrder::MonthFirst;
        } else if (argument == "--account" || argument == "--rules") {
            // The value is taken as it stands, even when it begins with a dash: --rules -x names a
            // file called -x.
            if (i + 1 >= arguments.size()) return argument + " needs a value";
            (argument == "--account" ? options.account : options.rules) = arguments[++i];
        } else if (!argument.empty() && argument[0] == '-') {
            // A statement whose own name begins with a dash ends here; written as ./-x.qif it is
            // taken as a file.
            return "unknown option " + argument;
        } else if (options.file.empty()) {
            options.file = argument;
        } else {
            return "one statement file at a time";
        }
    }
    // Reached also when the only file argument was an empty string, since that leaves the path
    // empty.
    if (options.file.empty()) return importUsage();
    // Only an ID that is too long is stopped here. Whether an account has the ID is settled later
    // against the account records.
    if (!options.account.empty() && options.account.size() > 2)
        return "an account ID has two characters";
    return "";
}

namespace {

// Does all that can refuse the statement before the first write of its own, and returns at the
// first problem with report set. The stream out is filled and copied to report only at the end, on
// success.
int importStatement(const ImportOptions& options, Drives& drives, char dataDrive,
                    const std::string& todayShownDate, std::string& report) {
    std::ostringstream out;
    std::string text;
    if (!readWholeFile(options.file, text)) {
        report = "refused: cannot read " + options.file.string() + "\n";
        return 1;
    }
    StatementResult read = readStatement(options, text);
    if (!read.error.empty()) {
        report =
            "refused: " + options.file.string() + ": " + read.error + "; nothing was written\n";
        return 1;
    }

    // Checked before the journal is settled, because settling already writes to the drive. A dry
    // run is checked too and so gives the same refusal as the real import would.
    if (std::string link = linkOutOfTheDrive(drives, dataDrive); !link.empty()) {
        report = "refused: " + link + "; nothing was written\n";
        return 1;
    }
    Disk disk{drives, dataDrive};
    // A batch a killed program left in the register's journal goes to the disk before the
    // register is read; a dry run writes nothing and so cannot read past it.
    if (options.dryRun) {
        // The call gives a status, so 0 means that the journal is there.
        if (drives.exists(dataDrive, kJournalFile) == 0) {
            report =
                "refused: TRANSACT.JNL holds a batch a program was stopped in the middle of; "
                "import without --dry-run or start the suite to finish it; nothing was "
                "written\n";
            return 1;
        }
    } else {
        JournalOutcome outcome = JournalOutcome::None;
        // Which outcome it was makes no difference here; only a failure stops the import. If the
        // statement is refused further down, the finished batch stays, as it belongs to an earlier
        // run.
        if (int status = settleJournalFile(drives, dataDrive, kChannel, outcome)) {
            report = "could not finish the batch TRANSACT.JNL holds: " + errorText(status) +
                     "; nothing was written\n";
            return 2;
        }
    }
    ImportInput input;
    // Today's date is used in two forms: the planner gets the record form, while the journal and
    // the account records get the shown form.
    input.todayRecordDate = recordDate(todayShownDate);
    std::string accounts;
    int status =
        readRecords(disk, kAccountFile, static_cast<int>(kAccountRecordLength), 15, accounts);
    std::string counterRecord;
    if (status == 0) status = readRecords(disk, kCounterFile, 6, 1, counterRecord);
    // An absent or empty counter file leaves no bytes. Six zero bytes give the decoding here, and
    // the counter update further down, a record of full length.
    if (counterRecord.empty()) counterRecord.assign(6, '\0');
    RecordCounters counters = decodeCounters(counterRecord);
    // The counter, not the length of the file, says how many records belong to the register. With
    // a count of 1 and three records on the disk only the first is read, and the other two places
    // are written over. A negative count reads none.
    if (status == 0)
        status = readRecords(disk, kTransactionFile, static_cast<int>(kTransactionLength),
                             std::max(0, counters.records), input.records);
    std::string logText, categoryText;
    if (status == 0) status = readText(disk, kImportLogFile, logText);
    if (status == 0) status = readText(disk, kCategoryFile, categoryText);
    // The one check for all the reads above, each of which is skipped once an earlier one has
    // failed.
    if (status != 0) {
        report = "could not read the data drive: " + errorText(status) + "; nothing was written\n";
        return 2;
    }
    // Slot is counted from 0 here and from 1 elsewhere. With records of 146 bytes, account 6 is
    // read at byte 5 * 146 = 730. Places the file doesn't reach get an empty record, so all
    // fifteen are filled.
    for (std::size_t slot = 0; slot < 15; ++slot)
        input.accounts[slot] =
            (slot + 1) * kAccountRecordLength <= accounts.size()
                ? accounts.substr(slot * kAccountRecordLength, kAccountRecordLength)
                : emptyAccountRecord();
    input.log = readImportLog(logText);
    CategoryNames names = readCategoryNames(categoryText);
    for (int group = 0; group < 14; ++group)
        for (int item = 0; item < 10; ++item) {
            // Unused places of the table are empty or blank, and a category without a name is not
            // offered to the planner.
            const std::string& name = names.names[group][item];
            if (name.find_first_not_of(' ') == std::string::npos) continue;
            char code[8];
            // Codes count from 1 while the table counts from 0: names[2][4] becomes 0305, and the
            // last one, names[13][9], becomes 1410.
            std::snprintf(code, sizeof code, "%02d%02d", (group + 1) % 100, (item + 1) % 100);
            input.categories.emplace_back(code, name);
        }

    // Pairs statements with account slots, by the --account option when it is given. One statement
    // that can't be placed refuses the whole file.
    const StatementAccounts chosen =
        chooseStatementAccounts(read.statements, input.accounts, options.account);
    if (!chosen.error.empty()) {
        report = "refused: " + chosen.error + "; nothing was written\n";
        return 1;
    }
    // Each statement is planned on the register as the ones before it leave it, so that the
    // whole file is one batch: its records numbered one after the other, every balance with
    // them.
    const std::int64_t first = registerSize(input.records) + 1;
    std::vector<ImportPlan> plans;
    for (const StatementAccount& booked : chosen.booked) {
        plans.push_back(planImport(read.statements[booked.statement], input, booked.slot));
        // Good for this round only, since the next push_back may move the plans.
        ImportPlan& plan = plans.back();
        // An error in a later statement also drops the plans already made. Nothing of them is on
        // the disk yet.
        if (!plan.error.empty()) {
            report = "refused: " + plan.error + "; nothing was written\n";
            return 1;
        }
        // Appended in memory alone, as copies. The plan keeps its own records for the write below.
        for (const std::string& record : plan.newRecords) input.records += record;
    }

    if (!options.dryRun) {
        // Sets the report and gives the exit status 2, so that a write step can return it
        // directly.
        auto fail = [&](const char* what, int code) {
            report = "stopped while writing " + std::string(what) + ": " + errorText(code) +
                     "; what was written before is whole, and importing the statement again "
                     "finishes it\n";
            return 2;
        };
        // The log first: an entry counts only once the register shows it, so a kill anywhere
        // below leaves entries that the next import checks and, where they do not hold, redoes.
        // The log is written whole and replaces the old one in one step, so that an entry a
        // killed import left is replaced by its new one rather than doubled.
        std::vector<ImportLogEntry> entries;
        for (ImportPlan& plan : plans)
            for (ImportLogEntry& entry : plan.logEntries) entries.push_back(std::move(entry));
        // Without entries the log is neither rewritten nor created.
        if (!entries.empty()) {
            status = drives.open(kChannel, dataDrive, kImportLogFile, OpenMode::Output);
            if (status == 0)
                status = drives.print(kChannel, importLogWithEntries(logText, entries), false);
            // Closed whatever came before, and a failed close counts as a failed write. The
            // register writes below follow the same pattern, each keeping its first error.
            int closed = drives.close(kChannel);
            if (status == 0) status = closed;
            if (status != 0) return fail(kImportLogFile, status);
        }
        // Everything the register gets goes to its journal first, so that a kill below leaves
        // a batch the next opening of the register finishes whole.
        std::vector<std::string> accountRecords;
        std::vector<char> balanceChanges;
        std::size_t newCount = 0;
        for (const ImportPlan& plan : plans) {
            accountRecords.push_back(input.accounts[static_cast<std::size_t>(plan.slot - 1)]);
            // A balance is written when records were added, even if they sum to 0, so that the
            // date of the last change moves. It is also written when nothing was added but the
            // stored balance is not the planned one, as after an import stopped before its
            // balances.
            balanceChanges.push_back(!plan.newRecords.empty() ||
                                     accountBalance(accountRecords.back(), plan.slot) !=
                                         plan.balanceAfter);
            newCount += plan.newRecords.size();
        }
        // The new records as they go to TRANSACT.DAT, then into the journal.
        std::string block;
        block.reserve(newCount * kTransactionLength);
        RegisterJournal journal;
        journal.records.reserve(newCount);
        // Each record is copied into block first and moved into the journal second; the other
        // order would write empty strings. The plans keep their emptied entries, so
        // newRecords.size() is still right for the report.
        for (ImportPlan& plan : plans)
            for (std::string& record : plan.newRecords) {
                block += record;
                // The journal holds only new records at this point, so its size is the offset from
                // first: with first at 3 they get 3, 4, 5. The cleared records must therefore be
                // added after this loop.
                journal.records.push_back(
                    {static_cast<int>(first + static_cast<std::int64_t>(journal.records.size())),
                     std::move(record)});
            }
        // Counts old and new together: two records on the disk make first 3, and one new record
        // gives 3 - 1 + 1 = 3.
        const int recordCount = static_cast<int>(first - 1 + static_cast<std::int64_t>(newCount));
        if (newCount > 0) journal.recordCount = recordCount;
        std::vector<int> cleared;
        for (std::size_t p = 0; p < plans.size(); ++p) {
            if (balanceChanges[p])
                journal.balances.push_back({plans[p].slot, plans[p].balanceAfter, todayShownDate});
            for (int n : plans[p].clearedRecords) {
                // The journal gets the whole record with its new flag, not just the flag. As
                // input.records holds the planned records too, numbers from first on can also be
                // looked up.
                std::string record(registerRecord(input.records, n));
                setClearanceFlag(record, kCleared);
                journal.records.push_back({n, record});
                cleared.push_back(n);
            }
        }
        // False when the statement changes nothing, and then no journal is written and none
        // removed.
        const bool journaled = !journal.records.empty() || !journal.balances.empty();
        // A full disk before the count is written leaves nothing of the batch to be seen: it
        // is given up whole, journal and all, as it was without one.
        auto unseenFail = [&](const char* what, int code) {
            // After any other error the journal stays, so that the next settling can finish the
            // batch.
            if (code == error::DiskFull) removeJournalFile(drives, dataDrive);
            return fail(what, code);
        };
        if (journaled && (status = writeJournalFile(drives, dataDrive, kChannel, journal)) != 0)
            return fail(kJournalFile, status);
        // The records, made durable before the count that makes them part of the register.
        if (newCount > 0) {
            status = drives.open(kChannel, dataDrive, kTransactionFile, OpenMode::Random,
                                 static_cast<int>(kTransactionLength));
            // One block from the first free number on. It lands over whatever a stopped import
            // left behind the counted records.
            if (status == 0) status = drives.writeBlock(kChannel, first, block);
            if (status == 0) status = drives.commit(kChannel);
            int closed = drives.close(kChannel);
            if (status == 0) status = closed;
            if (status != 0) return unseenFail(kTransactionFile, status);

            // Starts from the record read at the beginning, so that only the record count changes
            // and the other bytes go back as they were.
            std::string counter = counterRecord;
            setCounterField(counter, CounterField::RecordCount, recordCount);
            status = drives.open(kChannel, dataDrive, kCounterFile, OpenMode::Random, 6);
            if (status == 0) status = drives.writeRecord(kChannel, 1, counter);
            if (status == 0) status = drives.commit(kChannel);
            closed = drives.close(kChannel);
            if (status == 0) status = closed;
            if (status != 0) return unseenFail(kCounterFile, status);
        }
        // The balances follow the records.
        for (std::size_t p = 0; p < plans.size(); ++p) {
            if (!balanceChanges[p]) continue;
            std::string& account = accountRecords[p];
            // Changes the record as it was loaded, so the account's other fields return to the
            // disk untouched.
            setAccountBalance(account, plans[p].slot, plans[p].balanceAfter, todayShownDate);
            status = drives.open(kChannel, dataDrive, kAccountFile, OpenMode::Random,
                                 static_cast<int>(kAccountRecordLength));
            if (status == 0) status = drives.writeRecord(kChannel, plans[p].slot, account);
            if (status == 0) status = drives.commit(kChannel);
            int closed = drives.close(kChannel);
            if (status == 0) status = closed;
            if (status != 0) return fail(kAccountFile, status);
        }
        // The matched records cleared: their first byte alone changes.
        if (!cleared.empty()) {
            status = drives.open(kChannel, dataDrive, kTransactionFile, OpenMode::Random,
                                 static_cast<int>(kTransactionLength));
            // Also covers a failed open: the first round then leaves the loop without writing.
            for (int n : cleared) {
                if (status != 0) break;
                std::string record(registerRecord(input.records, n));
                setClearanceFlag(record, kCleared);
                status = drives.writeRecord(kChannel, n, record);
            }
            if (status == 0) status = drives.commit(kChannel);
            int closed = drives.close(kChannel);
            if (status == 0) status = closed;
            if (status != 0) return fail(kTransactionFile, status);
        }
        // Reached only when every write above succeeded; any earlier failure returns with the
        // journal in place, apart from a full disk before the count. The journal holds final
        // values, not differences, so a replay puts the same balances and count there.
        if (journaled && (status = removeJournalFile(drives, dataDrive)) != 0)
            return fail(kJournalFile, status);
    }

    const std::string would = options.dryRun ? " (dry run: nothing was written)" : "";
    for (std::size_t p = 0; p < plans.size(); ++p) {
        const ImportPlan& plan = plans[p];
        // One plan was made for each booked pair, in the same order, so p serves both lists.
        const Statement& statement = read.statements[chosen.booked[p].statement];
        // Slots 1 to 5 are checking accounts, 6 to 15 charge accounts.
        out << "account " << plan.accountId << " (" << (plan.slot <= 5 ? "checking" : "charge")
            << ")" << (read.statements.size() > 1 ? ", " + statementName(statement) : "")
            << would << "\n";
        out << "added: " << plan.newRecords.size() << "\n";
        out << "matched and cleared: " << plan.clearedRecords.size() << "\n";
        out << "already imported: " << plan.alreadyImported << "\n";
        if (plan.zeroAmounts > 0) out << "skipped, amount 0.00: " << plan.zeroAmounts << "\n";
        if (statement.roundedAmounts > 0)
            out << "amounts rounded to cents: " << statement.roundedAmounts << "\n";
        tellRefusals(out, plan);
        out << "account balance: " << money(plan.balanceAfter) << "\n";
        if (plan.statementClosing) {
            // The difference is the statement's balance less the register's: 2442.50 against
            // 3442.50 gives -1000.00. It is told for information and doesn't change the exit
            // status.
            out << "statement closing balance: " << money(*plan.statementClosing)
                << "\nbalance of the cleared records: " << money(plan.clearedBalance)
                << (*plan.statementClosing == plan.clearedBalance
                        ? " (they agree)"
                        : " (they differ by " +
                              money(*plan.statementClosing - plan.clearedBalance) + ")")
                << "\n";
        } else {
            out << "balance of the cleared records: " << money(plan.clearedBalance)
                << " (the statement gives no closing balance)\n";
        }
    }
    // Named so that nobody takes the file as fully imported when --account picked one statement
    // out of it.
    for (std::size_t left : chosen.leftOut)
        out << "left out, not of account " << options.account << ": "
            << statementName(read.statements[left]) << "\n";
    if (!read.skippedSections.empty()) {
        out << "sections passed over, of kinds the import does not book: "
            << read.skippedSections.size() << " (";
        for (std::size_t i = 0; i < read.skippedSections.size(); ++i)
            out << (i ? ", " : "") << read.skippedSections[i];
        out << ")\n";
    }
    report = out.str();
    return 0;
}

}  // namespace

int runImport(const ImportOptions& options, Drives& drives, char dataDrive,
              const std::string& todayShownDate, std::string& report) {
    // The filter stands here, once, because importStatement returns from many places and its
    // refusals quote file names and statement text as well.
    const int status = importStatement(options, drives, dataDrive, todayShownDate, report);
    // The report quotes the statement and its name; only printable text reaches the terminal.
    report = printableText(report, true);
    return status;
}

}  // namespace homefin
