#pragma once
// "Update Asset & Liab Records": the splits of transactions whose index is an asset or a
// liability move the current value of the asset/liability record with that index. The accounts
// that take part are chosen first; then one pass per transaction data disk; the values are
// written back to the asset/liability data disk at the end.

#include "common/context/program_context.h"

namespace homefin::holdrpt {

// Runs the update on a register of `assetCount` records (the asset/liability disk is in the
// drive). Returns when the user leaves it; the caller hands over to the menu.
void runAssetUpdate(ProgramContext& context, int assetCount);

// Completes a write-back that a kill or a failing disk cut short (ALWRITE.JNL left on the
// asset/liability disk in the drive). Runs at every start of the program.
void finishInterruptedWriteBack(ProgramContext& context);

}  // namespace homefin::holdrpt
