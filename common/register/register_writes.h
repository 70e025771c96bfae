#pragma once
// The pending writes of TRANSACT.DAT, set up one way for every program that changes the
// register (REGADD; REGFIND's modify, REGBAL's reconciliation). After each batch is durable:
// the record count, when the program appends records, and then the balances and dates of the
// accounts the batch touched, into GENERAL.INF, the same values the program writes when it is
// left. A kill between two batches then never leaves stored balances that disagree with the
// stored records, and the next entry continues the balance chain of the records on disk.
//
// A batch that brings a count or balances is wrapped in the register's journal
// (register_journal.h): written before the records, removed after the balances, so that a kill
// anywhere between leaves a batch the next opening finishes whole, and the count and the
// balances never disagree with the records for longer than until then.

#include <cstddef>

#include "common/disk/pending_writes.h"
#include "common/register/account_table.h"
#include "common/register/register_files.h"

namespace homefin {

struct RegisterWrites {
    int transactionChannel = 1;  // TRANSACT.DAT stays open there between batches
    std::size_t capacity = 5;
    DiskFullHandling diskFull = DiskFullHandling::Retry;
    // A program that appends records: the count it holds (read at each batch), written to
    // TRECORD.CNT on `counterChannel`.
    const int* recordCount = nullptr;
    int counterChannel = 2;
    // A program that changes balances: the table whose slots marked changed are written on
    // `accountChannel` (and their marks cleared).
    AccountTable* accounts = nullptr;
    int accountChannel = 3;
};

PendingWriteSetup registerPendingWrites(const RegisterWrites& writes);

}  // namespace homefin
