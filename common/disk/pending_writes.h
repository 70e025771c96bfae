#pragma once
// The pending-write buffer of the programs that change records of a data file: new and changed
// records wait in memory and go to the file in one batch, so that a diskette is touched
// rarely during fast entry. A batch is written whole, made durable, and only then made
// visible (REGADD's record count): a failed batch is written again from its first record at
// the same record numbers, so no record is lost or stored twice, and no counter ever names a
// record that is not on the disk. What follows from a batch (a record count, the balances of
// the accounts it touched) is written by the after-batch steps, once the batch is durable and
// before the next one starts, so that a kill between two batches leaves files that agree.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/context/program_context.h"

namespace homefin {

struct PendingWrite {
    std::string record;
    int recordNumber = 0;
};

// What a full disk does to a batch: the entry program stops (its own notice follows), every
// other program asks for the disk like for any other error and writes the batch again.
enum class DiskFullHandling { Stop, Retry };

enum class FlushResult { Written, DiskFull };

// Runs once a batch is durable, with the highest record number of the batch. False after a
// trapped failure: the step is retried after the data-disk prompt (the steps before it are not
// run again).
using AfterBatchStep = std::function<bool(ProgramContext&, int highestRecordNumber)>;

// How far a batch got before it stopped on a full disk.
struct BatchProgress {
    std::size_t entriesWritten = 0;  // the first entries of the batch, in order
    std::size_t stepsDone = 0;       // the after-batch steps that finished
};

// A redo journal around each batch (the register's: common/register/register_journal.h). It is
// written before the batch touches its file and removed after the last after-batch step, so
// that a batch interrupted anywhere between is finished by whoever opens the file next.
struct BatchJournal {
    // Everything the batch and its after-batch steps will write, whole and durable. False after
    // a trapped failure (nothing of the batch has been written then).
    std::function<bool(ProgramContext&, const std::vector<PendingWrite>&)> write;
    // False after a trapped failure (the removal is tried again after the data-disk prompt).
    std::function<bool(ProgramContext&)> remove;
    // For a batch given up on a full disk (DiskFullHandling::Stop): true while nothing it wrote
    // can be seen yet. Then its journal is removed and the batch counts as not stored, as
    // without a journal; otherwise the journal stays and the next opening finishes the batch.
    std::function<bool(const BatchProgress&)> unseen;
};

struct PendingWriteSetup {
    std::string fileName;  // on the data drive, e.g. "TRANSACT.DAT"
    int channel = 1;       // the file stays open there between batches
    int recordLength = 128;
    std::size_t capacity = 5;  // a batch is written when the buffer holds this many
    DiskFullHandling diskFull = DiskFullHandling::Retry;
    // In this order after each durable batch: first what makes the batch visible (REGADD's
    // record count), then what follows from it (the balances; see common/register's
    // registerPendingWrites, which sets up both for the programs that write the register).
    std::vector<AfterBatchStep> afterBatch;
    BatchJournal journal;  // none when `journal.write` is empty
};

// Guards the order of a batch: entries go to the file in the order they were added, all of
// them or, after a failure, all of them again.
class PendingWrites {
  public:
    explicit PendingWrites(PendingWriteSetup setup) : setup_(std::move(setup)) {}

    const PendingWriteSetup& setup() const { return setup_; }
    const std::vector<PendingWrite>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    bool full() const { return entries_.size() >= setup_.capacity; }

    // Appends a record; nothing is written yet (the caller adds records that belong together,
    // such as the two halves of a transfer, and then calls flushIfFull).
    void add(std::string record, int recordNumber);
    FlushResult flushIfFull(ProgramContext& context);
    // Appends a record and writes the batch when the buffer is full.
    FlushResult addAndFlushIfFull(ProgramContext& context, std::string record, int recordNumber);

    // Writes the batch: the journal when there is one; close and reopen the file, write every
    // entry at its record number, commit, close; then the after-batch steps; then the journal is
    // removed, the buffer emptied and the file opened again.
    // Any failure shows the data-disk prompt and starts the batch again from the reopening;
    // with DiskFullHandling::Stop a full disk returns DiskFull at once and the buffer keeps
    // its entries (nothing of them counts as stored).
    FlushResult flush(ProgramContext& context);

    // Opens the file on its channel (the data-disk prompt and a retry after a failure).
    void openFile(ProgramContext& context);

  private:
    bool writeBatch(ProgramContext& context, BatchProgress& progress);
    FlushResult giveUp(ProgramContext& context, const BatchProgress& progress);

    PendingWriteSetup setup_;
    std::vector<PendingWrite> entries_;
};

}  // namespace homefin
