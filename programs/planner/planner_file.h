#pragma once
// PLANNER.DAT on the data drive: the last texts typed in each calculator, offered the next
// time. A text file: a first line "PLANNER 1", then a line a calculator, its name and its kept
// fields separated by "|". It is written whole (a new file takes the old one's place once it is
// durable); one that does not read as such a file is ignored.

#include <optional>
#include <string>
#include <string_view>

#include "common/context/program_context.h"
#include "programs/planner/planner_forms.h"

namespace homefin::planner {

std::string encodeInputs(PlannerInputs inputs);
// The inputs the file holds over `blank`; nothing when the file is damaged.
std::optional<PlannerInputs> decodeInputs(std::string_view bytes, const PlannerInputs& blank);

// The inputs from the data drive over `blank`: a missing file gives `blank`; a damaged one
// gives `blank` and a word on the message line (then true); a drive that cannot be read asks
// for the data disk, and Esc there gives `blank`.
PlannerInputs loadInputs(ProgramContext& context, int channel, const PlannerInputs& blank);

// Writes the file; after a failure asks for the data disk and writes again, until it is
// written or the user gives up with Esc (the old file stays then).
void saveInputs(ProgramContext& context, int channel, const PlannerInputs& inputs);

inline const std::string kDamagedInputsMessage =
    "PLANNER.DAT IS DAMAGED AND IS IGNORED - PRESS ANY KEY TO CONTINUE";

}  // namespace homefin::planner
