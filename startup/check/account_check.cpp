// GENERAL.INF: fifteen 146-byte slots, each ID used once, each balance a number.

#include <set>

#include "formats/account_file.h"
#include "formats/data_files.h"
#include "formats/reference_codes.h"
#include "startup/check/checkers.h"
#include "startup/check/record_checks.h"

namespace homefin {
namespace {

// A balance in the shown form: blanks, or an optional "-", digits, "." and two digits.
bool shownBalanceParses(std::string_view field) {
    // An all-blank field passes. Otherwise the point must have at least one character before it
    // and exactly two after: "1234.56" has its point at 4 and length 7, and 7 - 4 = 3 counts the
    // point and two digits. ".50" fails because its point is at 0.
    std::size_t at = field.find_first_not_of(' ');
    if (at == std::string_view::npos) return true;
    std::string_view text = field.substr(at);
    if (text.front() == '-') text.remove_prefix(1);
    std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point != 3) return false;
    // With the point taken out, "1234.56" becomes "123456", a form the parser of the register's
    // money fields can judge.
    std::string digits = std::string(text.substr(0, point)) + std::string(text.substr(point + 1));
    return moneyFieldParses(digits);
}

}  // namespace

void checkAccounts(const DriveFiles& drive, CheckReport& report) {
    const FileRead& file = drive.file(kAccountFile);
    if (file.missing()) {
        // A missing GENERAL.INF is a problem only beside a register; without TRANSACT.DAT it
        // passes in silence.
        if (!drive.file(kTransactionFile).missing())
            report.problem(kAccountFile,
                           "is missing beside TRANSACT.DAT: the transaction "
                           "programs ask for the data disk; restore it from a "
                           "backup (\"homefin backups\").");
        return;
    }
    // No line is added here for a file that cannot be read: checkDataDrive names it among the
    // unreadable ones.
    if (!file.read()) return;
    std::size_t expected = kAccountSlotCount * kAccountRecordLength;
    // A wrong length does not end the check, so the slots that can still be read are looked at
    // below.
    if (file.bytes.size() != expected)
        report.problem(kAccountFile, "holds " + std::to_string(file.bytes.size()) +
                                         " bytes where 15 accounts of 146 bytes (2190) belong; "
                                         "\"homefin backups\" lists the backups to restore from.");
    RecordFaults balances(kAccountFile, "a balance that is not a number",
                          "set it again with Balance Forward (FUNCTIONS menu of the transaction "
                          "module)",
                          "account slot", "account slots");
    std::set<std::string> ids;
    for (int slot = 1; slot <= kAccountSlotCount; ++slot) {
        std::string record = accountSlotRecord(file, slot);
        // No record at all ends the walk, while an empty slot is only passed over, since a used
        // one may follow it.
        if (record.empty()) break;
        if (isEmptySlot(record)) continue;
        FieldSpan balance = balanceFieldOfSlot(slot);
        if (!shownBalanceParses(std::string_view(record).substr(balance.offset, balance.length)))
            balances.add(slot);
        // The insert fails when an earlier slot holds the same ID, so the first holder is never
        // named. One ID in slots 1, 4 and 9 gives two lines, for 4 and 9.
        if (!ids.insert(accountId(record)).second)
            report.problem(kAccountFile, "the account ID " + accountId(record) +
                                             " is used again in slot " + std::to_string(slot) +
                                             ": transactions go to the first; give it another "
                                             "ID in Account Information.");
    }
    balances.report(report);
}

}  // namespace homefin
