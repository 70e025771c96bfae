#pragma once
// The files of the asset/liability data disk as HOLDHUB, HOLDREC and HOLDRPT open them: the
// data-disk check (ASSTLIAB.DAT and ARECORD.CNT), the counters, the records, and the index
// list ALCAT.DAT that the asset/liability programs write to the transaction data disk.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "common/register/register_files.h"
#include "formats/counters.h"
#include "formats/data_files.h"

namespace homefin {

// ARECORD.CNT; a missing or short file reads as zeros and not whole (the count is then
// taken from ASSTLIAB.DAT). False after a trapped error.
bool readAssetCounters(ProgramContext& context, int channel, RecordCounters& counters);
// Rewrites fields of ARECORD.CNT in one write (writeCounterFields).
bool writeAssetCounters(ProgramContext& context, int channel,
                        std::initializer_list<CounterChange> changes);

// One try at the data-disk check: ASSTLIAB.DAT is there and ARECORD.CNT can be read.
bool checkAssetDisk(ProgramContext& context, int channel, RecordCounters& counters);
// The check repeated after the data-disk prompt until the disk is back.
void awaitAssetDisk(ProgramContext& context, int channel);

// The number of records that can be trusted: ARECORD.CNT's count held to the whole records
// ASSTLIAB.DAT holds, and raised over the whole records beyond it that are numbered at their
// place (a batch of new records a kill stopped before their count was written). The file is
// opened and closed on `channel`. False after a trapped error.
bool trustedAssetCount(ProgramContext& context, int channel, const RecordCounters& counters,
                       int& count);
// Writes `count` (from trustedAssetCount) to ARECORD.CNT when it counts records the stored
// counters do not, or the counter file was lost, so that the records taken in stay counted.
// False after a trapped error.
bool countAssetRecordsTakenIn(ProgramContext& context, int channel,
                              const RecordCounters& counters, int count);

// Records `first` to `last` of ASSTLIAB.DAT in one read, opened and closed on `channel` (records
// beyond the end of the file read as blanks); `progress` runs for each record with its number.
// False after a trapped error, with nothing in `records`.
bool readAssetRecords(ProgramContext& context, int channel, int first, int last,
                      std::vector<std::string>& records,
                      const std::function<void(int)>& progress = {});
// The same records as the file's bytes, read in one go: a pass that tests every record can
// read them where they stand. The bytes stop where the file does (a last record may be cut
// short); none for a range without records.
bool readAssetBytes(ProgramContext& context, int channel, int first, int last, std::string& bytes);

// ALCAT.DAT on the transaction data disk: asks for that disk ("<Esc> MENU"; Esc skips the
// writing), refuses a disk without TRANSACT.DAT, writes the list of `items` in one step, then
// asks for the asset/liability data disk until it is back (tested on `channel`). True when
// the list was written.
bool writeAssetIndexList(ProgramContext& context, int channel,
                         const std::vector<std::string>& items);
// One try at writing ALCAT.DAT on the disk in the data drive, without a question: true when it
// is a transaction data disk and the list was written.
bool writeAssetIndexListInDrive(ProgramContext& context, int channel,
                                const std::vector<std::string>& items);

}  // namespace homefin
