#pragma once
// "Reorganize Records": rebuilds ASSTLIAB.DAT without its deleted records, renumbered 1 to n,
// in the present order or sorted by index number. The new file is written beside the old one
// and takes its place in one step once it is complete and durable; a full disk leaves the old
// file as it was. When record numbers changed, the index list ALCAT.DAT of the transaction data
// disk is rebuilt too.

#include "common/context/program_context.h"

namespace homefin::holdhub {

// The channels of the files; the highest stays free for the memo pad.
constexpr int kAssetChannel = 1;
constexpr int kTemporaryChannel = 2;
constexpr int kCounterChannel = 3;

inline const std::string kDiskFullMessage =
    "INSUFFICIENT STORAGE SPACE ON DISK - FILE REORGANIZTION DISCONTINUED";
inline const std::string kReorganizedMessage = "RECORD REORGANIZATION COMPLETED";

// Runs the reorganisation to its end or back to the menu.
void reorganizeRecords(ProgramContext& context);

}  // namespace homefin::holdhub
