#pragma once
// TRANSACT.JNL: the redo journal of one batch of the register. Before a batch touches
// TRANSACT.DAT, everything it will write goes here: the records with their numbers, the record
// count when the batch appends, and the balance and date of each account it changes. The
// journal is made durable, the batch is written as always, and then the journal is removed. A
// journal found on the disk is therefore either whole (its batch may be written in part: all of
// it is written again, which changes nothing that was already written) or cut short by a kill
// while it was being written (nothing of its batch was written yet: it is dropped).
//
// Layout: "HFJ1", the body's length (10 digits), its CRC-32 (8 hex digits), then the body:
//   the record count after the batch (5 digits, or 5 blanks when the batch changes no count),
//   the number of records (5 digits), each record as its number (5 digits) and its 128 bytes,
//   the number of balances (2 digits), each as its slot (2 digits), the balance in cents
//   (20 characters, a sign and digits, right-aligned) and the date of the change (MM/DD/YY, or
//   8 blanks: the date stays as it is), then, only for a batch that replaces the register whole,
//   "R", the new register's length (10 digits) and its CRC-32 (8 hex digits).
//
// A batch that replaces the register whole (the balance forward) first writes the new register
// as TRANSACT.NEW, whole and durable, then the journal; putting TRANSACT.NEW in the place of
// TRANSACT.DAT is its first step. The length and the checksum name the register the balances
// belong to: they are written only over that one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/data_files.h"

namespace homefin {

struct JournalRecord {
    int number = 0;
    std::string record;  // kTransactionLength bytes
};

struct JournalBalance {
    int slot = 0;  // 1-15
    std::int64_t cents = 0;
    std::string shownDate;  // MM/DD/YY; empty or blank: the stored date is kept
};

// The new register of a batch that replaces TRANSACT.DAT whole, as it waits in
// TRANSACT.NEW.
struct JournalReplacement {
    std::int64_t length = 0;
    std::uint32_t checksum = 0;  // crc32 of its bytes
};

struct RegisterJournal {
    std::vector<JournalRecord> records;
    std::optional<int> recordCount;  // TRECORD.CNT's count after the batch, when it appends
    std::vector<JournalBalance> balances;
    std::optional<JournalReplacement> replacement;
};

// The bytes of the file. A record is padded with blanks (or cut) to the record length, as the
// drives write it.
std::string encodeJournal(const RegisterJournal& journal);

enum class JournalState {
    Whole,     // the length and the checksum agree: its batch is to be written (again)
    CutShort,  // shorter than its header or its body says: written in part, nothing applied
    Damaged,   // a wrong mark, a checksum that does not agree, a body that does not parse
};

struct JournalRead {
    JournalState state = JournalState::Damaged;
    RegisterJournal journal;  // filled only for Whole
};

JournalRead decodeJournal(std::string_view bytes);

// The CRC-32 (the polynomial of zip and PNG) of `bytes`.
std::uint32_t crc32(std::string_view bytes);

}  // namespace homefin
