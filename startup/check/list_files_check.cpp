// The small files the programs read beside the registers: each must read as its program
// expects.

#include <cctype>

#include "formats/auto_transactions.h"
#include "formats/data_files.h"
#include "formats/fixed_fields.h"
#include "formats/sequential_items.h"
#include "formats/transaction_record.h"
#include "startup/check/checkers.h"
#include "startup/check/record_checks.h"

namespace homefin {
namespace {

// Slots beyond this number are not examined, however long the file is.
constexpr int kTemplateSlots = 24;
constexpr int kPayerLines = 5;

// Digits only: an empty text, a sign or a blank makes it false, which lets the caller convert the
// text without std::stoul throwing for want of digits.
bool isNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void checkCategories(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kCategoryFile);
    // A missing or unreadable file is passed over here, as in the other checks below; only one
    // that was read and yields no items is a problem.
    if (file.read() && sequentialItems(file.bytes).empty())
        report.problem(kCategoryFile,
                       "holds no categories: the index pick list stays empty; copy "
                       "the shipped list back from a backup (\"homefin backups\").");
}

void checkAssetIndex(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kAssetIndexFile);
    if (!file.read()) return;
    std::string advice =
        "answer Y to \"DO YOU WANT TO UPDATE A/L INDEX INFO ON YOUR TRANSACTION "
        "DATA DISK?\" in Asset/Liability Records to write it again.";
    std::vector<std::string> items = sequentialItems(file.bytes);
    if (items.empty() || !isNumber(items[0])) {
        report.problem(kAssetIndexFile, "does not begin with its number of pages; " + advice);
        return;
    }
    // Six digits at most are converted, so the value cannot overflow, nor can the multiplication
    // by ten below.
    std::size_t pages = std::stoul(items[0].substr(0, 6));
    // The page count is itself an item, hence the 1 added. A file with "2" and one entry has 2
    // items where 21 are needed, and is reported as ending after 1 of its 20.
    if (items.size() < 1 + 10 * pages)
        report.problem(kAssetIndexFile, "ends after " + std::to_string(items.size() - 1) +
                                            " of its " + std::to_string(10 * pages) + " items; " +
                                            advice);
}

void checkMemo(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kMemoFile);
    if (!file.read()) return;
    std::size_t position = 0;
    std::string line;
    int number = 0;
    // Each call moves position on to the next line. The check stops at the first bad line, so one
    // problem at most is reported, with lines counted from 1.
    while (readSequentialLine(file.bytes, position, line)) {
        ++number;
        if (line.empty() || line.front() != '"') {
            report.problem(kMemoFile, "line " + std::to_string(number) +
                                          " is not a quoted line: the memo pad stops reading "
                                          "there; open the memo pad (F8) and close it to "
                                          "write it again.");
            return;
        }
    }
}

void checkTemplates(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kAutoTransactionFile);
    if (!file.read()) return;
    std::string advice = "store the templates again in Automatic Transactions";
    // A cut last template does not end the check: the whole slots before it are still examined
    // below. A file of 300 bytes is reported as 44 of 128 and has two slots checked.
    if (file.bytes.size() % kTransactionLength != 0)
        report.problem(kAutoTransactionFile,
                       "its last template is cut short (" +
                           std::to_string(file.bytes.size() % kTransactionLength) +
                           " of 128 bytes); " + advice + ".");
    // Collects the numbers of the faulty templates, so that many of them make one line instead of
    // one each.
    RecordFaults money(kAutoTransactionFile, "an amount or split that is not a number", advice,
                       "template", "templates");
    // The division drops a part slot, which keeps every view below inside the bytes read.
    int slots =
        std::min<int>(kTemplateSlots, static_cast<int>(file.bytes.size() / kTransactionLength));
    for (int n = 1; n <= slots; ++n) {
        std::string_view slot(file.bytes.data() + (n - 1) * kTransactionLength, kTransactionLength);
        // A slot never stored (blanks, or the zero bytes of a hole below a later slot) reads as
        // the empty template.
        if (isBlank(slot)) continue;
        // The amount and split fields. The break after the first bad one keeps a template from
        // being added twice.
        for (int field : {5, 7, 9, 11, 13, 15, 17})
            if (!moneyFieldParses(transactionField(slot, field))) {
                money.add(n);
                break;
            }
    }
    money.report(report);
}

void checkPayer(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kPayerFile);
    if (!file.read()) return;
    // Items are counted whatever they contain, so an empty line that was stored still counts as
    // one of the five.
    std::size_t lines = sequentialItems(file.bytes).size();
    if (lines < kPayerLines)
        report.problem(kPayerFile, "holds " + std::to_string(lines) +
                                       " of its 5 payer lines; the rest show blank: type them "
                                       "again when you next write a cheque.");
}

}  // namespace

// The order of these calls is the order in which the problems appear in the report.
void checkListFiles(const DriveFiles& drive, CheckReport& report) {
    checkCategories(drive, report);
    checkAssetIndex(drive, report);
    checkMemo(drive, report);
    checkTemplates(drive, report);
    checkPayer(drive, report);
}

}  // namespace homefin
