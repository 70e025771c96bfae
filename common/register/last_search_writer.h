#pragma once
// Writes the result of a search as the new last search: the record numbers of the matches, in
// the order they were found, go to the last-search file in batches of 50 (one open and close
// of the file per batch), and only once they are all durable does field 3 of the counter file
// count them. A search without a match changes neither file.
//
// Before its first batch overwrites entries of the previous search, field 3 is set to 0: a
// search cut short by a kill leaves an empty last search, never one that counts entries of two
// searches. Whatever stops it, field 3 never counts an entry that was not written.

#include <cstddef>
#include <vector>

#include "common/context/program_context.h"
#include "common/register/record_source.h"

namespace homefin {

constexpr std::size_t kLastSearchBatch = 50;

class LastSearchWriter {
  public:
    LastSearchWriter(ProgramContext& context, int channel,
                     LastSearchFiles files = kTransactionLastSearch)
        : context_(context), channel_(channel), files_(std::move(files)) {}

    // A match; a batch of 50 is written at once.
    void add(int recordNumber);
    // Writes the rest of the batch, makes the entries durable and writes the count into field 3
    // (when anything matched). Every failure asks for the data disk and writes again. Returns
    // the number of matches.
    int finish();

    int count() const { return count_; }

  private:
    void writeBatch();
    bool tryBatch();
    bool commitEntries();

    ProgramContext& context_;
    int channel_;
    LastSearchFiles files_;
    std::vector<int> batch_;
    int count_ = 0;
    int written_ = 0;
    bool previousCleared_ = false;
};

}  // namespace homefin
