#pragma once
// REGACCT's account table: the fifteen records of GENERAL.INF as read, with their IDs and
// which of them the user changed. They reach the disk only when the program is left.

#include <array>
#include <cstdint>
#include <string>

#include "common/context/program_context.h"
#include "formats/reference_codes.h"

namespace homefin::regacct {

struct StoredAccount {
    std::string record;  // 146 characters
    std::string id;      // "" for an empty slot
    bool changed = false;
};

struct AccountRecords {
    std::array<StoredAccount, kAccountSlotCount> slots;  // slots[0] is slot 1
    std::int64_t recordsOnDisk = 0;                      // how many records the file held

    StoredAccount& slot(int number) { return slots[number - 1]; }
    const StoredAccount& slot(int number) const { return slots[number - 1]; }
};

// The data-disk check at the start: GENERAL.INF and TRECORD.CNT can be opened for reading, and
// a batch left in the register's journal is settled.
bool dataDiskPresent(ProgramContext& context);

// One attempt to read the 15 records; false after a disk error (the error box has been shown).
bool readAccounts(ProgramContext& context, AccountRecords& table);
// One attempt to write every changed record, and the records a short file lacks, so that the
// file holds all 15 slots afterwards; false after a disk error.
bool writeAccounts(ProgramContext& context, const AccountRecords& table);

// The same, repeated through the data-disk prompt until they succeed.
void loadAccounts(ProgramContext& context, AccountRecords& table);
void saveAccounts(ProgramContext& context, const AccountRecords& table);

}  // namespace homefin::regacct
