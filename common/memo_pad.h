#pragma once
// The memo pad (F8): a note page over any screen, kept in MEMO.DAT on the data drive.

#include "common/program_context.h"

namespace homefin {

void memoPad(ProgramContext& context);

}  // namespace homefin
