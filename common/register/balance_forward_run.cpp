#include "common/register/balance_forward_run.h"

#include <algorithm>
#include <chrono>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/account_table.h"
#include "common/register/balance_chain.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/register/register_journal.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "formats/account_file.h"
#include "formats/data_files.h"
#include "formats/transaction_record.h"
#include "platform/error_numbers.h"
#include "platform/keys.h"

namespace homefin {
namespace {
const std::string kCompleted = "BALANCE FORWARD COMPLETED";

// The screen follows the walk at this rate, not record by record: drawing each of 32767
// records would cost more than the walk itself.
constexpr auto kRefreshInterval = std::chrono::milliseconds(40);
constexpr int kRecordsBetweenClockLooks = 256;

constexpr int kListBottomRow = 12;
constexpr int kListRows = 6;

enum class Step { Done, Again, Leave };

// After a failure: the data-disk prompt; Esc gives up (nothing more is written), any other key
// tries again.
Step askAgain(ProgramContext& context) {
    return leavesBack(diskRetryAsk(context)) ? Step::Leave : Step::Again;
}

// A file read whole on `channel` (records of `length`), bytes past its last record included.
bool readWholeFile(ProgramContext& context, int channel, const std::string& name, int length,
                   std::string& bytes) {
    if (!disk::open(context, channel, DriveIndex::Data, name, OpenMode::Random, length))
        return false;
    std::int64_t records = 0;
    bool ok = disk::recordCount(context, channel, records);
    if (ok) ok = disk::readBlock(context, channel, 1, records, bytes);
    const bool closed = disk::close(context, channel);
    return ok && closed;
}

// The account IDs. Without GENERAL.INF every record would lose its balance to "no account":
// a missing file is taken for the wrong disk.
Step loadAccounts(ProgramContext& context, int channel, AccountTable& accounts) {
    for (;;) {
        if (disk::exists(context, DriveIndex::Data, kAccountFile)) {
            accounts = loadAccountTable(context, channel);
            return Step::Done;
        }
        if (askAgain(context) == Step::Leave) return Step::Leave;
    }
}

void drawScreen(ProgramContext& context) {
    printAt(context, kTransactionListHeader, 5, 2, 7);
    printAt(context, kTransactionListUnderline, 6, 2, 7);
    drawTransactionForm(context, FormVariant::Full, kTransactionFormRow);
}

std::string_view recordOf(const std::string& bytes, int number) {
    return std::string_view(bytes).substr(static_cast<std::size_t>(number - 1) * kTransactionLength,
                                          kTransactionLength);
}

// The record in the form and its list line scrolled in at the bottom of the list.
void showProcessed(ProgramContext& context, const std::string& bytes, int number) {
    const std::string_view record = recordOf(bytes, number);
    scrollListUp(context);
    printAt(context, formatListLine(record), kListBottomRow, 2, 7);
    showTransaction(context, number, record);
}

// The list as the walk leaves it: the last records processed, the last one at the bottom.
void showLastProcessed(ProgramContext& context, const std::string& bytes, int count) {
    const int first = std::max(1, count - kListRows + 1);
    for (int row = 0; row < kListRows; ++row) {
        const int number = count - (kListRows - 1 - row);
        const int screenRow = kListBottomRow - (kListRows - 1 - row);
        if (number >= first)
            printAt(context, formatListLine(recordOf(bytes, number)), screenRow, 2, 7);
        else
            printAt(context, std::string(kListLineLength, ' '), screenRow, 2, 7);
    }
    if (count > 0) showTransaction(context, count, recordOf(bytes, count));
}

// The register's record count as TRECORD.CNT gives it, held to the records TRANSACT.DAT holds;
// a disk error shows the data-disk prompt and reads again.
int trustedCount(ProgramContext& context, const BalanceForwardChannels& channels) {
    RecordCounters counters;
    while (!readCounters(context, channels.counter, counters)) diskRetryWait(context);
    const int count = registerRecordCount(context, channels.transaction, counters);
    context.state.errorFlag = 0;
    return count;
}

// Steps 1 to 5: the walk over the register held in memory. A batch a kill left is finished
// first, so that the walk starts from the register and balances it left.
Step walkRegister(ProgramContext& context, const BalanceForwardChannels& channels,
                  std::string& bytes, BalanceForwardResult& result) {
    clearWorkArea(context);
    standBy(context);
    if (!settleRegisterJournal(context, channels.transaction, RegisterUse::Write))
        return askAgain(context);
    AccountTable accounts;
    if (loadAccounts(context, channels.work, accounts) == Step::Leave) return Step::Leave;
    drawScreen(context);
    const int recordCount = trustedCount(context, channels);

    if (!readWholeFile(context, channels.transaction, kTransactionFile,
                       static_cast<int>(kTransactionLength), bytes))
        return askAgain(context);
    auto lastRefresh = std::chrono::steady_clock::now();
    result = carryRegisterForward(bytes, recordCount, accounts, [&](int number) {
        if (number % kRecordsBetweenClockLooks != 0) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastRefresh < kRefreshInterval) return;
        lastRefresh = now;
        showProcessed(context, bytes, number);
        context.console.refresh();
    });
    showLastProcessed(context, bytes, recordCount);
    return Step::Done;
}

// Step 6 and the rewrite of step 4 as one batch through the journal: the new register and the
// final balances of the accounts that have records (the date of the last change kept) reach
// the disk together, or neither does. What is unchanged is not written again.
Step storeResult(ProgramContext& context, const BalanceForwardChannels& channels,
                 const std::string& bytes, const BalanceForwardResult& result) {
    std::string accountFile;
    if (!readWholeFile(context, channels.work, kAccountFile,
                       static_cast<int>(kAccountRecordLength), accountFile))
        return askAgain(context);
    std::vector<JournalBalance> balances;
    for (int slot = 1; slot <= kAccountSlotCount; ++slot) {
        if (!result.touched[slot]) continue;
        const std::size_t offset = static_cast<std::size_t>(slot - 1) * kAccountRecordLength;
        std::string record =
            accountFile.substr(std::min(offset, accountFile.size()), kAccountRecordLength);
        const std::string stored = record;
        setAccountBalanceOnly(record, slot, result.balances[slot]);
        if (record != stored) balances.push_back({slot, result.balances[slot], ""});
    }
    if (!result.changed && balances.empty()) return Step::Done;
    standBy(context);
    const int status =
        replaceRegisterFile(context.drives, disk::driveLetter(context, DriveIndex::Data),
                            channels.transaction, result.changed ? &bytes : nullptr, balances);
    return trap(context, status) ? Step::Done : askAgain(context);
}

}  // namespace

void runBalanceForward(ProgramContext& context, const BalanceForwardChannels& channels) {
    for (;;) {
        std::string bytes;
        BalanceForwardResult result;
        Step step = walkRegister(context, channels, bytes, result);
        if (step == Step::Done) step = storeResult(context, channels, bytes, result);
        if (step == Step::Leave) return;
        if (step == Step::Done) break;
    }
    showMessage(context, kCompleted);
    showHelpLine(context, help::kMenu);
    while (!leavesBack(getKey(context))) {
    }
}

bool runningBalancesOutOfStep(ProgramContext& context, const BalanceForwardChannels& channels) {
    const int recordCount = trustedCount(context, channels);
    const AccountTable accounts = loadAccountTable(context, channels.work);
    std::string bytes;
    while (!readWholeFile(context, channels.transaction, kTransactionFile,
                          static_cast<int>(kTransactionLength), bytes))
        diskRetryWait(context);
    context.state.errorFlag = 0;
    return carryRegisterForward(bytes, recordCount, accounts).changed;
}

bool offerBalanceForward(ProgramContext& context, const BalanceForwardChannels& channels) {
    if (context.state.terminating) return false;
    standBy(context);
    if (!runningBalancesOutOfStep(context, channels)) return false;
    showMessage(context, kBalanceForwardQuestion);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getKey(context);
        if (answer == "N" || leavesBack(answer)) return false;
        if (answer == "Y") break;
    }
    runBalanceForward(context, channels);
    return true;
}

}  // namespace homefin
