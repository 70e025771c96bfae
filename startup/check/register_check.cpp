// The transaction register: TRECORD.CNT against TRANSACT.DAT, the fields of every counted
// record, the last search, and the balance chain of every account against GENERAL.INF.

#include "common/register/account_table.h"
#include "common/register/balance_chain.h"
#include "formats/account_file.h"
#include "formats/money_text.h"
#include "formats/transaction_record.h"
#include "startup/check/checkers.h"
#include "startup/check/record_checks.h"

namespace homefin {
namespace {

constexpr const char* kCorrectAdvice =
    "correct each in Transaction Search (SEARCH/MODIFY menu of the transaction module)";
constexpr const char* kBalanceForwardAdvice =
    "run Balance Forward (FUNCTIONS menu of the transaction module) to recompute the balances";

AccountTable accountsOf(const FileRead& accounts) {
    AccountTable table;
    for (int slot = 1; slot <= kAccountSlotCount; ++slot) {
        std::string record = accountSlotRecord(accounts, slot);
        if (record.empty()) break;
        if (isEmptySlot(record)) continue;
        table.slots[slot - 1].id = accountId(record);
        table.slots[slot - 1].balance = accountBalance(record, slot);
    }
    return table;
}

std::string shownMoney(std::int64_t cents) {
    std::string text = formatMoneyDisplay(cents, 14);
    return text.substr(text.find_first_not_of(' '));
}

void checkFields(const std::string& registerBytes, int records, CheckReport& report) {
    RecordFaults dates("TRANSACT.DAT", "a date that is not MMDDYY", kCorrectAdvice);
    RecordFaults money("TRANSACT.DAT", "an amount, balance or split that is not a number",
                       kCorrectAdvice);
    const int moneyFields[] = {5, 6, 7, 9, 11, 13, 15, 17};
    for (int n = 1; n <= records; ++n) {
        std::string_view record(registerBytes.data() + (n - 1) * kTransactionLength,
                                kTransactionLength);
        if (!recordDateParses(transactionField(record, 3))) dates.add(n);
        for (int field : moneyFields)
            if (!moneyFieldParses(transactionField(record, field))) {
                money.add(n);
                break;
            }
    }
    dates.report(report);
    money.report(report);
}

// The stored balance fields against the chain the records give, and, on a register whose
// records are all there, the chain's end against GENERAL.INF (a register cut short is a matter
// for a backup, not for Balance Forward, which would make the loss the new balance).
void checkBalanceChain(const std::string& registerBytes, int records, const FileRead& accountFile,
                       bool registerWhole, CheckReport& report) {
    AccountTable accounts = accountsOf(accountFile);
    std::string recomputed = registerBytes.substr(0, records * kTransactionLength);
    std::array<bool, kAccountSlotCount + 1> broken{};
    BalanceForwardResult result = carryRegisterForward(recomputed, records, accounts, [&](int n) {
        std::size_t offset = static_cast<std::size_t>(n - 1) * kTransactionLength;
        std::string_view stored(registerBytes.data() + offset, kTransactionLength);
        std::string_view carried(recomputed.data() + offset, kTransactionLength);
        int slot = accounts.find(transactionField(stored, 1));
        if (slot == 0 || broken[slot]) return;
        std::int64_t held = transactionMoney(stored, 6), due = transactionMoney(carried, 6);
        if (held == due) return;
        broken[slot] = true;
        report.problem("TRANSACT.DAT", "the balance chain of account " + accounts.slot(slot).id +
                                           " breaks at record " + std::to_string(n) +
                                           ": it holds " + shownMoney(held) +
                                           " where the records before it give " + shownMoney(due) +
                                           "; " + kBalanceForwardAdvice + ".");
    });
    for (int slot = 1; registerWhole && slot <= kAccountSlotCount; ++slot) {
        if (!result.touched[slot] || accounts.balance(slot) == result.balances[slot]) continue;
        report.problem("GENERAL.INF",
                       "the balance of account " + accounts.slot(slot).id + " is " +
                           shownMoney(accounts.balance(slot)) + " but its transactions come to " +
                           shownMoney(result.balances[slot]) + "; " + kBalanceForwardAdvice + ".");
    }
}

}  // namespace

void checkRegister(const DriveFiles& drive, CheckReport& report) {
    if (drive.file("TRANSACT.DAT").missing() && drive.file("TRECORD.CNT").missing()) return;
    std::size_t problemsBefore = report.problems.size();
    RecordCounters counters = checkCounterFile(drive, "TRECORD.CNT", report);
    int records = checkCountedRecords(drive, "TRANSACT.DAT", kTransactionLength, "TRECORD.CNT",
                                      counters.records, report);
    bool registerWhole = report.problems.size() == problemsBefore;
    checkSearchEntries(drive, "LSTSEARC.DAT", "TRECORD.CNT", counters.lastSearch, records, report);
    const std::string& registerBytes = drive.file("TRANSACT.DAT").bytes;
    checkFields(registerBytes, records, report);
    // A whole journal carries balances the next opening writes: GENERAL.INF is compared with
    // the register once that is done, not before.
    if (drive.file("GENERAL.INF").read())
        checkBalanceChain(registerBytes, records, drive.file("GENERAL.INF"),
                          registerWhole && !wholeJournalWaits(drive), report);
}

}  // namespace homefin
