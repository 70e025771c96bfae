#include "programs/regacct/account_records.h"

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/register/register_journal.h"
#include "formats/account_file.h"
#include "formats/data_files.h"

namespace homefin::regacct {
namespace {

constexpr int kAccountChannel = 1;

bool canOpen(ProgramContext& context, const std::string& name) {
    if (!disk::open(context, kAccountChannel, DriveIndex::Data, name, OpenMode::Input))
        return false;
    return disk::close(context, kAccountChannel);
}

bool mustWrite(const AccountRecords& table, int number) {
    return table.slot(number).changed || number > table.recordsOnDisk;
}

// Opens GENERAL.INF for records. It must be there already: a random open would otherwise lay
// a new, nearly empty account file on whatever disk is in the drive.
bool openAccountFile(ProgramContext& context) {
    return disk::exists(context, DriveIndex::Data, kAccountFile) &&
           disk::open(context, kAccountChannel, DriveIndex::Data, kAccountFile, OpenMode::Random,
                      static_cast<int>(kAccountRecordLength));
}

}  // namespace

bool dataDiskPresent(ProgramContext& context) {
    // A batch a kill left in the register's journal goes to the disk before the accounts are
    // read: its balances would otherwise overwrite the ones edited here.
    bool present = canOpen(context, kAccountFile) && canOpen(context, kCounterFile) &&
                   settleRegisterJournal(context, kAccountChannel, RegisterUse::Write);
    if (!present) disk::closeAll(context);
    return present;
}

bool readAccounts(ProgramContext& context, AccountRecords& table) {
    if (!openAccountFile(context)) return false;
    AccountRecords read;
    if (!disk::recordCount(context, kAccountChannel, read.recordsOnDisk)) return false;
    for (int number = 1; number <= kAccountSlotCount; ++number) {
        StoredAccount& slot = read.slot(number);
        if (!disk::readRecord(context, kAccountChannel, number, slot.record)) return false;
        if (!isEmptySlot(slot.record)) slot.id = accountId(slot.record);
    }
    if (!disk::close(context, kAccountChannel)) return false;
    table = read;
    return true;
}

bool writeAccounts(ProgramContext& context, const AccountRecords& table) {
    bool anything = false;
    for (int number = 1; number <= kAccountSlotCount; ++number)
        anything = anything || table.slot(number).changed;
    if (!anything) return true;
    if (!openAccountFile(context)) return false;
    for (int number = 1; number <= kAccountSlotCount; ++number)
        if (mustWrite(table, number) &&
            !disk::writeRecord(context, kAccountChannel, number, table.slot(number).record))
            return false;
    return disk::commit(context, kAccountChannel) && disk::close(context, kAccountChannel);
}

void loadAccounts(ProgramContext& context, AccountRecords& table) {
    while (!readAccounts(context, table)) {
        disk::closeAll(context);
        diskRetryWait(context);
    }
}

void saveAccounts(ProgramContext& context, const AccountRecords& table) {
    while (!writeAccounts(context, table)) {
        disk::closeAll(context);
        diskRetryWait(context);
    }
}

}  // namespace homefin::regacct
