// The transaction register: TRECORD.CNT against TRANSACT.DAT, the fields of every counted
// record, the last search, and the balance chain of every account against GENERAL.INF.

#include <array>
#include <string>
#include <vector>

#include "common/register/account_table.h"
#include "common/register/balance_chain.h"
#include "formats/account_file.h"
#include "formats/data_files.h"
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

// The amount, the balance and the six split amounts.
bool moneyFieldsParse(std::string_view record) {
    for (int field : {5, 6, 7, 9, 11, 13, 15, 17}) {
        const FieldSpan span = kTransactionFields[field];
        if (!moneyFieldParses(record.substr(span.offset, span.length))) return false;
    }
    return true;
}

// The fields of every record and, when GENERAL.INF is there, the balance chain, in one pass
// over the register where it lies. The chain takes each record's step as Balance Forward does
// (runningBalanceAfter); a record's stored balance field is compared with the balance that step
// gives its account, which Balance Forward would write there (a balance-forward record keeps its
// own). On a register whose records are all there the chain's end is also held against
// GENERAL.INF (a register cut short is a matter for a backup, not for Balance Forward, which
// would make the loss the new balance).
void checkRecords(const std::string& registerBytes, int records, const FileRead& accountFile,
                  bool compareAccounts, CheckReport& report) {
    RecordFaults dates(kTransactionFile, "a date that is not MMDDYY", kCorrectAdvice);
    RecordFaults money(kTransactionFile, "an amount, balance or split that is not a number",
                       kCorrectAdvice);
    const bool chain = accountFile.read();
    const AccountTable accounts = chain ? accountsOf(accountFile) : AccountTable{};
    std::array<std::int64_t, kAccountSlotCount + 1> balances{};
    std::array<bool, kAccountSlotCount + 1> touched{};
    std::array<bool, kAccountSlotCount + 1> broken{};
    std::vector<std::string> breaks;  // at most one for each account
    const FieldSpan account = kTransactionFields[kAccountIdField];
    const FieldSpan date = kTransactionFields[kDateField];
    const FieldSpan balance = kTransactionFields[kBalanceField];
    for (int n = 1; n <= records; ++n) {
        const std::string_view record(
            registerBytes.data() + static_cast<std::size_t>(n - 1) * kTransactionLength,
            kTransactionLength);
        if (!recordDateParses(record.substr(date.offset, date.length))) dates.add(n);
        if (!moneyFieldsParse(record)) money.add(n);
        if (!chain) continue;
        const int slot = accounts.find(record.substr(account.offset, account.length));
        balances[slot] = runningBalanceAfter(record, slot, balances[slot]);
        touched[slot] = slot != 0;
        if (slot == 0 || broken[slot] || isBalanceForward(record)) continue;
        const std::int64_t held = readMoney(record.substr(balance.offset, balance.length));
        if (held == balances[slot]) continue;
        broken[slot] = true;
        breaks.push_back("the balance chain of account " + accounts.slot(slot).id +
                         " breaks at record " + std::to_string(n) + ": it holds " +
                         shownMoney(held) + " where the records before it give " +
                         shownMoney(balances[slot]) + "; " + kBalanceForwardAdvice + ".");
    }
    dates.report(report);
    money.report(report);
    for (const std::string& line : breaks) report.problem(kTransactionFile, line);
    for (int slot = 1; compareAccounts && slot <= kAccountSlotCount; ++slot) {
        if (!touched[slot] || accounts.balance(slot) == balances[slot]) continue;
        report.problem(kAccountFile,
                       "the balance of account " + accounts.slot(slot).id + " is " +
                           shownMoney(accounts.balance(slot)) + " but its transactions come to " +
                           shownMoney(balances[slot]) + "; " + kBalanceForwardAdvice + ".");
    }
}

}  // namespace

void checkRegister(const DriveFiles& drive, CheckReport& report) {
    if (drive.file(kTransactionFile).missing() && drive.file(kCounterFile).missing()) return;
    std::size_t problemsBefore = report.problems.size();
    RecordCounters counters = checkCounterFile(drive, kCounterFile, report);
    int records = checkCountedRecords(drive, kTransactionFile, kTransactionLength, kCounterFile,
                                      counters.records, report);
    bool registerWhole = report.problems.size() == problemsBefore;
    checkSearchEntries(drive, kLastSearchFile, kCounterFile, counters.lastSearch, records, report);
    // A whole journal carries balances the next opening writes: GENERAL.INF is compared with
    // the register once that is done, not before.
    checkRecords(drive.file(kTransactionFile).bytes, records, drive.file(kAccountFile),
                 registerWhole && !wholeJournalWaits(drive), report);
}

}  // namespace homefin
