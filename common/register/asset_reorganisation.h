#pragma once
// The reorganisation of the asset/liability records as one step. HOLDHUB writes the new file
// whole beside the old one (ASSTLIAB.TMP), then ALREORG.JNL (formats/reorganisation_journal.h),
// which names the new count and whether record numbers moved; from then on the step is finished by whoever opens the disk
// next, should a kill stop it: ASSTLIAB.TMP takes ASSTLIAB.DAT's place, ARECORD.CNT gets the
// new count (and no last search, which named the old numbers), ALCAT.DAT is rebuilt when
// numbers moved, and the journal goes. Without the journal a reorganisation never happened,
// and an ASSTLIAB.TMP it left is removed.

#include <string>
#include <vector>

#include "common/context/program_context.h"
#include "formats/counters.h"
#include "formats/reorganisation_journal.h"

namespace homefin {

// Writes the journal whole, in one step, on `channel`. False after a trapped error.
bool writeReorganisationJournal(ProgramContext& context, int channel,
                                const ReorganisationJournal& journal);

// The steps after the new file is whole and the journal written, to the journal's removal.
// ALCAT.DAT asks for the transaction data disk ("<Esc> MENU" skips it), or first tries the disk
// in the drive when `askForTheDisk` is false; a program asked to end leaves the journal for the
// next opening when the list could not be written.
void finishReorganisation(ProgramContext& context, int channel,
                          const ReorganisationJournal& journal, bool askForTheDisk);

// The data-disk check (checkAssetDisk) with the asset/liability data-disk prompt and "<Esc>
// MENU" until it succeeds, then, before the counters are read, a reorganisation its journal
// names finished, or the ASSTLIAB.TMP of one that never happened removed. False when the user
// pressed Esc. Every program that opens the asset/liability disk opens it so.
bool openAssetDisk(ProgramContext& context, int channel, RecordCounters& counters);

// ALCAT.DAT from the records as the reorganisation writes it (16 characters of each name),
// asking for the transaction data disk, or first trying the disk in the drive; true when it
// was written.
bool writeReorganizedIndexList(ProgramContext& context, int channel,
                               const std::vector<std::string>& records, bool askForTheDisk);

}  // namespace homefin
