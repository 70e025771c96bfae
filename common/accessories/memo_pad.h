#pragma once
// The memo pad (F8): a note page over any screen, kept in MEMO.DAT on the data drive.

#include <string>

#include "common/context/program_context.h"

namespace homefin {

void memoPad(ProgramContext& context);

// The file name: "MEMO.DAT", in FINHUB "memo.dat".
std::string memoFileName(ProgramId program);
// The text a line of MEMO.DAT puts on its page row: what stands between the opening quote and
// the last quote of the line (so that a quote typed on the page comes back too), the whole line
// when it has no quotes; at most 42 characters.
std::string memoLineText(const std::string& line);

}  // namespace homefin
