/*
 * Loads the account file into a table of slots, lets balances be changed in memory, and writes the
 * changed ones back. Loading and writing each make one complete attempt that reports failure, and
 * an outer loop waits and repeats it. The `changed` marks link the two halves: setBalance sets
 * them, writing looks only at marked slots, and they are cleared once the whole write has
 * succeeded. Slot numbers run from 1, and 0 means no slot.
 */
#include "common/register/account_table.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "formats/account_file.h"
#include "formats/data_files.h"
#include "platform/error_numbers.h"

namespace homefin {
namespace {

bool readAccounts(ProgramContext& context, int channel, AccountTable& table) {
    // Each attempt starts from an empty table, so a retry keeps nothing of a read that broke off
    // halfway.
    table = AccountTable{};
    for (AccountSlot& slot : table.slots) slot.record = emptyAccountRecord();
    if (!disk::exists(context, DriveIndex::Data, kAccountFile)) {
        // A missing file is a valid start and gives a table of empty slots; any other error is
        // left to the caller's retry.
        if (context.state.errorNumber != error::FileNotFound) return false;
        context.state.errorFlag = 0;
        return true;
    }
    if (!disk::open(context, channel, DriveIndex::Data, kAccountFile, OpenMode::Random,
                    static_cast<int>(kAccountRecordLength)))
        return false;
    // The fifteen slots in one read; a slot beyond the end of the file reads as blanks.
    std::string bytes;
    const bool ok = disk::readBlock(context, channel, 1, kAccountSlotCount, bytes);
    for (int number = 1; number <= kAccountSlotCount && ok; ++number) {
        const std::size_t offset = static_cast<std::size_t>(number - 1) * kAccountRecordLength;
        // Slot 3 starts at twice the record length. The test against the size is needed because
        // substr throws when the offset lies beyond the end, as it can with a short file.
        const std::string record = fitRecord(
            offset < bytes.size() ? std::string_view(bytes).substr(offset) : std::string_view(),
            kAccountRecordLength);
        AccountSlot& slot = table.slots[static_cast<std::size_t>(number - 1)];
        slot.record = record;
        if (isEmptySlot(record)) continue;
        slot.id = accountId(record);
        slot.pickLine = slot.id + " " + accountName(record);
        slot.balance = accountBalance(record, number);
    }
    // Closed even after a failed read, since the next attempt opens the same channel again.
    const bool closed = disk::close(context, channel);
    return ok && closed;
}

bool writeBalances(ProgramContext& context, int channel, const AccountTable& table) {
    if (!disk::open(context, channel, DriveIndex::Data, kAccountFile, OpenMode::Random,
                    static_cast<int>(kAccountRecordLength)))
        return false;
    bool ok = true;
    for (int number = 1; number <= kAccountSlotCount && ok; ++number) {
        const AccountSlot& slot = table.slot(number);
        if (!slot.changed) continue;
        std::string record;
        // The record is read afresh and only then given the new balance, so its other fields go
        // back as the file has them, not as they were when the table was loaded.
        ok = disk::readRecord(context, channel, number, record);
        if (!ok) break;
        setAccountBalance(record, number, slot.balance, context.state.displayDate);
        ok = disk::writeRecord(context, channel, number, record);
    }
    if (ok) ok = disk::commit(context, channel);
    const bool closed = disk::close(context, channel);
    return ok && closed;
}

}  // namespace

AccountSlotIndex::AccountSlotIndex(const AccountTable& accounts) : slotOfId_(1 << 16, 0) {
    // The first slot with an ID wins, as the lookup by ID has it.
    for (int slot = kAccountSlotCount; slot >= 1; --slot) {
        const std::string& id = accounts.slot(slot).id;
        // The index is the two ID bytes as one number: "AB" is 65 * 256 + 66 = 16706. An empty ID
        // makes find return 0, which equals no slot here, so id[0] and id[1] are read only for a
        // two-character ID.
        if (accounts.find(id) == slot)
            slotOfId_[static_cast<std::size_t>(static_cast<unsigned char>(id[0])) << 8 |
                      static_cast<unsigned char>(id[1])] = static_cast<std::uint8_t>(slot);
    }
}

const AccountSlot& AccountTable::slot(int number) const {
    // Static, so that the reference returned for a number out of range stays valid after the call.
    static const AccountSlot kNone{};
    if (number < 1 || number > kAccountSlotCount) return kNone;
    return slots[static_cast<std::size_t>(number - 1)];
}

int AccountTable::find(std::string_view id) const {
    if (id.size() < 2) return 0;
    // Only the first two characters count, so a whole pickLine finds its account too.
    const std::string_view wanted = id.substr(0, 2);
    if (wanted == "  ") return 0;
    for (int number = 1; number <= kAccountSlotCount; ++number) {
        const std::string& slotId = slots[static_cast<std::size_t>(number - 1)].id;
        if (slotId.size() == 2 && slotId[0] == wanted[0] && slotId[1] == wanted[1]) return number;
    }
    return 0;
}

void AccountTable::setBalance(int number, std::int64_t cents) {
    if (number < 1 || number > kAccountSlotCount) return;
    AccountSlot& account = slots[static_cast<std::size_t>(number - 1)];
    account.balance = cents;
    account.changed = true;
}

AccountTable loadAccountTable(ProgramContext& context, int channel) {
    AccountTable table;
    while (!readAccounts(context, channel, table)) diskRetryWait(context);
    return table;
}

bool tryWriteChangedBalances(ProgramContext& context, int channel, AccountTable& accounts) {
    bool any = false;
    for (const AccountSlot& slot : accounts.slots) any = any || slot.changed;
    if (!any) return true;
    if (!writeBalances(context, channel, accounts)) return false;
    // Reached only after commit and close succeeded. After a failure the marks stay, and the retry
    // writes every marked slot again; the table holds whole balances, not differences, so a slot
    // already written just gets the same balance.
    for (AccountSlot& slot : accounts.slots) slot.changed = false;
    return true;
}

bool writeChangedBalances(ProgramContext& context, int channel, AccountTable& accounts,
                          DiskFullHandling diskFull) {
    while (!tryWriteChangedBalances(context, channel, accounts)) {
        if (diskFull == DiskFullHandling::Stop && context.state.errorNumber == error::DiskFull) {
            // The balances remain marked as changed, so a later call tries them again.
            context.state.errorFlag = 0;
            return false;
        }
        diskRetryWait(context);
    }
    return true;
}

}  // namespace homefin
